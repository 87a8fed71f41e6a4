#include "platform/render/picture_library.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include "content/picture_catalogue.h"
#include "content/texts.h"
#include "platform/files/data_folder.h"
#include "platform/files/plain_file.h"
#include "platform/render/picture_header.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;

namespace {

// The largest picture file the game takes (its largest is a few hundred KiB).
constexpr std::size_t kLargestPicture = 16 << 20;

// The last 12 bytes of the file, or none when it is shorter or unreadable.
QByteArray lastBytes(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || in.size() < 12 || !in.seek(in.size() - 12)) return {};
    return in.read(12);
}

// Whether the file holds its picture to the end: decoders fill in what is
// missing from a cut-off file with no more than a warning, so the check is
// on the file's own closing mark (a JPEG's end-of-image marker, a PNG's
// IEND chunk). Only the last bytes are read: nothing is decoded.
bool endsWhereItsFormatSays(const QByteArray& tail, const QByteArray& format) {
    if (tail.size() < 12) return false;
    if (format == "jpeg" || format == "jpg") return tail.endsWith(QByteArray::fromHex("ffd9"));
    if (format == "png") return tail.endsWith(QByteArray::fromHex("0000000049454e44ae426082"));
    return true;
}

QString keyOf(const content::CataloguedPicture& picture) {
    return QString::fromUtf8(picture.name.data(), static_cast<qsizetype>(picture.name.size()));
}

}  // namespace

void PictureLibrary::catalogue(const std::filesystem::path& pictureFolder) {
    for (const auto& entry : content::pictureCatalogue()) {
        const std::filesystem::path file = pictureFolder / content::pictureFileName(entry);
        entries_.insert(keyOf(entry), {QString::fromStdString(file.string()), entry.photograph ? "jpeg" : "png", {}, {}});
    }
}

Expected<void> PictureLibrary::check() {
    for (const auto& entry : content::pictureCatalogue()) {
        Entry& known = entries_[keyOf(entry)];
        const std::filesystem::path file = known.file.toStdString();
        const QString& name = known.file;
        // A PNG's or a JPEG's header is read by hand, through one opening of
        // the file: asking Qt's image reader loads its format plugins before
        // the first window needs them.
        const auto ends = readPlainFileEnds(file, kLargestPicture, kPictureHeadBytes, kPictureTailBytes);
        if (!ends && (ends.error() == PlainFileError::NotPlain || ends.error() == PlainFileError::TooLarge)) {
            return Unexpected(content::fill(ends.error() == PlainFileError::NotPlain ? text::platform_picture_not_plain
                                                                                     : text::platform_picture_too_large,
                                            {{"file", file.string()}}));
        }
        auto header = ends ? pictureHeaderFrom(ends->head, ends->tail) : std::nullopt;
        if (!header) {
            QImageReader reader(name);
            const QSize size = reader.canRead() ? reader.size() : QSize();
            header = PictureHeader{reader.format(), size, lastBytes(name)};
        }
        const QSize size = header->size;
        if (!size.isValid())
            return Unexpected(content::fill(text::platform_picture_unreadable, {{"file", file.string()}}));
        if (!endsWhereItsFormatSays(header->tail, header->format))
            return Unexpected(content::fill(text::platform_picture_cut_short, {{"file", file.string()}}));
        if (size.width() != entry.width || size.height() != entry.height)
            return Unexpected(content::fill(text::platform_picture_wrong_size, {{"file", file.string()},
                                                 {"width", std::to_string(size.width())},
                                                 {"height", std::to_string(size.height())},
                                                 {"expected_width", std::to_string(entry.width)},
                                                 {"expected_height", std::to_string(entry.height)}}));
        known.format = header->format;
    }
    return {};
}

Expected<void> PictureLibrary::decode(Entry& entry) const {
    if (!entry.image.isNull()) return {};
    // Read as the format the catalogue, then the header, says: an image
    // reader left to guess loads every format plugin (the photographs' JPEG
    // decoder with them) before the first window, which needs none of them.
    QImageReader reader(entry.file, entry.format);
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image))
        return Unexpected(content::fill(text::platform_picture_undecodable, {{"file", entry.file.toStdString()}}));
    entry.image = image.convertToFormat(QImage::Format_RGB32);
    return {};
}

Expected<void> PictureLibrary::decodeAll() {
    for (Entry& entry : entries_)
        if (auto decoded = decode(entry); !decoded) return decoded;
    return {};
}

const QImage* PictureLibrary::find(const std::string& name) const {
    auto it = entries_.find(QString::fromStdString(name));
    if (it == entries_.end() || !decode(it.value())) return nullptr;
    return &it.value().image;
}

const QImage* PictureLibrary::findScaled(const std::string& name, QSize size) const {
    auto it = entries_.find(QString::fromStdString(name));
    if (it == entries_.end() || !decode(it.value())) return nullptr;
    Entry& entry = it.value();
    if (entry.image.size() == size) return &entry.image;
    for (const QImage& scaled : entry.scaled)
        if (scaled.size() == size) return &scaled;
    QImage scaled(size, QImage::Format_RGB32);
    scaled.fill(Qt::black);
    QPainter painter(&scaled);
    painter.drawImage(QRect(QPoint(0, 0), size), entry.image);
    painter.end();
    entry.scaled.push_back(std::move(scaled));
    return &entry.scaled.back();
}

engine::Expected<PictureLibrary> loadGamePictures() {
    const std::filesystem::path data = findDataFolder();
    if (data.empty()) return engine::Unexpected(dataFolderMissing());
    PictureLibrary pictures;
    if (const auto loaded = pictures.load(data / "pictures"); !loaded) return engine::Unexpected(loaded.error());
    return pictures;
}

}  // namespace platform
