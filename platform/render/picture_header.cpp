#include "platform/render/picture_header.h"

#include <algorithm>
#include <cstdint>

#include "platform/files/plain_file.h"

namespace platform {
namespace {

// The bytes of a file's start, read with their bounds checked.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
    bool has(std::size_t at, std::size_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
    unsigned char operator[](std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
    std::uint32_t bigEndian(std::size_t at, std::size_t count) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i) value = (value << 8) | (*this)[at + i];
        return value;
    }

private:
    std::string_view bytes_;
};

// The signature, then the IHDR chunk first of all: width and height.
std::optional<PictureHeader> pngHeader(const Bytes& bytes) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!bytes.has(0, 24)) return std::nullopt;
    for (std::size_t i = 0; i < sizeof kSignature; ++i)
        if (bytes[i] != kSignature[i]) return std::nullopt;
    if (bytes.bigEndian(8, 4) != 13 || bytes.bigEndian(12, 4) != 0x49484452u /* IHDR */) return std::nullopt;
    return PictureHeader{"png", QSize(static_cast<int>(bytes.bigEndian(16, 4)), static_cast<int>(bytes.bigEndian(20, 4))), {}};
}

// The start of image, then segment after segment up to the first frame
// header (SOF0 to SOF15, less DHT, JPG and DAC): height, then width.
std::optional<PictureHeader> jpegHeader(const Bytes& bytes) {
    if (!bytes.has(0, 2) || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;
    std::size_t at = 2;
    while (bytes.has(at, 2)) {
        if (bytes[at] != 0xff) return std::nullopt;
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xff) {  // fill bytes before a marker
            at += 1;
            continue;
        }
        at += 2;
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // no length
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // the image ends, or its data begins, first
        if (!bytes.has(at, 2)) return std::nullopt;
        const std::uint32_t length = bytes.bigEndian(at, 2);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 7 || !bytes.has(at + 2, 5)) return std::nullopt;
            return PictureHeader{"jpeg", QSize(static_cast<int>(bytes.bigEndian(at + 5, 2)), static_cast<int>(bytes.bigEndian(at + 3, 2))), {}};
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> pictureHeaderFrom(std::string_view head, std::string_view tail) {
    const Bytes bytes(head);
    auto header = pngHeader(bytes);
    if (!header) header = jpegHeader(bytes);
    if (!header) return std::nullopt;
    header->tail = QByteArray(tail.data(), static_cast<qsizetype>(tail.size()));
    return header;
}

std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file, std::size_t largest) {
    const auto ends = readPlainFileEnds(file, largest, kPictureHeadBytes, kPictureTailBytes);
    if (!ends) return std::nullopt;
    return pictureHeaderFrom(ends->head, ends->tail);
}

}  // namespace platform
