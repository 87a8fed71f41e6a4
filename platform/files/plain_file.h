// Reading a file the game did not make itself, safely: only a plain file
// (a FIFO, a device or a folder in its place is refused at once, never
// waited on) and only up to a size fit for what it should hold.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/expected.h"

namespace platform {

enum class PlainFileError { Missing, NotPlain, TooLarge, Unreadable };

// The file's bytes, or why it was refused.
engine::Expected<std::string, PlainFileError> readPlainFile(const std::filesystem::path& path, std::size_t largest);

// Whether the path names a plain file of at most `largest` bytes, without
// reading it.
engine::Expected<void, PlainFileError> checkPlainFile(const std::filesystem::path& path, std::size_t largest);

}  // namespace platform
