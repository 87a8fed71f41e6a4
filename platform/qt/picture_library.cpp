#include "platform/qt/picture_library.h"

#include <QFile>
#include <QImageReader>

#include "app/picture_catalogue.h"
#include "platform/files/plain_file.h"

namespace platform {
namespace {

// The largest picture file the game takes (its largest is a few hundred KiB).
constexpr std::size_t kLargestPicture = 16 << 20;

// Whether the file holds its picture to the end: decoders fill in what is
// missing from a cut-off file with no more than a warning, so the check is
// on the file's own closing mark (a JPEG's end-of-image marker, a PNG's
// IEND chunk). Only the last bytes are read: nothing is decoded.
bool endsWhereItsFormatSays(const QString& file, const QByteArray& format) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || in.size() < 12 || !in.seek(in.size() - 12)) return false;
    const QByteArray tail = in.read(12);
    if (format == "jpeg" || format == "jpg") return tail.endsWith(QByteArray::fromHex("ffd9"));
    if (format == "png") return tail.endsWith(QByteArray::fromHex("0000000049454e44ae426082"));
    return true;
}

}  // namespace

bool PictureLibrary::check(const std::filesystem::path& pictureFolder, std::string& error) {
    for (const auto& entry : app::pictureCatalogue()) {
        const std::filesystem::path file = pictureFolder / app::pictureFileName(entry);
        const QString name = QString::fromStdString(file.string());
        if (const auto refused = checkPlainFile(file, kLargestPicture);
            refused == PlainFileError::NotPlain || refused == PlainFileError::TooLarge) {
            error = "the picture " + file.string() +
                    (*refused == PlainFileError::NotPlain ? " is not a plain file" : " is far too large");
            return false;
        }
        QImageReader reader(name);
        const QSize size = reader.canRead() ? reader.size() : QSize();
        if (!size.isValid()) {
            error = "cannot read the picture " + file.string() + " (missing or not an image)";
            return false;
        }
        if (!endsWhereItsFormatSays(name, reader.format())) {
            error = "the picture " + file.string() + " is damaged: its data ends too soon";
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
    QImageReader reader(entry.file);
    QImage image;
    if (!reader.read(&image)) {
        error = "cannot read the picture " + entry.file.toStdString() + " (missing or not an image: " +
                reader.errorString().toStdString() + ")";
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
