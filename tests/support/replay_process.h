// Runs the real program headless on a replay script and collects what it
// printed, for scenario tests.
#pragma once

#include <string>
#include <vector>

#include "support/json_reader.h"

namespace testing_support {

struct ReplayResult {
    int status = -1;
    std::vector<std::string> lines;  // standard output, one JSON object a line
    std::string errors;              // standard error

    // Lines containing every one of the given pieces.
    std::vector<std::string> matching(std::initializer_list<std::string> pieces) const;
    bool has(std::initializer_list<std::string> pieces) const { return !matching(pieces).empty(); }
    // The lines of every event of that name ("dump", "box", ...), in order.
    std::vector<std::string> events(const std::string& name) const;
    // The "command" of every mci event, in order.
    std::vector<std::string> mciCommands() const;
    // The last dump line.
    std::string lastDump() const;
};

// Runs `norufen --replay SCRIPT --save-dir DIR [extra]` with the script text
// given; DIR is a fresh temporary folder unless saveDir is set.
// environment, if given, is put before the command ("LC_ALL=C").
ReplayResult runReplay(const std::string& script, const std::string& extraArguments = "",
                       const std::string& saveDir = "", const std::string& environment = "");

// A fresh empty temporary folder; the caller removes it.
std::string temporaryFolder();

// A fresh temporary folder, removed with everything in it at the end of
// its scope.
struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    std::string path;
};

// One widget of a dump line, read with the JSON reader:
// dumpedWidget(line, "F2", "kane")["caption"].string(). Throws
// std::out_of_range when the dump does not hold the screen or the widget.
json::Value dumpedWidget(const std::string& dumpLine, const std::string& screen, const std::string& widget);
// A label's or a button's caption in a dump line.
std::string captionIn(const std::string& dumpLine, const std::string& screen, const std::string& widget);
// The JSON text of one widget in a dump line, {"kind":...}; empty when the
// dump does not hold it.
std::string widgetJson(const std::string& dumpLine, const std::string& screen, const std::string& widget);

}  // namespace testing_support
