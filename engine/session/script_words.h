// The words of a replay script, written by the desktop's recorder and read
// by the replay: the command words, the "after MS" a box answer carries
// when the box stayed open, the escapes of typed text, and the "#seed",
// "#file" and "#lang" lines at the top.
// Each line the recorder writes is made here; replay_script.cpp reads the
// same words back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform.h"

namespace session::script {

inline constexpr std::string_view kClick = "click";             // click SCREEN.WIDGET
inline constexpr std::string_view kWait = "wait";               // wait MS
inline constexpr std::string_view kAnswer = "answer";           // answer ok|yes|no [after MS]
inline constexpr std::string_view kInput = "input";             // input TEXT
inline constexpr std::string_view kInputAfter = "input-after";  // input-after MS TEXT
inline constexpr std::string_view kInputEscaped = "input-escaped";  // input-escaped MS TEXT, TEXT with escapes
inline constexpr std::string_view kCancel = "cancel";           // cancel [after MS]
inline constexpr std::string_view kEnd = "end";                 // the session was stopped inside a box
inline constexpr std::string_view kAutoAnswer = "autoanswer";   // autoanswer on|off
inline constexpr std::string_view kClose = "close";             // close SCREEN
inline constexpr std::string_view kDump = "dump";               // dump [SCREEN]
inline constexpr std::string_view kShot = "shot";               // shot SCREEN FILE
inline constexpr std::string_view kExpect = "expect";           // expect SCREEN.WIDGET KEY VALUE
inline constexpr std::string_view kRows = "rows";               // rows SCREEN.WIDGET
inline constexpr std::string_view kSeed = "#seed";              // #seed N, before any command, once
inline constexpr std::string_view kFile = "#file";              // #file NAME BASE64, before any command
inline constexpr std::string_view kLang = "#lang";              // #lang CODE, before any command, once

// How long a box stayed open: "answer yes after 1200", "cancel after 900".
inline constexpr std::string_view kAfter = "after";

// A message box's answers, each as the script words it, and back.
inline constexpr std::string_view kOk = "ok", kYes = "yes", kNo = "no";
std::string_view answerWord(engine::BoxAnswer answer);
std::optional<engine::BoxAnswer> answerNamed(std::string_view word);  // nothing for any other word
// autoanswer's switch.
inline constexpr std::string_view kOn = "on", kOff = "off";

// A line whose first word begins so is a comment, but for the header's
// "#seed", "#file" and "#lang" lines.
inline constexpr char kCommentMark = '#';

std::string seedLine(std::uint64_t seed);
std::string fileLine(std::string_view name, std::string_view bytes);  // the bytes in base64
std::string langLine(std::string_view code);
std::string waitLine(std::uint64_t ms);
std::string clickLine(std::string_view screen, std::string_view widget);
std::string closeLine(std::string_view screen);
// A box's answer; `keptOpen` ms the box stayed open (0: none said).
std::string answerLine(engine::BoxAnswer answer, std::uint64_t keptOpen);
// Typed text: "input-after MS TEXT" ("input TEXT" when the box closed at
// once), or "input-escaped MS TEXT" when TEXT holds a backslash or a
// control character, so that it is always one line and reads back exactly.
std::string inputLine(std::string_view typed, std::uint64_t keptOpen);
std::string cancelLine(std::uint64_t keptOpen);

// The escapes of "input-escaped": \\ \n \r \t, and \xHH for any other
// control character (U+0000-U+001F, U+007F). unescapeTyped gives nothing
// for any other backslash sequence.
std::string escapeTyped(std::string_view typed);
std::optional<std::string> unescapeTyped(std::string_view escaped);

}  // namespace session::script
