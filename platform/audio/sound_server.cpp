/*
 * Asks the PulseAudio client library, opened with dlopen, whether a sound server answers, without
 * linking the library. PulseLibrary resolves the needed functions on construction;
 * answeringSoundServer checks that they all exist, creates a main loop and a context, and lets ask
 * connect and turn the loop until the context is ready, fails or the patience runs out, then
 * disconnects and frees everything.
 */
#include "platform/audio/sound_server.h"

#include <dlfcn.h>
#include <pulse/context.h>
#include <pulse/mainloop.h>

namespace platform {
namespace {

// The few functions of the client library the question needs, looked up
// by name with the types its headers give them.
class PulseLibrary {
    // Declared first, so it is set before the function pointers below, whose initializers call
    // find.
    void* handle_ = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    template <typename Function>
    Function* find(const char* name) const {
        // With no library every lookup is null, which complete() then reports.
        return handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
    }

public:
    PulseLibrary() = default;
    ~PulseLibrary() {
        if (handle_) dlclose(handle_);
    }
    PulseLibrary(const PulseLibrary&) = delete;
    PulseLibrary& operator=(const PulseLibrary&) = delete;

    bool complete() const {
        return mainloop_new && mainloop_get_api && mainloop_prepare && mainloop_poll && mainloop_dispatch &&
               mainloop_free && context_new && context_connect && context_get_state && context_get_server &&
               context_disconnect && context_unref;
    }

    decltype(&pa_mainloop_new) mainloop_new = find<decltype(pa_mainloop_new)>("pa_mainloop_new");
    decltype(&pa_mainloop_get_api) mainloop_get_api = find<decltype(pa_mainloop_get_api)>("pa_mainloop_get_api");
    decltype(&pa_mainloop_prepare) mainloop_prepare = find<decltype(pa_mainloop_prepare)>("pa_mainloop_prepare");
    decltype(&pa_mainloop_poll) mainloop_poll = find<decltype(pa_mainloop_poll)>("pa_mainloop_poll");
    decltype(&pa_mainloop_dispatch) mainloop_dispatch = find<decltype(pa_mainloop_dispatch)>("pa_mainloop_dispatch");
    decltype(&pa_mainloop_free) mainloop_free = find<decltype(pa_mainloop_free)>("pa_mainloop_free");
    decltype(&pa_context_new) context_new = find<decltype(pa_context_new)>("pa_context_new");
    decltype(&pa_context_connect) context_connect = find<decltype(pa_context_connect)>("pa_context_connect");
    decltype(&pa_context_get_state) context_get_state = find<decltype(pa_context_get_state)>("pa_context_get_state");
    decltype(&pa_context_get_server) context_get_server =
        find<decltype(pa_context_get_server)>("pa_context_get_server");
    decltype(&pa_context_disconnect) context_disconnect =
        find<decltype(pa_context_disconnect)>("pa_context_disconnect");
    decltype(&pa_context_unref) context_unref = find<decltype(pa_context_unref)>("pa_context_unref");
};

// Connects and waits for the answer, the main loop turned by hand so that
// no thread of the library's own is started.
std::optional<std::string> ask(const PulseLibrary& pulse, pa_mainloop* loop, pa_context* context,
                               std::chrono::milliseconds patience) {
    // The connect flag forbids autospawn, so only an already running server can answer.
    if (pulse.context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const pa_context_state_t state = pulse.context_get_state(context);
        if (state == PA_CONTEXT_READY) {
            const char* server = pulse.context_get_server(context);
            // A ready context with no server name still counts as an answer, as an empty string.
            return std::string(server ? server : "");
        }
        // A failed or terminated context gives up at once instead of waiting out the patience.
        if (!PA_CONTEXT_IS_GOOD(state)) return std::nullopt;
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        if (pulse.mainloop_prepare(loop, static_cast<int>(left.count())) < 0 || pulse.mainloop_poll(loop) < 0 ||
            pulse.mainloop_dispatch(loop) < 0)
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> answeringSoundServer(std::chrono::milliseconds patience) {
    const PulseLibrary pulse;
    // A missing library or any missing function means no answer.
    if (!pulse.complete()) return std::nullopt;
    pa_mainloop* loop = pulse.mainloop_new();
    if (!loop) return std::nullopt;
    pa_context* context = pulse.context_new(pulse.mainloop_get_api(loop), "norufen");
    std::optional<std::string> server;
    if (context) {
        server = ask(pulse, loop, context, patience);
        // Disconnect and unref run whether or not the question succeeded, and before the loop they
        // use is freed.
        pulse.context_disconnect(context);
        pulse.context_unref(context);
    }
    pulse.mainloop_free(loop);
    return server;
}

}  // namespace platform
