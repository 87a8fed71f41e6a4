/*
 * Makes the game's QApplication only after the display check passes, then names it, titles it,
 * gives it the Fusion style and the game fonts, and keeps it running when its last window closes.
 */
#include "platform/desktop/game_application.h"

#include <QStyleFactory>

#include "content/texts.h"
#include "platform/desktop/display_check.h"
#include "platform/render/fonts.h"

namespace platform {
namespace {

// Once the QApplication exists, before any window.
void setUpGameApplication() {
    QApplication::setApplicationName(QStringLiteral("norufen"));
    QApplication::setApplicationDisplayName(applicationTitle());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);  // the game decides when it ends
    useGameFontsEverywhere();
}

}  // namespace

const QString& applicationTitle() {
    // Built once, at the first call, from the language in use then; a language chosen afterwards
    // does not change it.
    static const QString title = QString::fromUtf8(content::words(text::platform_application_title));
    return title;
}

engine::Expected<std::unique_ptr<QApplication>> startGameApplication(int& argc, char** argv) {
    if (const auto display = checkDisplay(); !display) return engine::Unexpected(display.error());
    WindowSystemStart windowSystem;
    auto application = std::make_unique<QApplication>(argc, argv);
    windowSystem.done();
    setUpGameApplication();
    return application;
}

}  // namespace platform
