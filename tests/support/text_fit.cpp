/*
 * Lays out text with the renderer's own layout functions and fonts inside a Qt application started
 * off-screen on first use, so tests can check rows and fit without a display. Every public
 * function first makes sure the application exists. The widget-based ones find the widget
 * definition by screen name and widget name among content::allScreens() and throw
 * std::invalid_argument when it is absent. rowsAtWidth and boxRowsShown take no widget and work
 * from a font alone.
 */
#include "support/text_fit.h"

#include <QGuiApplication>

#include <stdexcept>

#include "content/inventory.h"
#include "platform/render/box_text.h"
#include "platform/render/fonts.h"
#include "platform/render/label_text.h"

namespace testing_support {
namespace {

void ensureGuiApplication() {
    // An application that already exists is reused, and the platform variable only matters before
    // the first one is made.
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps using argc and argv after construction, so they are static and outlive this call.
    static int argc = 1;
    static char name[] = "norufen_tests";
    static char* argv[] = {name, nullptr};
    // Made once and never destroyed: destroyed among the exit handlers it
    // would outlive the thread storage Qt's font cache still needs.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

const engine::Widget& widgetNamed(const std::string& screen, const std::string& name) {
    // The definitions are read once and kept, so the returned reference stays valid across calls.
    static const std::vector<engine::ScreenDefinition> screens = content::allScreens();
    for (const engine::ScreenDefinition& definition : screens) {
        if (definition.name != screen) continue;
        for (const engine::Widget& w : definition.widgets)
            if (w.name == name) return w;
    }
    // Reached when no screen of that name holds a widget of that name; the first match wins
    // otherwise.
    throw std::invalid_argument("no widget " + screen + "." + name);
}

}  // namespace

std::vector<std::string> rowsShown(const std::string& screen, const std::string& widget, const std::string& text) {
    ensureGuiApplication();
    const engine::Widget& w = widgetNamed(screen, widget);
    // Any kind other than Button is laid out as a label.
    const QString laidOut = w.kind == engine::WidgetKind::Button ? platform::buttonCaption(w, text)
                                                              : platform::labelCaption(w, text);
    std::vector<std::string> rows;
    // Rows are split on newlines, so a trailing newline yields an empty last row.
    for (const QString& row : laidOut.split(QLatin1Char('\n'))) rows.push_back(row.toStdString());
    return rows;
}

std::vector<Row> rowsAtWidth(const std::string& text, double points, int width) {
    ensureGuiApplication();
    // Each row's width comes from the same metrics that broke the text, so the widths match the
    // layout.
    const QFontMetrics metrics(platform::gameFont(points));
    std::vector<Row> rows;
    for (const QString& row : platform::layOutRows(QString::fromStdString(text), metrics, width))
        rows.push_back({row.toStdString(), metrics.horizontalAdvance(row)});
    return rows;
}

std::vector<std::string> boxRowsShown(const std::string& text) {
    ensureGuiApplication();
    std::vector<std::string> rows;
    for (const QString& row : platform::boxRows(text, platform::gameFont(0))) rows.push_back(row.toStdString());
    return rows;
}

// Reads the definitions afresh on each call. A widget of the right name but another kind is passed
// over, so it ends in the exception below. Labels and buttons are both judged by textFitsLabel.
bool fitsWidget(const std::string& screen, const std::string& widget, const std::string& text) {
    ensureGuiApplication();
    for (const engine::ScreenDefinition& definition : content::allScreens()) {
        if (definition.name != screen) continue;
        for (const engine::Widget& w : definition.widgets)
            if (w.name == widget && (w.kind == engine::WidgetKind::Label || w.kind == engine::WidgetKind::Button))
                return platform::textFitsLabel(w, text);
    }
    throw std::invalid_argument("no label or button " + screen + "." + widget);
}

// Only widgets of Label kind count here; a button of that name throws.
bool fitsLabel(const std::string& screen, const std::string& label, const std::string& text) {
    ensureGuiApplication();
    for (const engine::ScreenDefinition& definition : content::allScreens()) {
        if (definition.name != screen) continue;
        for (const engine::Widget& w : definition.widgets)
            if (w.name == label && w.kind == engine::WidgetKind::Label) return platform::textFitsLabel(w, text);
    }
    throw std::invalid_argument("no label " + screen + "." + label);
}

}  // namespace testing_support
