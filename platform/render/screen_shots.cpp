/*
 * Draws a named screen through a ScreenView and saves it as PNG; the font check made at
 * construction decides whether any shot is taken.
 */
#include "platform/render/screen_shots.h"

#include <QImage>

#include "platform/render/screen_view.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;

ScreenShots::ScreenShots(const PictureLibrary& pictures, std::ostream& errors)
    : pictures_(pictures), errors_(errors), face_(checkGameFont()) {}

Expected<void> ScreenShots::take(const engine::Engine& game, const std::string& screen, const std::string& file) {
    if (!face_) return Unexpected(face_.error());
    if (face_->standInWarning && !std::exchange(standInNamed_, true))
        errors_ << "norufen: " << *face_->standInWarning << "\n";
    ScreenView view(game, screen, pictures_);
    if (!view.renderImage().save(QString::fromStdString(file), "PNG"))
        return Unexpected("cannot write the shot " + file);
    return {};
}

}  // namespace platform
