// The catalogued pictures of the data folder. Every file is checked at
// start-up; a picture is decoded the first time it is drawn, so the desktop
// puts its first window up without decoding what that window does not show,
// and decodes the rest once the window is up (decodeAll).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include <filesystem>
#include <list>
#include <string>

#include "engine/expected.h"

namespace platform {

class PictureLibrary {
public:
    // Checks that every catalogued picture is there, an image, at its size
    // (from its header); a failure names the file and why.
    engine::Expected<void> check(const std::filesystem::path& pictureFolder);
    // Decodes every picture not decoded yet; a failure names the file that
    // does not decode.
    engine::Expected<void> decodeAll();
    // Both: every picture checked and decoded.
    engine::Expected<void> load(const std::filesystem::path& pictureFolder) {
        if (auto checked = check(pictureFolder); !checked) return checked;
        return decodeAll();
    }
    // The picture, decoded now if it was not yet; null for an unknown name
    // or a picture that does not decode.
    const QImage* find(const std::string& name) const;
    // The same, scaled to size as a painter without smoothing scales it
    // into a rectangle of that size; each size is scaled once and kept, so
    // a window repainting a stretched picture only copies it.
    const QImage* findScaled(const std::string& name, QSize size) const;

private:
    struct Entry {
        QString file;
        QByteArray format;  // "png" or "jpeg", from its header
        QImage image;       // null until decoded
        std::list<QImage> scaled;  // at the sizes it was drawn at; kept in place
    };
    engine::Expected<void> decode(Entry& entry) const;

    mutable QHash<QString, Entry> entries_;
};

// Every picture of the data folder this program runs from, decoded.
engine::Expected<PictureLibrary> loadGamePictures();

}  // namespace platform
