// Reading a file the game did not make itself, safely: only a plain file
// (a FIFO, a device or a folder in its place is refused at once, never
// waited on) and only up to a size fit for what it should hold.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/expected.h"

namespace platform {

enum class PlainFileError { Missing, NotPlain, Link, TooLarge, Unreadable };

// Whether a symbolic link at the name itself is followed or refused (Link).
enum class AtTheName { FollowALink, RefuseALink };

// The file's bytes, or why it was refused.
engine::Expected<std::string, PlainFileError> readPlainFile(const std::filesystem::path& path, std::size_t largest,
                                                            AtTheName links = AtTheName::FollowALink);

// A plain file's first `head` bytes and its last `tail` bytes (fewer of
// each in a shorter file), read through one opening, as a picture's check
// wants them.
struct FileEnds {
    std::string head, tail;
};
engine::Expected<FileEnds, PlainFileError> readPlainFileEnds(const std::filesystem::path& path, std::size_t largest,
                                                             std::size_t head, std::size_t tail);

// What stands at the path, for a message: "a folder", "a FIFO", "a device",
// "a socket", "a symbolic link", else "not a plain file".
std::string whatIsThere(const std::filesystem::path& path);

}  // namespace platform
