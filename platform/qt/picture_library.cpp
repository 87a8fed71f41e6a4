#include "platform/qt/picture_library.h"

#include <QImageReader>

#include "app/picture_catalogue.h"

namespace platform {

bool PictureLibrary::check(const std::filesystem::path& pictureFolder, std::string& error) {
    for (const auto& entry : app::pictureCatalogue()) {
        const std::filesystem::path file = pictureFolder / app::pictureFileName(entry);
        const QString name = QString::fromStdString(file.string());
        QImageReader reader(name);
        const QSize size = reader.canRead() ? reader.size() : QSize();
        if (!size.isValid()) {
            error = "cannot read the picture " + file.string() + " (missing or not an image)";
            return false;
        }
        if (size.width() != entry.width || size.height() != entry.height) {
            error = "the picture " + file.string() + " is " + std::to_string(size.width()) + "x" +
                    std::to_string(size.height()) + " pixels, expected " + std::to_string(entry.width) + "x" +
                    std::to_string(entry.height);
            return false;
        }
        entries_.insert(QString::fromUtf8(entry.name.data(), static_cast<int>(entry.name.size())), {name, {}});
    }
    return true;
}

bool PictureLibrary::decode(Entry& entry, std::string& error) const {
    if (!entry.image.isNull()) return true;
    QImage image(entry.file);
    if (image.isNull()) {
        error = "cannot read the picture " + entry.file.toStdString() + " (missing or not an image)";
        return false;
    }
    entry.image = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool PictureLibrary::decodeAll(std::string& error) {
    for (Entry& entry : entries_)
        if (!decode(entry, error)) return false;
    return true;
}

const QImage* PictureLibrary::find(const std::string& name) const {
    auto it = entries_.find(QString::fromStdString(name));
    std::string error;
    if (it == entries_.end() || !decode(it.value(), error)) return nullptr;
    return &it.value().image;
}

}  // namespace platform
