// Every word a player reads, from one catalogue (content/texts/
// norufen.pot, a PO template with Japanese as its source language),
// compiled by the build into a constant table: nothing is read or chosen
// at run time but the table itself.
//
//     content::words(text::shop_castle_300)
//     content::fill(text::message_save_failed, {{"name", name}, {"caption", caption}})
//
// A text made of other words names them as placeholders in braces
// ({money}), whole, so that another language may order them its own way.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/text_id.h"
#include "text/ids.h"

namespace content {

namespace catalogue {

// One text: its context in the catalogue, its words, and where it is shown
// (a widget such as "F2.li", or "box", "box title", "stderr", ...).
struct Entry {
    std::string_view context;
    std::string_view words;
    std::string_view shownIn;
};

// The table of each language, in the order of the catalogue, each of the
// same length; the build writes both (content/texts/en.po holds the
// English). The language chosen at start-up picks one.
extern const Entry kJapanese[];
extern const Entry kEnglish[];
extern const std::size_t kCount;

// Every entry of the current language, for the tests and tools that walk
// them all.
std::span<const Entry> all();

}  // namespace catalogue

// A text's words in the current language, and the same as a string of its own.
std::string_view words(text::TextId id);
inline std::string wordsCopy(text::TextId id) { return std::string(words(id)); }

// A placeholder's name and the words put in its place.
struct Filling {
    std::string_view name;
    std::string_view value;
};

// A text with its placeholders filled. A placeholder left without a
// filling stays as written, braces and all: a fault of the caller, which
// the catalogue's tests look for.
std::string fill(text::TextId id, std::initializer_list<Filling> fillings);
std::string fill(std::string_view words, std::initializer_list<Filling> fillings);

// A text filled many times a second (the music controller's status, every
// millisecond): its placeholders are found once, when it is made, in the
// language of the moment, and each filling only joins the pieces. The
// values come in the order of the names it was made with.
class FilledText {
public:
    FilledText(text::TextId id, std::initializer_list<std::string_view> names);
    // Replaces what out held: no allocation once it has grown.
    void fillInto(std::string& out, std::initializer_list<std::string_view> values) const;

private:
    struct Piece {
        std::string_view words;    // as written, up to the placeholder
        std::size_t value;         // the placeholder's value's place; kNone after the last
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<Piece> pieces_;
};

}  // namespace content
