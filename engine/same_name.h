// Screen and widget names are a few letters, compared many times a
// millisecond: letter by letter in place, without a call.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

inline bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace engine
