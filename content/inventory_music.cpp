// The music controller's screen frmMain: hidden, far to the right, and its
// widgets all lie below its tiny client area.
#include "content/inventory.h"
#include "content/picture_catalogue.h"
#include "content/texts.h"

namespace content {

using namespace engine;  // the inventories are written in the engine's terms

ScreenDefinition musicScreen() {
    ScreenDefinition s;
    s.name = "frmMain";
    s.title = "formusic";
    s.client = {17415, 6600, 1560, 285};
    s.background = kSystemFace;
    s.maximisable = false;
    s.widgets = {
        button("cmdStop", wordsCopy(text::music_caption_cmdStop), {960, 1440, 1455, 375}),
        timer("Timer1", 1),
        button("cmdPlay", wordsCopy(text::music_caption_cmdPlay), {960, 1080, 1455, 375}),
        label("lblTime", wordsCopy(text::music_caption_lblTime), {360, 1320, 2295, 180}).centred().autoSize(),
    };
    return s;
}

std::vector<ScreenDefinition> allScreens() {
    std::vector<ScreenDefinition> screens = {shopScreen(), titleScreen(), musicScreen()};
    for (ScreenDefinition& screen : screens) screen.pictureSizes = &pictureSize;
    return screens;
}

}  // namespace content
