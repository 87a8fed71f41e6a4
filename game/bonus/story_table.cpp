// The story's lines and what each step shows. Speakers: the traveller
// narrates without a tag; 商人： is the young merchant (21 to 24, 210 to
// 216) or the old one (151 to 153); 住民： a townsman, 本： the book,
// 宿屋の人： the innkeeper, ？： the stranger.
#include "game/bonus/story_table.h"

#include "content/texts.h"

namespace bonus {
namespace {

using effects::Effect;
// These helpers name widgets by string, so a row can touch any F1 widget. storyWidgetNames lets
// those names be checked against the inventory.
Effect show(std::string_view w) { return effects::Show{w}; }
Effect hide(std::string_view w) { return effects::Hide{w}; }
// moveTo carries a widget name and a left position. For example, syup is at 4000 at step 212 and
// at 7000 at step 213.
Effect moveTo(std::string_view w, int left) { return effects::MoveTo{w, left}; }
// set writes a caption, which is how rows change state labels such as uik, suz and mn from data.
Effect set(std::string_view w, std::string_view caption) { return effects::SetCaption{w, caption}; }

// Built once, on the first call, and shared by storySteps and storyWidgetNames.
const std::vector<StoryStep>& table() {
    // Within a scene the rows run downward (286 above 285), so the row for the next step has
    // already been passed and one press moves one line. A move to a row listed lower runs that row
    // in the same press: 97 goes to 98, which shows hap and sets the step to 100. Row 24 leads to
    // 25, but 25 is listed above it and waits for the next press. Row 287's line is empty rather
    // than nothing, so it clears the story label.
    static const std::vector<StoryStep> steps = {
        // The inn, and the end.
        {287, "", {}, 288},
        {286, content::words(text::bonus_story_286), {}, 287},
        {285, content::words(text::bonus_story_285), {}, 286},
        {284, content::words(text::bonus_story_284), {}, 285},
        {283, content::words(text::bonus_story_283), {}, 284},
        {282, content::words(text::bonus_story_282), {}, 283},
        {281, content::words(text::bonus_story_281), {}, 282},
        {280, content::words(text::bonus_story_280), {}, 281},
        {277, content::words(text::bonus_story_277), {}, 280},
        {276, content::words(text::bonus_story_276), {}, 277},
        {275, content::words(text::bonus_story_275), {}, 276},
        {274, content::words(text::bonus_story_274), {}, 275},
        {273, content::words(text::bonus_story_273), {}, 274},
        {272, content::words(text::bonus_story_272), {}, 273},
        {271, content::words(text::bonus_story_271), {}, 272},
        {240, content::words(text::bonus_story_240), {}, 271},
        // The young merchant again.
        {216, content::words(text::bonus_story_216), {}, 217},
        {215, content::words(text::bonus_story_215), {show("tse"), hide("tsc")}, 216},
        {214, content::words(text::bonus_story_214), {show("tsd"), hide("tsc"), hide("syup")}, 215},
        {213, content::words(text::bonus_story_213),
         {show("tsc"), hide("tsa"), moveTo("syup", 7000)}, 214},
        {212, content::words(text::bonus_story_212), {moveTo("syup", 4000)}, 213},
        {211, content::words(text::bonus_story_211),
         {show("tsa"), hide("tsb")}, 212},
        {210, content::words(text::bonus_story_210), {}, 211},
        // The old merchant.
        {154, content::words(text::bonus_story_154), {}, 155},
        {153, content::words(text::bonus_story_153), {}, 154},
        {152, content::words(text::bonus_story_152), {}, 153},
        {151, content::words(text::bonus_story_151), {show("tsab"), hide("tsaa")}, 152},
        {150, content::words(text::bonus_story_150), {}, 151},
        // The town.
        {97, content::words(text::bonus_story_97), {}, 98},
        {96, content::words(text::bonus_story_96), {}, 97},
        {95, content::words(text::bonus_story_95), {}, 96},
        {94, content::words(text::bonus_story_94), {hide("murabitoa")}, 95},
        {93, content::words(text::bonus_story_93), {}, 94},
        {92, content::words(text::bonus_story_92), {}, 93},
        {91, content::words(text::bonus_story_91), {hide("murabitob")}, 92},
        {90, content::words(text::bonus_story_90), {show("murabitob")}, 91},
        // The second village and its bookshop.
        {56, std::nullopt, {}, 57},
        {55, content::words(text::bonus_story_55), {hide("rsup")}, 56},
        {54, content::words(text::bonus_story_54), {}, 55},
        {53, content::words(text::bonus_story_53), {}, 54},
        {52, content::words(text::bonus_story_52), {}, 53},
        {51, content::words(text::bonus_story_51), {show("rsup")}, 52},
        {50, content::words(text::bonus_story_50), {}, 51},
        {30, std::nullopt, {set("uik", "1")}, 30},
        // The chapter starts.
        {25, std::nullopt, {set("suz", "1"), set("mn", "0")}, 30, true},
        {57, std::nullopt, {set("suz", "1"), set("mn", "0")}, 60, true},
        {98, std::nullopt, {show("hap"), set("suz", "1"), set("mn", "0")}, 100, true},
        {155, std::nullopt, {}, 155, true},
        {217, std::nullopt, {}, 217, true},
        // The first village and its young merchant.
        {24, content::words(text::bonus_story_24),
         {show("ksup"), show("tsb"), hide("tsa"), hide("jsup")}, 25},
        {23, content::words(text::bonus_story_23), {show("jsup")}, 24},
        {22, content::words(text::bonus_story_22), {}, 23},
        {21, content::words(text::bonus_story_21), {}, 22},
        // The prologue.
        {5, content::words(text::bonus_story_5),
         {show("kip"), show("iwa"), set("mn", "0"), set("uik", "1"), show("Command4"), show("Command2")}, 6},
        {4, content::words(text::bonus_story_4), {}, 5},
        {3, content::words(text::bonus_story_3), {}, 4},
        {2, content::words(text::bonus_story_2), {}, 3},
    };
    return steps;
}

}  // namespace

// The span views a static vector, so it stays valid for the rest of the run.
std::span<const StoryStep> storySteps() { return table(); }

// Collects, under screen F1, the widget names found in the effects of every row.
std::vector<content::WidgetName> storyWidgetNames() {
    std::vector<content::WidgetName> names;
    for (const StoryStep& row : table()) effects::addWidgetNames("F1", row.effects, names);
    return names;
}

}  // namespace bonus
