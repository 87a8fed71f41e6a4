#include "content/saving.h"

#include "engine/game.h"

namespace content {

using namespace engine;  // the inventories are written in the engine's terms

std::string oldSaveKeptNote(Game& game, const std::string& name) {
    return game.saveFiles().read(name) ? "前回のセーブデータはそのまま残っています。" : "";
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
            game.messageBox("保存しましたが、ディスクへの書き込みを確認できませんでした。"
                            "電源が切れたりすると、このセーブデータは失われるかもしれません。");
            return true;
        case SaveOutcome::NotSaved:
            break;
    }
    game.messageBox("保存できませんでした。セーブデータの保存先に書き込めません。" + oldSaveKept);
    return false;
}

}  // namespace content
