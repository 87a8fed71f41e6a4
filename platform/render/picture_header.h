// What a picture file's header says, read without a decoder: its format
// and its size in pixels, for the start-up check of every picture.
#pragma once

#include <QByteArray>
#include <QSize>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

struct PictureHeader {
    QByteArray format;  // "png" or "jpeg", as Qt's image reader names them
    QSize size;
    QByteArray tail;    // the file's last 12 bytes (fewer in a shorter file)
};

// How much of a picture file is read for its check: its start, which holds
// a PNG's header in its first 24 bytes and a JPEG's after its first
// segments (in the game's photographs, well before this), and its end,
// which holds the format's closing mark.
inline constexpr std::size_t kPictureHeadBytes = 4096;
inline constexpr std::size_t kPictureTailBytes = 12;

// The header of a PNG or a baseline or progressive JPEG, from the file's
// first bytes, and its tail; nothing for a file of any other kind or one
// whose header is cut short (or lies further in than the bytes given).
std::optional<PictureHeader> pictureHeaderFrom(std::string_view head, std::string_view tail);

// The same read from the file through one opening, if it is a plain file
// of at most `largest` bytes.
std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file,
                                               std::size_t largest = std::size_t{64} << 20);

}  // namespace platform
