// What a picture file's header says, read without a decoder: its format
// and its size in pixels, for the start-up check of every picture.
#pragma once

#include <QByteArray>
#include <QSize>

#include <filesystem>
#include <optional>

namespace platform {

struct PictureHeader {
    QByteArray format;  // "png" or "jpeg", as Qt's image reader names them
    QSize size;
    QByteArray tail;    // the file's last 12 bytes (fewer in a shorter file)
};

// The header of a PNG or a baseline or progressive JPEG, and the file's
// tail, read through one opening of the file; nothing for a file of any
// other kind or one whose header is cut short.
std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file);

}  // namespace platform
