#include "content/saving.h"

#include "content/texts.h"
#include "engine/game.h"

namespace content {

using namespace engine;  // the inventories are written in the engine's terms

std::string oldSaveKeptNote(Game& game, const std::string& name) {
    return game.saveFiles().read(name) ? std::string(words(text::message_save_old_kept)) : "";
}

bool writeSaveOrSaySo(Game& game, const std::string& name, const std::string& bytes) {
    // Asked before writing: a failed write leaves the old save as it was.
    const std::string oldSaveKept = oldSaveKeptNote(game, name);
    switch (game.saveFiles().write(name, bytes)) {
        case SaveOutcome::Saved:
            return true;
        case SaveOutcome::SavedUnconfirmed:
            // The new save replaced the old one, but the disk did not confirm
            // it: the old one is gone, and the new one may not survive a crash.
            game.messageBox(std::string(words(text::message_save_unconfirmed)));
            return true;
        case SaveOutcome::NotSaved:
            break;
    }
    game.messageBox(fill(text::message_save_failed, {{"old_save_kept", oldSaveKept}}));
    return false;
}

}  // namespace content
