#include "platform/qt/picture_library.h"

#include <QFile>
#include <QImageReader>

#include "app/picture_catalogue.h"

namespace platform {
namespace {

// A whole file ends as its format ends: a JPEG with its end-of-image mark,
// a PNG with its IEND chunk. Cheap, and it finds a file cut short without
// decoding it.
bool endsWhole(const QString& file, bool photograph) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 12 || !f.seek(f.size() - 12)) return false;
    const QByteArray tail = f.read(12);
    if (photograph) return tail.endsWith(QByteArray("\xFF\xD9", 2));
    return tail.endsWith(QByteArray("IEND\xAE\x42\x60\x82", 8));
}

}  // namespace

bool PictureLibrary::check(const std::filesystem::path& pictureFolder, std::string& error) {
    for (const auto& entry : app::pictureCatalogue()) {
        const std::filesystem::path file = pictureFolder / app::pictureFileName(entry);
        const QString name = QString::fromStdString(file.string());
        QImageReader reader(name);
        const QSize size = reader.canRead() ? reader.size() : QSize();
        if (!size.isValid() || !endsWhole(name, entry.photograph)) {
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
