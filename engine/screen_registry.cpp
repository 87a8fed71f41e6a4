#include "engine/screen_registry.h"

#include <algorithm>

#include "engine/timer_scheduler.h"

namespace engine {

ScreenRegistry::ScreenRegistry(std::vector<ScreenDefinition> definitions, TimerScheduler& timers)
    : definitions_(std::move(definitions)), timers_(&timers) {}

ScreenRegistry::~ScreenRegistry() = default;

const ScreenDefinition* ScreenRegistry::definition(std::string_view name) const {
    for (const auto& d : definitions_)
        if (d.name == name) return &d;
    return nullptr;
}

namespace {

// Screen names are a few letters, asked for many times a millisecond: the
// letters are compared in place.
bool sameName(const std::string& screen, std::string_view name) {
    if (screen.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (screen[i] != name[i]) return false;
    return true;
}

}  // namespace

Screen* ScreenRegistry::find(std::string_view name) {
    for (const auto& screen : screens_)
        if (sameName(screen->name(), name)) return screen.get();
    return nullptr;
}

const Screen* ScreenRegistry::find(std::string_view name) const {
    for (const auto& screen : screens_)
        if (sameName(screen->name(), name)) return screen.get();
    return nullptr;
}

const Screen* ScreenRegistry::created(std::uint64_t creationOrder) const {
    for (const auto& screen : screens_)
        if (screen->creationOrder() == creationOrder) return screen.get();
    return nullptr;
}

Screen& ScreenRegistry::create(const ScreenDefinition& definition) {
    return *screens_.emplace_back(std::make_unique<Screen>(definition, ++creations_, *timers_));
}

void ScreenRegistry::close(std::string_view name) {
    std::erase_if(screens_, [&](const auto& screen) { return screen->name() == name; });
}

}  // namespace engine
