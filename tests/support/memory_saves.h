// Save files kept in memory, for tests and benchmarks that play without
// touching the disk; `outcome` is what every write reports (a write that
// reports NotSaved keeps nothing).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform.h"

namespace testing_support {

struct MemorySaves : engine::SaveFiles {
    std::map<std::string, std::string> files;
    engine::SaveOutcome outcome = engine::SaveOutcome::Saved;
    std::optional<std::string> read(const std::string& name) override {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    engine::SaveOutcome write(const std::string& name, const std::string& bytes) override {
        if (outcome != engine::SaveOutcome::NotSaved) files[name] = bytes;
        return outcome;
    }
};

}  // namespace testing_support
