// The catalogued pictures of the data folder. Every file is checked at
// start-up; a picture is decoded the first time it is drawn, so the desktop
// puts its first window up without decoding what that window does not show,
// and decodes the rest once the window is up (decodeAll).
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

namespace platform {

class PictureLibrary {
public:
    // Checks that every catalogued picture is there, an image, at its size
    // (from its header); on failure returns false and names the file (and
    // why) in error.
    bool check(const std::filesystem::path& pictureFolder, std::string& error);
    // Decodes every picture not decoded yet; false, naming the file, when
    // one does not decode.
    bool decodeAll(std::string& error);
    // Both: every picture checked and decoded.
    bool load(const std::filesystem::path& pictureFolder, std::string& error) {
        return check(pictureFolder, error) && decodeAll(error);
    }
    // The picture, decoded now if it was not yet; null for an unknown name
    // or a picture that does not decode.
    const QImage* find(const std::string& name) const;

private:
    struct Entry {
        QString file;
        QImage image;  // null until decoded
    };
    bool decode(Entry& entry, std::string& error) const;

    mutable QHash<QString, Entry> entries_;
};

}  // namespace platform
