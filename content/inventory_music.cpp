// The music controller's screen frmMain: hidden, far to the right, and its
// widgets all lie below its tiny client area.
#include "content/inventory.h"

namespace content {

ScreenDefinition musicScreen() {
    ScreenDefinition s;
    s.name = "frmMain";
    s.title = "formusic";
    s.client = {17415, 6600, 1560, 285};
    s.background = kSystemFace;
    s.maximisable = false;
    s.widgets = {
        button("cmdStop", "停止", {960, 1440, 1455, 375}),
        timer("Timer1", 1),
        button("cmdPlay", "再生", {960, 1080, 1455, 375}),
        label("lblTime", "ただいま0ms演奏中！(1回目)", {360, 1320, 2295, 180}).centred().autoSize(),
    };
    return s;
}

std::vector<ScreenDefinition> allScreens() { return {shopScreen(), titleScreen(), musicScreen()}; }

}  // namespace content
