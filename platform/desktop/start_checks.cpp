/*
 * Reports start failures as a line on standard error prefixed with "norufen:", in a modal box too
 * when asked, and returns status 1; also checks the data folder and the game's font.
 */
#include "platform/desktop/start_checks.h"

#include <QMessageBox>

#include <iostream>

#include "platform/desktop/game_application.h"
#include "platform/files/data_folder.h"
#include "platform/render/box_placement.h"
#include "platform/render/box_text.h"
#include "platform/render/fonts.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;

int cannotStart(const std::string& why) {
    std::cerr << "norufen: " << why << "\n";
    return 1;
}

int cannotStartShown(const std::string& why) {
    std::cerr << "norufen: " << why << "\n";
    CentredBox<QMessageBox> box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(applicationTitle());
    setBoxText(box, why);
    box.exec();
    return 1;
}

Expected<std::filesystem::path> checkData(PictureLibrary& pictures) {
    const std::filesystem::path data = findDataFolder();
    // An empty path from findDataFolder means no data folder was found.
    if (data.empty()) return Unexpected(dataFolderMissing());
    pictures.catalogue(data / "pictures");  // checked once the first window is up
    return data;
}

Expected<void> checkFont(std::ostream& err) {
    const auto face = checkGameFont();
    if (!face) return Unexpected(face.error());
    if (face->standInWarning) err << "norufen: " << *face->standInWarning << "\n";
    return {};
}

}  // namespace platform
