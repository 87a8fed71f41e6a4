// The desktop keeps its last sessions, each written as --record would
// write it, so that a player who meets a fault has the session that showed
// it without having thought to record. They live in
// $XDG_STATE_HOME/norufen/sessions (usually ~/.local/state/norufen/sessions),
// one file a session named by the UTC time it began, to the microsecond:
// the names sort as the sessions began, and two games started together
// each get a file of their own. Only the newest kKeptSessions are kept.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/expected.h"

namespace platform {

inline constexpr std::size_t kKeptSessions = 20;

// The sessions' folder: under XDG_STATE_HOME when it is an absolute path
// (a relative one is ignored, as the convention says), else under
// HOME/.local/state; none without either.
std::optional<std::filesystem::path> keptSessionsFolderFrom(const char* xdgStateHome, const char* home);
std::optional<std::filesystem::path> keptSessionsFolder();  // from the environment

// The file name of a session that began at `start` ("2026-05-04_21-03-09.123456Z.txt").
std::string keptSessionName(std::chrono::system_clock::time_point start);
bool isKeptSessionName(const std::string& name);

// A new session's file, written straight through to the disk's cache on
// every flush, so that a killed game leaves all it flushed, and always
// ending on a whole line (platform/files/line_file.h).
struct KeptSession {
    std::filesystem::path path;
    std::unique_ptr<std::ostream> out;
};

// Makes the folder (private to the player; never through a link: a
// sessions folder that is a link is refused) and a new session file in it,
// named for `start` or, when that name is taken, the next free microsecond;
// then removes the oldest sessions beyond kKeptSessions. Says why not when
// the file cannot be made.
engine::Expected<KeptSession> keepNewSession(const std::filesystem::path& folder,
                                             std::chrono::system_clock::time_point start);

// Removes the oldest of the folder's session files beyond `keep`; nothing
// else in the folder is touched.
void removeOldSessions(const std::filesystem::path& folder, std::size_t keep = kKeptSessions);

}  // namespace platform
