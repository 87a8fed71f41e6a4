// What the game needs of the machine it runs on, and nothing more. Game
// code reaches the operating system only through these interfaces; the
// desktop and the headless platforms implement them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

enum class BoxKind { Ok, YesNo };
// The button that closed a message box: OK for an OK box, Yes or No for a
// Yes/No box.
enum class BoxAnswer { Ok, Yes, No };

// The two modal boxes. While one is open the platform keeps delivering the
// other timers' ticks (through Engine::runDueTicks), exactly as in play.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // OK boxes carry no title (the application's title is shown); Yes/No
    // boxes show a question icon and the caller's title.
    virtual BoxAnswer messageBox(const std::string& text, BoxKind kind,
                           const std::optional<std::string>& title) = 0;
    // Returns the typed text on OK, the empty text on Cancel or close.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
};

// Milliseconds since the program (or, on the desktop, the system) started.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t milliseconds() = 0;
};

// The multimedia commands the music controller sends: open a track (its
// file name in the music folder, "gr5.mid"), play the track opened, close
// it. Failures are silent.
struct OpenTrack {
    std::string file;
};
struct PlayTrack {};
struct CloseTrack {};
using MidiCommand = std::variant<OpenTrack, PlayTrack, CloseTrack>;

class MidiDevice {
public:
    virtual ~MidiDevice() = default;
    virtual void send(const MidiCommand& command) = 0;
};

// How a save went: whole and on the disk; not written, the old file as it
// was; or in place but not confirmed on the disk (the folder could not be
// flushed after the new file replaced the old one).
enum class SaveOutcome { Saved, NotSaved, SavedUnconfirmed };

// The two save files, by bare name ("コルメ.dat"). Writes replace the whole
// file atomically; a failed write leaves the old file as it was. A read
// gives nothing for a file that is missing, unreadable, not a plain file or
// far larger than any save.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    virtual SaveOutcome write(const std::string& name, const std::string& bytes) = 0;
};

// Uniform random numbers. The game reseeds the generator from its own clock
// (the time of the tick that asks), so a replay with the same seed draws
// the same numbers as the session it reproduces.
class RandomNumbers {
public:
    virtual ~RandomNumbers() = default;
    virtual void reseed(std::uint64_t seed) = 0;
    virtual double next() = 0;  // uniform, 0 <= r < 1
};

struct Platform {
    Dialogs& dialogs;
    Clock& clock;
    MidiDevice& midi;
    SaveFiles& saves;
    RandomNumbers& random;
};

}  // namespace engine
