// The title screen F1, which later carries the bonus game.
#include "content/inventory.h"
#include "content/palette.h"
#include "content/texts.h"

namespace content {

using namespace engine;  // the inventories are written in the engine's terms

// Builds a new F1 definition on every call. Callers such as unknownWidgets and allScreens
// therefore each get their own copy to read or change.
ScreenDefinition titleScreen() {
    // Shared by every button caption here and by the paw label, so changing it resizes all of them
    // together.
    constexpr double kButtonFont = 15.75;
    // Used only by the two transparent white labels c3 and c03.
    constexpr double kTitleFont = 21.75;
    ScreenDefinition s;
    // postRequest finds F1's oh mailbox by this name, the picture catalogue files F1's pictures
    // under it, and unknownWidgets matches table entries against it. All of them must use the same
    // spelling.
    s.name = "F1";
    // At 15 twips a pixel, the same scale as the 45-twip, 3-pixel text margins elsewhere, 11445 by
    // 8220 is 763 by 548 pixels.
    s.client = {240, 345, 11445, 8220};
    s.background = Colour::rgb(palette::kSpringGreen);
    // The widgets are listed front to back. Several pictures share one rectangle: the five
    // traveller poses, the two murabito pictures and the ts pictures (tsb and tsa sit 30 further
    // left). Which of them is seen therefore depends on which are visible, and the front one
    // covers the rest. gsp starts beyond the client's 11445 width. paw spans -5000 to 5000, so
    // only its right-aligned end falls inside the client area. The stateLabels at the end hold
    // F1's state; oh starts at 1 and is the bonus mailbox that postRequest overwrites.
    s.widgets = {
        button("Command6", wordsCopy(text::title_caption_Command6), {9120, 7560, 2175, 615}).font(kButtonFont),
        button("Command5", wordsCopy(text::title_caption_Command5), {4440, 2160, 2175, 375}).font(kButtonFont),
        button("C01", wordsCopy(text::title_caption_C01), {4440, 1800, 2175, 375}).font(kButtonFont),
        button("c02", wordsCopy(text::title_caption_c02), {4440, 2520, 2175, 375}).font(kButtonFont),
        button("Command4", wordsCopy(text::title_caption_Command4), {2400, 7560, 2175, 615}).font(kButtonFont).hidden(),
        button("Command3", wordsCopy(text::title_caption_Command3), {4680, 7560, 2175, 615}).font(kButtonFont).hidden(),
        button("Command2", wordsCopy(text::title_caption_Command2), {120, 7560, 2175, 615}).font(kButtonFont).hidden(),
        button("Command1", wordsCopy(text::title_caption_Command1), {9240, 1080, 495, 375}).font(kButtonFont),
        timer("Timer1", 100),
        button("C2", wordsCopy(text::title_caption_C2), {4440, 3840, 2175, 375}).font(kButtonFont),
        button("C1", wordsCopy(text::title_caption_C1), {4440, 3480, 2175, 375}).font(kButtonFont),
        // The traveller's poses, all on one spot.
        picture("rsup", {240, 5400, 525, 1170}).ownPicture().hidden(),
        picture("jsup", {240, 5400, 525, 1170}).ownPicture().hidden(),
        picture("ksup", {240, 5400, 525, 1170}).ownPicture().hidden(),
        picture("syup", {240, 5400, 525, 1170}).ownPicture(),
        picture("syonp", {240, 5400, 525, 1170}).ownPicture(),
        picture("yah", {3120, 5400, 600, 1170}).ownPicture().hidden(),
        picture("yad", {6000, 1560, 5415, 5655}).hidden(),
        label("c3", wordsCopy(text::title_caption_c3), {4920, 2880, 1335, 495}).transparent().textColour(0xFFFFFF).font(kTitleFont),
        label("c03", wordsCopy(text::title_caption_c03), {3840, 1320, 3495, 495}).transparent().textColour(0xFFFFFF).font(kTitleFont),
        picture("murabitob", {2640, 5400, 795, 1170}).ownPicture().hidden(),
        picture("murabitoa", {2640, 5400, 795, 1170}).ownPicture().hidden(),
        picture("tsab", {1080, 5160, 1605, 1410}).ownPicture().hidden(),
        picture("tse", {1080, 5160, 1605, 1410}).ownPicture().hidden(),
        picture("tsd", {1080, 5160, 1605, 1410}).ownPicture().hidden(),
        picture("tsc", {1080, 5160, 1605, 1410}).ownPicture().hidden(),
        picture("gsp", {14520, 4440, 1125, 570}).ownPicture(),
        // Stores of further scenery pictures, never shown themselves.
        picture("s3e", {240, 2160, 735, 375}).ownPicture().hidden(),
        picture("s2e", {240, 1560, 735, 375}).ownPicture().hidden(),
        label("sr", "", {720, 240, 9015, 855}).transparent().framed().textColour(0x000000).font(18),
        picture("ham", {0, 0, 11535, 4935}).ownPicture().hidden(),
        picture("hap", {3840, 4920, 3480, 2130}).ownPicture().hidden(),
        picture("tsaa", {1080, 5160, 1605, 1410}).ownPicture().hidden(),
        picture("tsb", {1050, 5160, 1605, 1410}).ownPicture().hidden(),
        picture("tsa", {1050, 5160, 1605, 1410}).ownPicture().hidden(),
        label("kane", "0", {0, 6720, 1215, 255}).background(0x80FF80).rightAligned().font(12),
        label("paw", wordsCopy(text::title_caption_paw), {-5000, 7080, 10000, 375}).background(0xFF0000).rightAligned().font(kButtonFont),
        picture("kip", {3120, 3720, 645, 2730}).ownPicture().hidden(),
        picture("sp", {7200, 4440, 1125, 570}).ownPicture(),
        picture("iwa", {2280, 5040, 1125, 1410}).ownPicture().hidden(),
        label("hai", "", {0, 0, 11295, 3135}).background(palette::kPaleSky).hidden(),
        // The bonus game's state, never shown.
        stateLabel("oh", "1"),   // music mailbox
        stateLabel("tks", "1"),  // bonus step
        stateLabel("mn", "0"),
        stateLabel("sys", "1"),
        stateLabel("tdz", "1"),
        stateLabel("kbk", "1"),
        stateLabel("uik", "0"),
        stateLabel("suz", "1"),
        stateLabel("sak", "0"),
    };
    // pictureSizes is left unset here; allScreens attaches pictureSize to each screen it builds.
    return s;
}

}  // namespace content
