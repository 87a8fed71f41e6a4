// The catalogued pictures of the data folder. A picture is decoded the
// first time it is drawn, so the desktop puts its first window up without
// reading what that window does not show; once the window is up it checks
// every file and decodes the rest (check, then decodeAll).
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
    // Knows every catalogued picture by its file in the folder, reading
    // nothing yet.
    void catalogue(const std::filesystem::path& pictureFolder);
    // Checks that every picture catalogued above is there, an image, at its
    // size (from its header); a failure names the file and why.
    engine::Expected<void> check();
    // Decodes every picture not decoded yet; a failure names the file that
    // does not decode.
    engine::Expected<void> decodeAll();
    // Both: every picture checked and decoded.
    engine::Expected<void> load(const std::filesystem::path& pictureFolder) {
        catalogue(pictureFolder);
        if (auto checked = check(); !checked) return checked;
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
        QByteArray format;  // "png" or "jpeg": the catalogue's, then its header's
        QImage image;       // null until decoded
        std::list<QImage> scaled;  // at the sizes it was drawn at; kept in place
    };
    engine::Expected<void> decode(Entry& entry) const;

    mutable QHash<QString, Entry> entries_;
};

// Every picture of the data folder this program runs from, decoded.
engine::Expected<PictureLibrary> loadGamePictures();

}  // namespace platform
