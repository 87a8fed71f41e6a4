#include "support/catalogue_fit.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "content/texts.h"
#include "platform/render/box_text.h"
#include "support/text_fit.h"

namespace testing_support {
namespace {

// A wide but true value for each placeholder of a text shown on a screen.
const std::map<std::string, std::string> kWidestValues = {{"ms", "3599999"}, {"count", "999"}};

// The music controller's status: its inventory marks the label as sized to
// its text, which the renderer does not do, so it is drawn cut at its
// fixed width on the controller's own (hidden) screen. Known, not yet
// mended.
const std::set<std::string> kKnownOverflows = {"frmMain.lblTime"};

}  // namespace

std::vector<std::string> placeholdersOf(std::string_view words) {
    std::vector<std::string> names;
    const std::string text(words);
    const std::regex placeholder(R"(\{([a-z_]+)\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

// Where a text is shown is a widget of the inventories (SCREEN.WIDGET) or
// one of the places the platform shows it.
void expectEveryTextFitsWhereItIsShown() {
    const std::regex widget(R"(^(F1|F2|frmMain)\.(\w+)$)");
    const std::regex elsewhere(R"(^(box|input box|box title|input box title|box button|stderr|window title|tooltip)\b.*)");
    int widgets = 0, boxes = 0;
    for (const content::catalogue::Entry& entry : content::catalogue::all()) {
        const std::string shownIn(entry.shownIn);
        std::string text(entry.words);
        for (const std::string& name : placeholdersOf(entry.words)) {
            const auto widest = kWidestValues.find(name);
            text = content::fill(text, {{name, widest == kWidestValues.end() ? "ＸＸＸＸＸ" : widest->second}});
        }
        std::smatch at;
        if (std::regex_match(shownIn, at, widget)) {
            ++widgets;
            if (kKnownOverflows.contains(shownIn)) continue;
            EXPECT_TRUE(fitsWidget(at[1], at[2], text)) << entry.context << " in " << shownIn << ": " << text;
        } else if (shownIn.rfind("box", 0) == 0 || shownIn.rfind("input box", 0) == 0) {
            if (shownIn.find("title") != std::string::npos || shownIn.find("button") != std::string::npos) continue;
            ++boxes;
            for (const auto& row : boxRowsShown(text))
                EXPECT_LE(rowsAtWidth(row, 9, 100000).front().width, platform::kBoxTextWidth)
                    << entry.context << ": " << row;
        } else {
            EXPECT_TRUE(std::regex_match(shownIn, elsewhere)) << entry.context << " shown in " << shownIn;
        }
    }
    EXPECT_GT(widgets, 200);
    EXPECT_GT(boxes, 20);
}

}  // namespace testing_support
