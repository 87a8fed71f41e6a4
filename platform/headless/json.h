// Just enough JSON writing for the replay's output lines.
#pragma once

#include <string>
#include <string_view>

namespace platform::json {

std::string quote(std::string_view text);  // a JSON string literal

}  // namespace platform::json
