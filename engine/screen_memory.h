// What a game remembers of one screen beyond its widgets, living as long as
// that screen: a screen closed and made again starts with a fresh T. The
// game that needs it owns one (captured by its handlers), so each engine
// has its own.
#pragma once

#include <cstdint>

#include "engine/screen.h"

namespace engine {

template <class T>
class ScreenMemory {
public:
    T& of(const Screen& screen) {
        if (creation_ != screen.creationOrder()) {
            value_ = T{};
            creation_ = screen.creationOrder();
        }
        return value_;
    }

private:
    static constexpr std::uint64_t kNoScreen = ~std::uint64_t{0};
    std::uint64_t creation_ = kNoScreen;
    T value_{};
};

}  // namespace engine
