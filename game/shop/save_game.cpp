// 保存 and LOAD for the shop. A save either writes the whole file or keeps
// the old one; a load either restores all eight values or changes nothing.
#include "game/shop/save_game.h"

#include <charconv>
#include <vector>

#include "content/music_requests.h"
#include "content/palette.h"
#include "content/saving.h"
#include "content/texts.h"
#include "engine/caption_value.h"
#include "engine/game.h"
#include "engine/widget_id.h"
#include "game/music/mailbox.h"
#include "game/shop/castle_look.h"
#include "game/shop/shop_state.h"
#include "ui/shop.h"
#include "ui/title.h"

namespace shop {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A whole number: an optional sign and digits, fitting 32 bits.
enum class FieldError { None, NotWhole, TooLarge };
// Trims blanks, then drops a leading '+' only when a digit follows it, since from_chars takes no
// '+'. The whole field must be used: "12x", "" and "+" are NotWhole. A value outside 32 bits, such
// as "99999999999", is TooLarge.
FieldError readField(std::string_view field, std::int32_t& value) {
    field = trimmed(field);
    if (field.size() > 1 && field[0] == '+' && field[1] >= '0' && field[1] <= '9') field.remove_prefix(1);
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || stop != end || error == std::errc::invalid_argument) return FieldError::NotWhole;
    if (error == std::errc::result_out_of_range) return FieldError::TooLarge;
    return FieldError::None;
}

// What the player calls the i-th saved value.
std::string_view playerName(std::size_t i) { return content::words(kSavedLabels[i].playerName); }

// Puts the reason into the save-damaged message as its "why".
Refusal damaged(const std::string& why) {
    return {content::fill(text::message_shop_save_damaged, {{"why", why}})};
}

}  // namespace

// Joins the values with commas and ends with CR LF, so {1,2,...} gives "1,2,...\r\n".
// readSaveFileText reads back exactly this form.
std::string saveFileText(const SavedValues& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += engine::wholeToText(values[i]);
    }
    return text + "\r\n";
}

std::variant<SavedValues, Refusal> readSaveFileText(std::string_view text) {
    // Commas and line ends both separate values; blank lines are nothing.
    std::vector<std::string_view> fields;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        // CR and LF each end a line, so a CR LF pair yields an empty line between them, which the
        // blank test skips. For "1,2\r\n3" the lines are "1,2", "" and "3".
        std::size_t lineEnd = text.find_first_of("\r\n", lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        if (!trimmed(line).empty()) {
            std::size_t fieldStart = 0;
            for (;;) {
                const std::size_t comma = line.find(',', fieldStart);
                // On the last field comma is npos, so the length is huge and substr takes the rest
                // of the line. A trailing or doubled comma adds an empty field, which fails later
                // as NotWhole.
                fields.push_back(line.substr(fieldStart, comma - fieldStart));
                if (comma == std::string_view::npos) break;
                fieldStart = comma + 1;
            }
        }
        lineStart = lineEnd + 1;
    }
    // The count is checked before any field is parsed, so a file with a wrong count reports the
    // count and not a bad field.
    if (fields.size() < 8) return damaged(std::string(content::words(text::message_shop_save_too_few_values)));
    if (fields.size() > 8) return damaged(std::string(content::words(text::message_shop_save_too_many_values)));
    // Values are filled in a local array and returned only when all eight parse. Any refusal
    // therefore leaves the caller nothing to apply.
    SavedValues values{};
    for (std::size_t i = 0; i < 8; ++i) {
        switch (readField(fields[i], values[i])) {
            case FieldError::None: break;
            case FieldError::NotWhole:
                return damaged(content::fill(text::message_shop_save_not_whole, {{"name", playerName(i)}}));
            case FieldError::TooLarge:
                return damaged(content::fill(text::message_shop_save_too_large, {{"name", playerName(i)}}));
        }
    }
    return values;
}

namespace {

// --- 保存 ----------------------------------------------------------------------

// The eight captions as whole numbers, rounded half to even; or the message
// that says which one cannot be saved.
std::variant<SavedValues, std::string> currentValues(engine::Game& game) {
    const auto shop = ui::shop::screen(game);
    SavedValues values{};
    for (std::size_t i = 0; i < kSavedLabels.size(); ++i) {
        const std::string& caption = kSavedLabels[i].label(shop).caption();
        std::optional<std::int32_t> whole;
        // whole stays empty when the caption is not a number or textToWhole gives no value. The
        // message then names the value, shows its caption and adds the note that the old save is
        // kept.
        if (engine::parseNumber(caption)) whole = engine::textToWhole(caption);
        if (!whole)
            return content::fill(text::message_shop_save_unsavable_value, {{"name", playerName(i)},
                                      {"value", caption},
                                      {"old_save_kept", content::oldSaveKeptNote(game, kShopSaveName)}});
        values[i] = *whole;
    }
    return values;
}

void save(engine::Game& game) {
    const engine::BoxAnswer answer = game.messageBox(std::string(content::words(text::box_shop_save_ask)), engine::BoxKind::YesNo,
                                       std::string(content::words(text::box_title_save)));
    // Any answer but Yes cancels before a caption is read.
    if (answer != engine::BoxAnswer::Yes) return;
    const auto values = currentValues(game);
    // An unsavable caption is reported and nothing is written, so the old file stays as it was.
    if (const auto* problem = std::get_if<std::string>(&values)) {
        game.messageBox(*problem);
        return;
    }
    content::writeSaveOrSaySo(game, kShopSaveName, saveFileText(std::get<SavedValues>(values)));
}

// --- LOAD ----------------------------------------------------------------------

void restoreValues(ShopState& shop, const SavedValues& values) {
    // Writes in kSavedLabels order, which the static_assert ties to the order of SavedValues and
    // of the file.
    for (std::size_t i = 0; i < kSavedLabels.size(); ++i) kSavedLabels[i].label(shop.screen).setWhole(values[i]);
}

// A story game resumes with the music and the look that its scenes gave it:
// the castle from day 120 on, until the demon king has taken it away again.
void restoreStoryLook(engine::Game& game, double day, double step) {
    // Only a day strictly between 60 and 120 requests Tsukinos here. The castle and evil water
    // come back only after day 120.
    if (day > 60 && day < 120) music::postRequest(game, content::ShopMusic::Tsukinos);
    if (day > 120) {
        raiseTheCastle(game);
        shelveEvilWater(game);
    }
    // Steps from 517 to 549 lie past step 516, which takes the castle away, so the castle is
    // removed again.
    if (step > kCastleLeavesAtStep && step <= kLastStoryStep) takeTheCastleAway(game);
}

// A missing or refused file only shows a message. The screens and captions are touched only after
// all eight values have been read.
void load(engine::Game& game) {
    const std::optional<std::string> text = game.saveFiles().read(kShopSaveName);
    if (!text) {
        game.messageBox(std::string(content::words(text::message_shop_save_missing)));
        return;
    }
    const auto read = readSaveFileText(*text);
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        game.messageBox(refusal->message);
        return;
    }
    ShopState shop(game);
    restoreValues(shop, std::get<SavedValues>(read));
    // The shop is shown before the title is hidden.
    engine::show(game, ui::shop::screen);
    engine::hide(game, ui::title::screen);
    shop.say(kResumeLine, ui::shop::t1);
    ui::shop::Command4(shop.screen).setVisible(true);
    const double day = shop.day.number();
    // The mode comes from the restored step counter: story below 9900, free from 9900 up.
    const bool storyMode = shop.step.number() < kTownGrowsAbove;  // the loaded game's mode, told at 9900
    // Day below 60 gets NewGeneration in either mode. Medicine boxes show after day 30 in either
    // mode. The green ground is set only in free mode.
    if (day < 60) music::postRequest(game, content::ShopMusic::NewGeneration);
    if (storyMode) restoreStoryLook(game, day, shop.step.number());
    if (day > 30) shop.showMedicineBoxes();
    if (!storyMode) shop.screen->setBackground(engine::Colour::rgb(content::palette::kSpringGreen));
}

}  // namespace

// 保存 is Command5 on the shop screen, and LOAD is c02 on the title screen.
void installSaveGame(engine::Game& game) {
    engine::onClick(game, ui::shop::Command5, save);
    engine::onClick(game, ui::title::c02, load);
}

}  // namespace shop
