// The screens of the game: their fixed definitions, the ones that exist
// now, in the order they were created, and the count of creations that
// tells a screen from an earlier instance of the same name. Each screen
// stays where it was made until it closes, so a reference to it (and a
// handle into it) holds for as long as it exists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/screen.h"

namespace engine {

class TimerScheduler;

class ScreenRegistry {
public:
    // The screens' timers run on `timers`, which must outlive the registry.
    ScreenRegistry(std::vector<ScreenDefinition> definitions, TimerScheduler& timers);
    ~ScreenRegistry();
    ScreenRegistry(const ScreenRegistry&) = delete;
    ScreenRegistry& operator=(const ScreenRegistry&) = delete;

    const std::vector<ScreenDefinition>& definitions() const { return definitions_; }
    const ScreenDefinition* definition(std::string_view name) const;
    // Where a definition of definitions() stands among them.
    std::size_t placeOf(const ScreenDefinition& definition) const {
        return static_cast<std::size_t>(&definition - definitions_.data());
    }

    // The screen of that name if it exists now.
    Screen* find(std::string_view name);
    const Screen* find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name) != nullptr; }
    // The screen of the definition at that place if it exists now.
    Screen* atPlace(std::size_t place) { return place < screens_.size() ? screens_[place].get() : nullptr; }
    // The screen made by that creation, if it still exists.
    const Screen* created(std::uint64_t creationOrder) const;

    // A new instance of the screen, hidden, its timers started. The
    // definition must be one of definitions() and have no live screen.
    Screen& create(const ScreenDefinition& definition);
    void close(std::string_view name);  // its timers stop with it

private:
    const std::vector<ScreenDefinition> definitions_;  // fixed: screens point into it
    TimerScheduler* timers_;
    std::vector<std::unique_ptr<Screen>> screens_;  // at their definitions' places; null: none now
    std::uint64_t creations_ = 0;
};

}  // namespace engine
