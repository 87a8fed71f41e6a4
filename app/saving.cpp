/*
 * Writes the bytes to the save store; on failure it tells the player in a message box and returns
 * false.
 */
#include "app/saving.h"

#include "app/game.h"

namespace app {

bool writeSaveOrSaySo(Game& game, const std::string& name, const std::string& bytes) {
    if (game.saveFiles().write(name, bytes)) return true;
    game.messageBox("保存できませんでした。セーブデータの保存先に書き込めません。前回のセーブデータはそのまま残っています。");
    return false;
}

}  // namespace app
