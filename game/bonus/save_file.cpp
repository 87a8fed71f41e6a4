/*
 * Writes and reads the one-line bonus save. encodeSave quotes the step, money and kept captions
 * into one CR LF line. decodeSave splits the first line into fields and checks all of them, so
 * loadBonusGame can refuse a bad file before any widget changes. offerToSave asks the player
 * first, reads the three captions off F1 and hands the bytes to the shared saving helper.
 */
#include "game/bonus/save_file.h"

#include <cmath>
#include <limits>
#include <vector>

#include "content/saving.h"
#include "content/texts.h"
#include "engine/caption_value.h"
#include "engine/game.h"
#include "engine/widget_id.h"
#include "ui/title.h"

namespace bonus {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The fields of the first line: each ends at a comma or the line's end;
// enclosing double quotes are removed. Nothing when a quote never closes.
std::optional<std::vector<std::string>> fieldsOfFirstLine(std::string_view bytes) {
    // With no line break, find_first_of gives npos and substr(0, npos) takes the whole text, so a
    // file without CR LF still decodes.
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string_view line = bytes.substr(0, end);
    std::vector<std::string> fields;
    std::size_t at = 0;
    // Each pass reads one field, and the loop ends when a field stops at the line's end. An empty
    // line therefore yields one empty field, and "a," yields "a" and then an empty field.
    while (true) {
        while (at < line.size() && isBlank(line[at])) ++at;
        std::string field;
        if (at < line.size() && line[at] == '"') {
            // A quoted field cannot hold a quote. After the closing quote only blanks may come
            // before the comma, so "30"x fails the whole decode.
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos) return std::nullopt;
            field = std::string(line.substr(at + 1, close - at - 1));
            at = close + 1;
            while (at < line.size() && isBlank(line[at])) ++at;
            if (at < line.size() && line[at] != ',') return std::nullopt;
        } else {
            // An unquoted field runs to the next comma or to the end. Leading blanks were skipped
            // above and trailing ones are trimmed here, so " 30 ," gives "30".
            const std::size_t comma = std::min(line.find(',', at), line.size());
            std::string_view raw = line.substr(at, comma - at);
            while (!raw.empty() && isBlank(raw.back())) raw.remove_suffix(1);
            field = std::string(raw);
            at = comma;
        }
        fields.push_back(std::move(field));
        if (at >= line.size()) break;
        ++at;  // past the comma
    }
    return fields;
}

std::optional<std::int32_t> wholeNumber(std::string_view text) {
    const std::optional<double> value = engine::parseNumber(text);
    // Comparing the floor with the value refuses fractions such as 2.5. The range test then keeps
    // the cast in range, so 3000000000 is refused.
    if (!value || std::floor(*value) != *value) return std::nullopt;
    if (*value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

}  // namespace

// ("30", "500", "1") becomes "30","500","1" followed by CR LF.
std::string encodeSave(std::string_view step, std::string_view money, std::string_view kept) {
    std::string line;
    for (std::string_view field : {step, money, kept}) {
        if (!line.empty()) line += ',';
        line += '"';
        line += field;
        line += '"';
    }
    return line + "\r\n";
}

std::optional<SavedGame> decodeSave(std::string_view bytes) {
    const auto fields = fieldsOfFirstLine(bytes);
    // Only the first line is read; anything after it is ignored.
    if (!fields || fields->size() < 3) return std::nullopt;
    const std::string& step = (*fields)[0];
    const std::string& money = (*fields)[1];
    // Step and money are only checked to be numbers. They are kept as written, so the labels get
    // back their exact captions.
    if (!engine::parseNumber(step) || !engine::parseNumber(money)) return std::nullopt;
    const std::optional<std::int32_t> kept = wholeNumber((*fields)[2]);
    if (!kept) return std::nullopt;
    return SavedGame{step, money, *kept};
}

void offerToSave(engine::Game& game) {
    // Any answer but Yes writes nothing.
    const engine::BoxAnswer answer = game.messageBox(std::string(content::words(text::box_bonus_save_ask)), engine::BoxKind::YesNo,
                                       std::string(content::words(text::box_title_save)));
    if (answer != engine::BoxAnswer::Yes) return;
    const auto f1 = ui::title::screen(game);
    // These are the same tks, kane and sys labels that loadBonusGame writes back.
    const std::string bytes =
        encodeSave(ui::title::tks(f1).caption(), ui::title::kane(f1).caption(), ui::title::sys(f1).caption());
    content::writeSaveOrSaySo(game, kSaveName, bytes);
}

}  // namespace bonus
