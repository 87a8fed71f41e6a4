/*
 * Shows the game's boxes as Qt modal dialogs and turns how each one closed into the engine's
 * answer. After either kind closes, a caught stop signal throws ProgramEnded instead of answering.
 */
#include "platform/desktop/desktop_dialogs.h"

#include "engine/game.h"
#include "platform/desktop/game_boxes.h"
#include "platform/stop_signals.h"

namespace platform {
namespace {

// A box closed because the program is stopping was answered by no one.
void unwindIfStopping() {
    if (StopSignals::caught()) throw engine::ProgramEnded{};
}

}  // namespace

engine::BoxAnswer DesktopDialogs::messageBox(const std::string& text, engine::BoxKind kind,
                                             const std::optional<std::string>& title) {
    const GameMessageBox made = makeMessageBox(text, kind, title);
    made.box->exec();
    unwindIfStopping();
    // Boxes other than YesNo answer Ok however they were closed.
    if (kind != engine::BoxKind::YesNo) return engine::BoxAnswer::Ok;
    // Any way out other than the yes button counts as No, including closing with no button
    // clicked.
    return made.box->clickedButton() == made.yes ? engine::BoxAnswer::Yes : engine::BoxAnswer::No;
}

std::string DesktopDialogs::inputBox(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) {
    const auto dialog = makeInputBox(prompt, title, defaultText);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    unwindIfStopping();
    // A cancelled box gives empty text, the same as accepting an empty field.
    if (!accepted) return {};
    return dialog->textValue().toStdString();
}

}  // namespace platform
