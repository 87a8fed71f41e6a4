/*
 * Runs the game for the platforms: start, click, closeByPlayer and runDueTicks each run handler
 * code through dispatch. dispatch counts nested runs, turns ProgramEnded into the ended state, and
 * reports any other exception without stopping the game. Handlers are kept in behaviours_ at their
 * screen definition's place, and a tick's handler sits at its timer's widget place. A handler
 * replaced while a dispatch is running is parked until the outermost dispatch returns. Screens are
 * made on first use by screen(), which creates a screen and then runs its load. Open boxes raise
 * modalDepth_, so takesInput refuses the player's input while a box is up.
 */
#include "engine/engine.h"

#include <iostream>
#include <stdexcept>

#include "engine/same_name.h"

namespace engine {

Engine::Engine(Platform platform, std::vector<ScreenDefinition> definitions)
    : platform_(platform), timers_(platform.clock), screens_(std::move(definitions), timers_) {
    // Sizing ticks to each definition's widget count lets runDueTicks index a handler directly by
    // the timer's widget place.
    behaviours_.resize(screens_.definitions().size());
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        behaviours_[i].ticks.resize(screens_.definitions()[i].widgets.size());
}

Engine::~Engine() = default;

template <class F>
void Engine::dispatch(const char* eventName, std::string_view screenName, std::string_view widgetName, F&& event) {
    // Once the program has ended, no event runs at all.
    if (ended_) return;
    struct Running {
        Engine& engine;
        explicit Running(Engine& e) : engine(e) { ++engine.dispatching_; }
        ~Running() {
            // Only when the outermost dispatch returns is no handler left on the stack, so only
            // then can the parked handlers be destroyed.
            if (--engine.dispatching_ == 0) engine.replaced_.clear();
        }
    } running(*this);
    try {
        event();
    } catch (const ProgramEnded&) {
        // ProgramEnded comes from endProgram or throwIfEnded. It only stops this event, and every
        // later dispatch returns at once.
        ended_ = true;
    } catch (const std::exception& e) {
        // Any other failure is reported, and the game carries on with the next event.
        HandlerFailure failure{std::string(screenName), std::string(widgetName), eventName, e.what()};
        if (onHandlerFailed)
            onHandlerFailed(failure);
        else
            std::cerr << "norufen: " << failure.describe() << std::endl;
    }
}

// --- the platforms' entry points ----------------------------------------------

void Engine::start() {
    const std::string& first = screens_.definitions().front().name;
    // front() needs at least one definition. The startup screen is made through screen(), so its
    // load runs inside this dispatch.
    dispatch("load", first, "", [&] { screen(first); });
}

void Engine::click(std::string_view screenName, std::string_view widgetName) {
    // Each of these checks drops the click without a word: no input while a box is open, an
    // unknown or hidden screen or widget, or no handler bound.
    if (!takesInput()) return;
    const Screen* live = existing(screenName);
    if (!live || !live->visible()) return;
    const Widget* widget = live->find(widgetName);
    if (!widget || !widget->visible) return;
    const Handler* handler = clickHandler(screenName, widgetName);
    if (!handler) return;
    // The handler runs from a copy, so it keeps running from its own object even if it binds a new
    // click handler to this widget.
    Handler run = *handler;
    dispatch("click", screenName, widgetName, [&] { run(*this); });
}

void Engine::closeByPlayer(std::string_view name) {
    if (!takesInput() || !exists(name)) return;
    dispatch("close", name, "", [&] {
        const Behaviour* bound = behaviour(name);
        if (bound && bound->close) {
            Handler close = bound->close;
            close(*this);
        }
    });
    // The screen closes after its close handler has run, whether that handler returned, failed or
    // ended the program.
    screens_.close(name);
}

void Engine::runDueTicks(std::uint64_t now) {
    // Ticks keep being taken until none is due at now, or until one of them ends the program.
    while (!ended_) {
        const auto tick = timers_.takeDue(now);
        if (!tick) return;
        // A timer's screen exists for as long as the timer is scheduled; the
        // names are its definition's, which outlive it should the tick close it.
        const ScreenDefinition& owner = screens_.created(tick->id.screen)->definition();
        const Handler& run = behaviours_[screens_.placeOf(owner)].ticks[tick->id.widget];
        // A timer with no handler bound still has its tick finished.
        if (run) dispatch("tick", owner.name, owner.widgets[tick->id.widget].name, [&] { run(*this); });
        timers_.finish(*tick, now);  // the screen may have closed meanwhile
    }
}

// --- binding handlers -----------------------------------------------------------

Engine::Behaviour& Engine::bindingsOf(std::string_view screen) {
    const ScreenDefinition* definition = screens_.definition(screen);
    // This logic_error, thrown inside a handler, is caught and reported by dispatch.
    if (!definition) throw std::logic_error("no screen named " + std::string(screen) + " to bind a handler to");
    return behaviours_[screens_.placeOf(*definition)];
}

const Engine::Behaviour* Engine::behaviour(std::string_view screen) const {
    const ScreenDefinition* definition = screens_.definition(screen);
    return definition ? &behaviours_[screens_.placeOf(*definition)] : nullptr;
}

const Handler* Engine::clickHandler(std::string_view screen, std::string_view widget) const {
    const Behaviour* bound = behaviour(screen);
    if (!bound) return nullptr;
    auto it = bound->clicks.find(widget);
    return it == bound->clicks.end() ? nullptr : &it->second;
}

void Engine::bind(Handler& place, Handler handler) {
    // The old handler is parked only while some dispatch is running and the place actually held
    // one; otherwise it is destroyed right away.
    if (dispatching_ > 0 && place) replaced_.push_back(std::move(place));
    place = std::move(handler);
}

void Engine::onLoad(std::string_view screen, Handler handler) { bind(bindingsOf(screen).load, std::move(handler)); }
void Engine::onClose(std::string_view screen, Handler handler) { bind(bindingsOf(screen).close, std::move(handler)); }
void Engine::onClick(std::string_view screen, std::string_view widget, Handler handler) {
    // operator[] makes the entry, and the widget name is not checked against the definition.
    bind(bindingsOf(screen).clicks[std::string(widget)], std::move(handler));
}
void Engine::onTick(std::string_view screen, std::string_view timer, Handler handler) {
    Behaviour& bound = bindingsOf(screen);  // the screen is defined
    const ScreenDefinition& definition = *screens_.definition(screen);
    for (std::size_t place = 0; place < definition.widgets.size(); ++place)
        if (definition.widgets[place].kind == WidgetKind::Timer && definition.widgets[place].name == timer)
            return bind(bound.ticks[place], std::move(handler));
    throw std::logic_error("screen " + definition.name + " has no timer " + std::string(timer) + " to bind a handler to");
}

// --- what handlers use -----------------------------------------------------------

Screen& Engine::screen(std::string_view name) {
    throwIfEnded();
    const ScreenDefinition* def = screens_.definition(name);
    if (!def) throw std::logic_error("no screen named " + std::string(name));
    return screenAt(screens_.placeOf(*def));
}

Screen& Engine::screen(std::string_view name, std::size_t place) {
    const std::vector<ScreenDefinition>& definitions = screens_.definitions();
    // place is only a hint. If it is out of range or the name there differs (by sameName), the
    // screen is looked up by name instead.
    if (place >= definitions.size() || !sameName(definitions[place].name, name)) return screen(name);
    throwIfEnded();
    return screenAt(place);
}

Screen& Engine::screenAt(std::size_t place) {
    // A screen that is already live is returned as it is, without running its load again.
    if (Screen* live = screens_.atPlace(place)) return *live;
    // The screen exists before its load runs, so the load can touch it.
    screens_.create(screens_.definitions()[place]);
    if (const Handler& load = behaviours_[place].load) {
        Handler run = load;  // a copy: the load may bind handlers
        run(*this);
    }
    return *screens_.atPlace(place);
}

void Engine::throwIfEnded() const {
    if (ended_) throw ProgramEnded{};
}

void Engine::endProgram() {
    if (!ended_) {
        ended_ = true;
        // The platform's hook runs only on the first end; later calls only throw.
        if (endedHook_) endedHook_();
    }
    throw ProgramEnded{};
}

namespace {

// While a box is open the game takes no input; the count drops when the
// box closes, however its handler ends.
struct BoxOpen {
    explicit BoxOpen(int& depth) : depth(depth) { ++depth; }
    ~BoxOpen() { --depth; }
    BoxOpen(const BoxOpen&) = delete;
    BoxOpen& operator=(const BoxOpen&) = delete;
    int& depth;
};

}  // namespace

BoxAnswer Engine::openMessageBox(const std::string& text, BoxKind kind, const std::optional<std::string>& title) {
    throwIfEnded();
    // While open is alive, modalDepth_ stays above zero and takesInput is false, even if
    // messageBox throws.
    const BoxOpen open(modalDepth_);
    const BoxAnswer answer = platform_.dialogs.messageBox(text, kind, title);
    throwIfEnded();  // a tick ended the program while the box was open
    return answer;
}

std::string Engine::openInputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    throwIfEnded();
    const BoxOpen open(modalDepth_);
    const std::string answer = platform_.dialogs.inputBox(prompt, title, defaultText);
    throwIfEnded();
    return answer;
}

}  // namespace engine
