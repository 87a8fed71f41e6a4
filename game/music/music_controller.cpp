#include "game/music/music_controller.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "content/texts.h"
#include "engine/caption_value.h"
#include "engine/game.h"
#include "engine/screen_memory.h"
#include "engine/widget_id.h"
#include "game/music/tracks.h"
#include "ui/music.h"
#include "ui/shop.h"
#include "ui/title.h"

namespace music {
namespace {

// The controller's fields; they live and die with frmMain.
struct Fields {
    std::int32_t startTime = 0;    // clock reading at the latest start; 0 after a stop
    std::int32_t currentTime = 0;  // refreshed every tick while playing; 0 after a stop
    std::int32_t playCount = 0;    // 1 after a load or stop, +1 per loop restart
    int playing = 0;
};

using Memory = engine::ScreenMemory<Fields>;
Fields& fields(engine::Game& game, Memory& memory) { return memory.of(*ui::music::screen(game)); }

// The millisecond clock as the controller keeps it: a signed 32-bit value.
std::int32_t now(engine::Game& game) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(game.now())); }

void openAndPlay(engine::Game& game, std::string_view track) {
    game.sendMidi(engine::CloseTrack{});
    game.sendMidi(engine::OpenTrack{std::string(track)});
    game.sendMidi(engine::PlayTrack{});
}

void startTrack(engine::Game& game, Fields& f, std::string_view track) {
    f.startTime = now(game);
    f.playing = 1;
    openAndPlay(game, track);
}

void stop(engine::Game& game, Fields& f) {
    f.playing = 0;
    f.currentTime = 0;
    f.startTime = 0;
    game.sendMidi(engine::CloseTrack{});
    f.playCount = 1;
}

void load(engine::Game& game, Fields& f) {
    f.playCount = 1;
    f.startTime = now(game);
    f.playing = 1;
    openAndPlay(game, kStartupTrack);
}

// The mailbox's screen was touched just before; nothing a request does
// closes it, so its label stays the mailbox throughout.
template <std::size_t N>
void serveMailbox(engine::Game& game, Fields& f, engine::Label mailbox, const Request (&requests)[N]) {
    // The mailbox is read once and again after each request it served.
    double posted = mailbox.number();
    for (const Request& request : requests) {
        if (posted != request.code) continue;
        if (request.track.empty()) {
            stop(game, f);
        } else {
            startTrack(game, f, request.track);
        }
        mailbox.setCaption("0");
        engine::hide(game, ui::music::screen);
        posted = mailbox.number();
    }
}

// The status line, made without allocating once its buffer has grown: the
// controller writes it every millisecond.
std::string_view statusText(std::int64_t shownMs, std::int32_t playCount) {
    static thread_local std::string text;
    char msDigits[24], countDigits[24];
    auto number = [](char (&digits)[24], auto value) {
        const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return std::string_view(digits, static_cast<std::size_t>(end - digits));
    };
    // shownMs whole: as number to text writes it
    static const content::FilledText status(text::music_status, {"ms", "count"});
    status.fillInto(text, {number(msDigits, shownMs), number(countDigits, playCount)});
    return text;
}

void tick(engine::Game& game, Memory& memory) {
    // The game ends once neither game screen is shown. Both reads are
    // touches: a closed screen comes back, hidden, before the answer.
    // Each screen is touched once, in this order, and its handle kept: a
    // tick closes none of them.
    const auto title = ui::title::screen(game);
    const bool titleShown = title->visible();
    const auto shop = ui::shop::screen(game);
    const bool shopShown = shop->visible();
    if (!titleShown && !shopShown) game.endProgram();

    const auto controller = ui::music::screen(game);  // a touch too: after the end, the tick goes no further
    Fields& f = memory.of(*controller);
    const std::int64_t elapsed = static_cast<std::int64_t>(f.currentTime) - f.startTime;
    if (elapsed >= kLoopLengthMs) {
        f.playCount += 1;
        openAndPlay(game, kStartupTrack);
        f.startTime = now(game);
    }
    if (f.playing == 1) f.currentTime = now(game);

    const std::int64_t shown = static_cast<std::int64_t>(f.currentTime) - f.startTime;
    ui::music::lblTime(controller).setCaption(statusText(shown, f.playCount));

    serveMailbox(game, f, ui::shop::oh(shop), kShopRequests);
    serveMailbox(game, f, ui::title::oh(title), kBonusRequests);
}

}  // namespace

void install(engine::Game& game) {
    // The controller's fields, one set for this game's frmMain.
    auto memory = std::make_shared<Memory>();
    engine::onLoad(game, ui::music::screen, [memory](engine::Game& g) { load(g, fields(g, *memory)); });
    engine::onTick(game, ui::music::Timer1, [memory](engine::Game& g) { tick(g, *memory); });
    engine::onClick(game, ui::music::cmdPlay,
                    [memory](engine::Game& g) { startTrack(g, fields(g, *memory), kStartupTrack); });
    engine::onClick(game, ui::music::cmdStop, [memory](engine::Game& g) { stop(g, fields(g, *memory)); });
    engine::onClose(game, ui::music::screen, [](engine::Game& g) { g.sendMidi(engine::CloseTrack{}); });
}

}  // namespace music
