/*
 * Builds the game's message and input boxes as centred boxes with the game's button words; the
 * caller owns the box returned.
 */
#include "platform/desktop/game_boxes.h"

#include "content/texts.h"
#include "platform/desktop/game_application.h"
#include "platform/render/box_placement.h"
#include "platform/render/box_text.h"
#include "platform/render/label_text.h"

namespace platform {

GameMessageBox makeMessageBox(const std::string& text, engine::BoxKind kind, const std::optional<std::string>& title) {
    GameMessageBox made{std::make_unique<CentredBox<QMessageBox>>()};
    QMessageBox& box = *made.box;
    // A title that is present but empty is used as it is; only an absent one gives the
    // application's title.
    box.setWindowTitle(title ? qtext(*title) : applicationTitle());
    setBoxText(box, text);
    if (kind == engine::BoxKind::YesNo) {
        box.setIcon(QMessageBox::Question);
        // The button belongs to the box, so made.yes is valid only while made.box lives; for every
        // kind but YesNo it stays null.
        made.yes = box.addButton(qtext(content::wordsCopy(text::box_button_yes)), QMessageBox::YesRole);
        box.addButton(qtext(content::wordsCopy(text::box_button_no)), QMessageBox::NoRole);
        box.setDefaultButton(made.yes);
    } else {
        box.setIcon(QMessageBox::NoIcon);
        box.addButton(qtext(content::wordsCopy(text::box_button_ok)), QMessageBox::AcceptRole);
    }
    return made;
}

std::unique_ptr<QInputDialog> makeInputBox(const std::string& prompt, const std::string& title,
                                           const std::string& text) {
    auto dialog = std::make_unique<CentredBox<QInputDialog>>();
    // Unlike a message box, an input box has no fallback title: an empty title stays empty.
    dialog->setWindowTitle(qtext(title));
    setBoxPrompt(*dialog, prompt);
    dialog->setTextValue(qtext(text));
    dialog->setOkButtonText(qtext(content::wordsCopy(text::box_button_ok)));
    dialog->setCancelButtonText(qtext(content::wordsCopy(text::box_button_cancel)));
    return dialog;
}

}  // namespace platform
