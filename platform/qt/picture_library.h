// The catalogued pictures, loaded once at start-up from the data folder.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

namespace platform {

class PictureLibrary {
public:
    // Loads every catalogued picture; on failure returns false and names the
    // file (and why) in error.
    bool load(const std::filesystem::path& pictureFolder, std::string& error);
    const QImage* find(const std::string& name) const;

private:
    QHash<QString, QImage> images_;
};

}  // namespace platform
