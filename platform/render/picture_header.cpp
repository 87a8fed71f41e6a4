#include "platform/render/picture_header.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace platform {
namespace {

using Bytes = std::array<unsigned char, 24>;

std::uint32_t bigEndian(const unsigned char* at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | at[i];
    return value;
}

bool read(std::ifstream& in, unsigned char* to, std::streamsize count) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(to), count));
}

// The signature, then the IHDR chunk first of all: width and height.
std::optional<PictureHeader> pngHeader(std::ifstream& in) {
    Bytes bytes{};
    if (!read(in, bytes.data(), 24)) return std::nullopt;
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) return std::nullopt;
    if (bigEndian(&bytes[8], 4) != 13 || bigEndian(&bytes[12], 4) != bigEndian(reinterpret_cast<const unsigned char*>("IHDR"), 4))
        return std::nullopt;
    return PictureHeader{"png", QSize(static_cast<int>(bigEndian(&bytes[16], 4)), static_cast<int>(bigEndian(&bytes[20], 4))), {}};
}

// The start of image, then segment after segment up to the first frame
// header (SOF0 to SOF15, less DHT, JPG and DAC): height, then width.
std::optional<PictureHeader> jpegHeader(std::ifstream& in) {
    unsigned char bytes[9];
    if (!read(in, bytes, 2) || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;
    while (read(in, bytes, 2)) {
        if (bytes[0] != 0xff) return std::nullopt;
        const unsigned char marker = bytes[1];
        if (marker == 0xff) {  // fill bytes before a marker
            in.seekg(-1, std::ios::cur);
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // no length
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // the image ends, or its data begins, first
        if (!read(in, bytes, 2)) return std::nullopt;
        const std::uint32_t length = bigEndian(bytes, 2);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 7 || !read(in, bytes, 5)) return std::nullopt;
            return PictureHeader{"jpeg", QSize(static_cast<int>(bigEndian(&bytes[3], 2)), static_cast<int>(bigEndian(&bytes[1], 2))), {}};
        }
        in.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    auto header = pngHeader(in);
    if (!header) {
        in.clear();
        in.seekg(0);
        header = jpegHeader(in);
    }
    if (!header) return std::nullopt;
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    const std::streamoff kept = std::min<std::streamoff>(size, 12);
    header->tail.resize(static_cast<qsizetype>(kept));
    in.seekg(size - kept);
    if (!in.read(header->tail.data(), kept)) return std::nullopt;
    return header;
}

}  // namespace platform
