// The shop screen F2, the startup screen.
#include "content/inventory.h"
#include "content/language.h"
#include "content/palette.h"
#include "content/texts.h"

namespace content {

using namespace engine;  // the inventories are written in the engine's terms

ScreenDefinition shopScreen() {
    constexpr double kPanelFont = 14.25;
    constexpr std::uint32_t kPanel = 0xFFC080;
    auto town = [](const char* name, int left, int top) {
        return picture(name, {left, top, 1575, 975}).noStretch().hidden();
    };
    auto shopItem = [](const char* name) { return picture(name, {5280, 2400, 1935, 1335}).hidden(); };
    auto face = [](const char* name, int left, int top) {
        return picture(name, {left, top, 435, 450}).ownPicture().hidden();
    };
    auto panel = [&](const char* name, const std::string& caption, int left, int top, int width) {
        return label(name, caption, {left, top, width, 375}).background(kPanel).font(kPanelFont);
    };
    // The status panel: a caption (Label1-Label6) beside each value. English
    // captions are words ("Herbs", "Unholy"), wider than two kanji: they take
    // more of the panel, and the values move right to end at its right edge
    // (Label7's, 7455). Japanese keeps its own layout.
    const bool wordCaptions = currentLanguage() == Language::English;
    const int captionWidth = wordCaptions ? 855 : 615;
    const int valueLeft = wordCaptions ? 6120 : 5880;
    // A status caption keeps 3 px clear of the panel's left edge; the value
    // beside it keeps its whole label.
    auto caption = [&](const char* name, const std::string& words, int left, int top) {
        return panel(name, words, left, top, captionWidth).textMargin(45, 0, 0);
    };

    ScreenDefinition s;
    s.name = "F2";
    s.client = {60, 345, 8115, 8235};
    s.background = Colour::rgb(palette::kMeadow);
    s.widgets = {
        button("Command8", wordsCopy(text::shop_caption_Command8), {7200, 5520, 855, 375}).font(15.75),
        button("Command7", wordsCopy(text::shop_caption_Command7), {5880, 7560, 1935, 375}),
        timer("Timer1", 10),
        button("kahok", wordsCopy(text::shop_caption_kahok), {4200, 6960, 1695, 615}).hidden(),
        button("toks", wordsCopy(text::shop_caption_toks), {2400, 6960, 1695, 615}),
        button("Command6", wordsCopy(text::shop_caption_Command6), {6000, 6240, 1695, 615}).hidden(),
        button("Command5", wordsCopy(text::shop_caption_Command5), {600, 6960, 1695, 615}),
        button("Command4", wordsCopy(text::shop_caption_Command4), {6000, 6960, 1695, 615}).hidden(),
        button("Command3", wordsCopy(text::shop_caption_Command3), {2400, 6240, 1695, 615}),
        button("Command2", wordsCopy(text::shop_caption_Command2), {4200, 6240, 1695, 615}),
        button("Command1", wordsCopy(text::shop_caption_Command1), {600, 6240, 1695, 615}),
        // The town that grows around the shop in free mode.
        town("tt10", 4920, 5040),
        town("tt11", 6480, 4080),
        town("tt12", 6600, 5040),
        picture("ed3", {0, 360, 5055, 3375}).ownPicture().hidden(),
        picture("ed2", {120, 1080, 5055, 2655}).ownPicture().hidden(),
        picture("tt9", {600, 5040, 1215, 735}).noStretch().hidden(),
        town("tt2", 480, 1200),
        town("tt8", 3240, 5040),
        town("tt7", 480, 120),
        town("tt6", 4680, 4080),
        town("tt4", 3240, 4080),
        picture("tt3", {840, 3960, 975, 975}).hidden(),
        picture("tt5", {2880, 0, 2175, 2220}).ownPicture().hidden(),
        picture("tt1", {480, 2280, 1575, 1020}).ownPicture().hidden(),
        picture("ed1", {240, 120, 4935, 3855}).ownPicture().hidden(),
        picture("mt", {2040, 3120, 975, 855}).ownPicture().hidden(),
        picture("Image5", {2760, 2520, 375, 375}).ownPicture(),
        // The gallery of speakers' faces, copied into fa as people speak.
        face("t10", 600, 1560),
        face("t9", 120, 1560),
        face("t8", 1560, 2160),
        face("t7", 1080, 2160),
        face("t6", 600, 2160),
        face("t5", 120, 2160),
        face("t4", 1560, 2640),
        face("t3", 1080, 2640),
        face("t2", 600, 2640),
        caption("Label6", wordsCopy(text::shop_caption_Label6), 5160, 2160).hidden(),
        face("t1", 120, 2640),
        caption("Label3", wordsCopy(text::shop_caption_Label3), 5160, 1680),
        // The story text, 4 px clear of the sides and 3 px of the top.
        label("li", wordsCopy(text::shop_caption_li),
              {1680, 4080, 6375, 1695}).font(kPanelFont).textMargin(60, 45, 60),
        shopItem("th"),
        shopItem("sh"),
        shopItem("bh"),
        shopItem("bp"),
        caption("Label5", wordsCopy(text::shop_caption_Label5), 5160, 1200),
        picture("sya", {3120, 2400, 1695, 855}).ownPicture(),
        shopItem("syoh"),
        picture("fa", {120, 4080, 1455, 1335}),
        picture("Image2", {0, 5880, 8235, 2340}).ownPicture(),
        shopItem("sp"),
        shopItem("tp"),
        caption("Label4", wordsCopy(text::shop_caption_Label4), 5160, 2760),
        panel("rks", "0", valueLeft, 2760, 1335),
        panel("sd", "0", valueLeft, 2160, 1335).hidden(),
        panel("bd", "500", valueLeft, 1680, 1335),
        panel("sys", "500", valueLeft, 1200, 1335),
        panel("kane", "2000", valueLeft, 720, 1335),
        caption("Label1", wordsCopy(text::shop_caption_Label1), 5160, 720),
        panel("tks", "1", valueLeft, 240, 1335),
        caption("Label2", wordsCopy(text::shop_caption_Label2), 5160, 240),
        picture("siro", {0, 120, 4815, 4095}).ownPicture().hidden(),
        line("miti", 0, 3600, 8160, 3600, palette::kRoad, 40),
        line("miti2", 2520, 120, 2520, 6840, palette::kRoad, 40),
        label("Label7", "Label7", {5160, 240, 2295, 3015}).background(kPanel),
        // The shop's bookkeeping, never shown.
        label("oh", "0", {3600, 120, 375, 255}).hidden(),    // music mailbox
        label("nink", "300", {3120, 120, 375, 255}).hidden(),  // popularity
        label("ot", "Label3", {600, 480, 2295, 255}).hidden(),  // copy of the music status
        label("kbkk", "0", {2640, 120, 375, 255}).hidden(),
        label("itks", "0", {1560, 120, 375, 255}).hidden(),  // story step
        label("kbk", "0", {360, 120, 375, 255}).hidden(),    // day roll
        label("td", "0", {720, 5520, 1335, 375}).font(kPanelFont).hidden(),  // security
    };
    return s;
}

}  // namespace content
