#include "platform/desktop/display_check.h"

#include <QMessageLogger>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "content/texts.h"
#include "engine/session/terminal_text.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;

namespace {

bool isSet(const char* variable) { return variable && *variable; }

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage> heldMessages;
QtMessageHandler passedOver = nullptr;
bool holding = false;

std::string displayNamed() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (isSet(display)) return display;
    if (isSet(wayland)) return wayland;
    return {};
}

// Qt's cause of a failed start, without its advice to the player ("...
// Reinstalling the application may fix this problem.", the list of
// plugins): what it said before giving up, in order, else the first
// sentence of its last word.
QString qtCause(const QString& lastWord) {
    QStringList said;
    for (const HeldMessage& held : heldMessages) said << held.text.simplified();
    if (said.isEmpty()) {
        const QString first = lastWord.simplified();
        const qsizetype end = first.indexOf(QStringLiteral(". "));
        said << (end < 0 ? first : first.left(end + 1));
    }
    return said.join(QStringLiteral("; "));
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The display's name is outside text, and Qt's cause may repeat it:
        // neither brings a control character to the terminal.
        std::string line = content::fill(text::platform_display_unreachable,
                                         {{"display", session::printable(displayNamed())},
                                          {"cause", session::printable(qtCause(text).toStdString())}});
        // No display named: the blanks either side of the name are one.
        if (displayNamed().empty())
            if (const std::size_t at = line.find("  "); at != std::string::npos) line.erase(at, 1);
        line += "\n";
        std::fputs(line.c_str(), stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

Expected<void> checkDisplay(const char* qpaPlatform, const char* display, const char* waylandDisplay) {
    const auto noDisplay = [](text::TextId unset) {
        return Unexpected(content::fill(text::platform_display_missing, {{"unset", content::words(unset)}}));
    };
    if (!isSet(qpaPlatform)) {
        if (isSet(display) || isSet(waylandDisplay)) return {};
        return noDisplay(text::platform_display_neither_set);
    }
    // A list of plugins, each maybe with options: "xcb;offscreen", "xcb:foo=1".
    // Only the X11 plugin surely needs DISPLAY; the others are left to try.
    const std::string_view asked(qpaPlatform);
    for (std::size_t start = 0; start <= asked.size();) {
        std::size_t end = asked.find(';', start);
        if (end == std::string_view::npos) end = asked.size();
        const std::string_view entry = asked.substr(start, end - start);
        if (entry.substr(0, entry.find(':')) != "xcb" || isSet(display)) return {};
        start = end + 1;
    }
    return noDisplay(text::platform_display_unset);
}

Expected<void> checkDisplay() {
    return checkDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

WindowSystemStart::WindowSystemStart() {
    heldMessages.clear();
    passedOver = qInstallMessageHandler(holdOrGiveUp);
    holding = true;
}

WindowSystemStart::~WindowSystemStart() { done(); }

void WindowSystemStart::done() {
    if (!holding) return;
    holding = false;
    qInstallMessageHandler(passedOver);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.empty() ? nullptr : held.category.c_str());
        if (passedOver) {
            passedOver(held.type, context, held.text);
            continue;
        }
        const QMessageLogger logger(nullptr, 0, nullptr, held.category.empty() ? "default" : held.category.c_str());
        switch (held.type) {
            case QtDebugMsg: logger.debug("%s", qUtf8Printable(held.text)); break;
            case QtInfoMsg: logger.info("%s", qUtf8Printable(held.text)); break;
            case QtWarningMsg: logger.warning("%s", qUtf8Printable(held.text)); break;
            default: logger.critical("%s", qUtf8Printable(held.text)); break;
        }
    }
    heldMessages.clear();
}

}  // namespace platform
