/*
 * Keeps one slot per screen definition, empty while that screen does not exist. create fills the
 * slot, and close empties it, destroying the Screen. Lookups walk the slots by name or by creation
 * number.
 */
#include "engine/screen_registry.h"

#include "engine/same_name.h"
#include "engine/timer_scheduler.h"

namespace engine {

ScreenRegistry::ScreenRegistry(std::vector<ScreenDefinition> definitions, TimerScheduler& timers)
    : definitions_(std::move(definitions)), timers_(&timers), screens_(definitions_.size()) {}

ScreenRegistry::~ScreenRegistry() = default;

const ScreenDefinition* ScreenRegistry::definition(std::string_view name) const {
    for (const auto& d : definitions_)
        if (d.name == name) return &d;
    return nullptr;
}

Screen* ScreenRegistry::find(std::string_view name) {
    for (const auto& screen : screens_)
        if (screen && sameName(screen->name(), name)) return screen.get();
    return nullptr;
}

const Screen* ScreenRegistry::find(std::string_view name) const {
    for (const auto& screen : screens_)
        if (screen && sameName(screen->name(), name)) return screen.get();
    return nullptr;
}

const Screen* ScreenRegistry::created(std::uint64_t creationOrder) const {
    for (const auto& screen : screens_)
        if (screen && screen->creationOrder() == creationOrder) return screen.get();
    return nullptr;
}

Screen& ScreenRegistry::create(const ScreenDefinition& definition) {
    // Incrementing first gives each creation a larger number than any before, so ScreenMemory and
    // the scheduler can tell a remade screen from the closed one. Assigning into a filled slot
    // destroys the Screen it held.
    return *(screens_[placeOf(definition)] = std::make_unique<Screen>(definition, ++creations_, *timers_));
}

void ScreenRegistry::close(std::string_view name) {
    // A name with no definition does nothing, as does closing a screen that is not open.
    if (const ScreenDefinition* closing = definition(name)) screens_[placeOf(*closing)].reset();
}

}  // namespace engine
