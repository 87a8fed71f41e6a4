// Reading a file the game did not make itself, safely: only a plain file
// (a FIFO, a device or a folder in its place is refused at once, never
// waited on) and only up to a size fit for what it should hold.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

enum class PlainFileError { Missing, NotPlain, TooLarge, Unreadable };

struct PlainFile {
    std::optional<std::string> bytes;  // nothing when refused
    PlainFileError error = PlainFileError::Missing;
};

PlainFile readPlainFile(const std::filesystem::path& path, std::size_t largest);

// Whether the path names a plain file of at most `largest` bytes, without
// reading it.
std::optional<PlainFileError> checkPlainFile(const std::filesystem::path& path, std::size_t largest);

}  // namespace platform
