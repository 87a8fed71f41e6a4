#include "platform/desktop/game_application.h"

#include <QApplication>
#include <QStyleFactory>

#include "platform/render/fonts.h"
#include "content/texts.h"

namespace platform {

const QString& applicationTitle() {
    static const QString title = QString::fromUtf8(content::words(text::platform_application_title));
    return title;
}

void setUpGameApplication() {
    QApplication::setApplicationName(QStringLiteral("norufen"));
    QApplication::setApplicationDisplayName(applicationTitle());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);  // the game decides when it ends
    useGameFontsEverywhere();
}

}  // namespace platform
