// Base64 (RFC 4648, with padding), for save files carried inside a replay
// script's "#file NAME BASE64" lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace session {

std::string base64Encode(std::string_view bytes);
// Nothing for text that is not strict padded base64.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace session
