#include "platform/qt/picture_library.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "app/picture_catalogue.h"

namespace platform {
namespace {

// Whether the file holds its picture to the end: decoders fill in what is
// missing from a cut-off file with no more than a warning, so the check is
// on the file's own closing mark (a JPEG's end-of-image marker, a PNG's
// IEND chunk).
bool endsWhereItsFormatSays(const QByteArray& data, const QByteArray& format) {
    if (format == "jpeg" || format == "jpg") return data.endsWith(QByteArray::fromHex("ffd9"));
    if (format == "png") return data.endsWith(QByteArray::fromHex("0000000049454e44ae426082"));
    return true;
}

}  // namespace

bool PictureLibrary::load(const std::filesystem::path& pictureFolder, std::string& error) {
    for (const auto& entry : app::pictureCatalogue()) {
        const std::filesystem::path file = pictureFolder / app::pictureFileName(entry);
        QFile in(QString::fromStdString(file.string()));
        if (!in.open(QIODevice::ReadOnly)) {
            error = "cannot read the picture " + file.string() + " (missing or not an image)";
            return false;
        }
        QByteArray data = in.readAll();
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QByteArray format = reader.format();  // known from the data, before reading
        QImage image;
        if (!reader.read(&image)) {
            error = "cannot read the picture " + file.string() + " (missing or not an image: " +
                    reader.errorString().toStdString() + ")";
            return false;
        }
        if (!endsWhereItsFormatSays(data, format)) {
            error = "the picture " + file.string() + " is damaged: its data ends too soon";
            return false;
        }
        if (image.width() != entry.width || image.height() != entry.height) {
            error = "the picture " + file.string() + " is " + std::to_string(image.width()) + "x" +
                    std::to_string(image.height()) + " pixels, expected " + std::to_string(entry.width) + "x" +
                    std::to_string(entry.height);
            return false;
        }
        images_.insert(QString::fromUtf8(entry.name.data(), static_cast<int>(entry.name.size())),
                       image.convertToFormat(QImage::Format_RGB32));
    }
    return true;
}

const QImage* PictureLibrary::find(const std::string& name) const {
    auto it = images_.constFind(QString::fromStdString(name));
    return it == images_.constEnd() ? nullptr : &it.value();
}

}  // namespace platform
