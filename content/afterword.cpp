/*
 * Recognises the afterword by comparing a box's text with its two catalogue texts.
 */
#include "content/afterword_texts.h"
#include "content/texts.h"

namespace content {

bool isAfterword(std::string_view text) {
    return text == words(text::shop_afterword_1) || text == words(text::shop_afterword_2);
}

}  // namespace content
