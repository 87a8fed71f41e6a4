#include "support/text_fit.h"

#include <QGuiApplication>
#include <stdexcept>

#include "app/inventory.h"
#include "platform/qt/label_text.h"

namespace testing_support {
namespace {

void ensureGuiApplication() {
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "norufen_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

}  // namespace

bool fitsLabel(const std::string& screen, const std::string& label, const std::string& text) {
    ensureGuiApplication();
    for (const app::ScreenDefinition& definition : app::allScreens()) {
        if (definition.name != screen) continue;
        for (const app::Widget& w : definition.widgets)
            if (w.name == label && w.kind == app::WidgetKind::Label) return platform::textFitsLabel(w, text);
    }
    throw std::invalid_argument("no label " + screen + "." + label);
}

}  // namespace testing_support
