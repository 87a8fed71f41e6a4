#include "content/afterword_texts.h"

namespace content {

bool isAfterword(std::string_view text) { return text == kAfterwordFirst || text == kAfterwordSecond; }

}  // namespace content
