"""A player at the real desktop game: clicks widgets with xdotool where the
screen inventories put them, and answers the boxes that open, holding each
open for a while first.

The game runs with --record and --record-dumps; after each action it writes
the screens' state as a line, which is how the player knows that its click
was taken and what is on view now. It keeps its session too, in a state
folder of the player's own (never the real home's).
"""
import json
import os
import re
import signal
import subprocess
import time
from pathlib import Path

from xdisplay import GameWindows, start_child, stop_child, xdotool

TWIPS_PER_PIXEL = 15


class PlayError(RuntimeError):
    pass


class GameEnded(PlayError):
    """The game ended while the player was about to act."""


class Inventory:
    """Where the screens' buttons and labels are as created, and how large the
    screens' windows are, read from the screen inventories of the game's
    source."""

    _screen = re.compile(r's\.name\s*=\s*"(\w+)"')
    _client = re.compile(r's\.client\s*=\s*\{\s*-?\d+,\s*-?\d+,\s*(\d+),\s*(\d+)\s*\}')
    # A caption is a literal or a text of the catalogue.
    _widget = re.compile(r'(?:button|label)\("(\w+)",\s*(?:"[^"]*"|wordsCopy\(text::\w+\)),'
                         r'\s*\{\s*(-?\d+),\s*(-?\d+),\s*(\d+),\s*(\d+)\s*\}')

    def __init__(self, source_dir):
        self.buttons = {}
        self.labels = {}
        self.window_sizes = {}
        for path in sorted(Path(source_dir, "content").glob("inventory_*.cpp")):
            text = path.read_text(encoding="utf-8")
            # One screen a file; the music screen's file also lists the others.
            names = self._screen.findall(text)
            clients = self._client.findall(text)
            if len(names) != 1 or len(clients) != 1:
                continue
            screen = names[0]
            width, height = (int(v) // TWIPS_PER_PIXEL for v in clients[0])
            self.window_sizes[screen] = (width, height)
            for match in self._widget.finditer(text):
                kind = self.buttons if match.group(0).startswith("button") else self.labels
                kind[(screen, match.group(1))] = tuple(map(int, match.groups()[1:]))
        if not {"F1", "F2"} <= self.window_sizes.keys():
            raise PlayError(f"no screen inventories found under {source_dir}/content")


def centre(rect):
    left, top, width, height = rect
    return (left + width // 2) // TWIPS_PER_PIXEL, (top + height // 2) // TWIPS_PER_PIXEL


class BoxPolicy:
    """How the player answers boxes: each is held open 0 to 3 s at random;
    typed answers are numbers or junk, now and then Cancel."""

    numbers = ["1", "5", "12", "30", "47", "80", "100", "150", "0"]
    junk = ["", "abc", "１２", "薬草", "12abc", "-3", "2.5", " 7 ", "é", "1e2", "ｘ"]

    def __init__(self, rng, save_yes=0.7, cancel=0.1, junk=0.3, longest_hold=3.0):
        self.rng = rng
        self.save_yes, self.cancel, self.junk_share, self.longest_hold = save_yes, cancel, junk, longest_hold

    def decide(self, kind):
        """(seconds to hold the box open, answer) for a box of kind "ok",
        "yesno" (answer: True for Yes) or "input" (answer: the text, or None
        for Cancel)."""
        hold = self.rng.uniform(0, self.longest_hold)
        if kind == "yesno":
            return hold, self.rng.random() < self.save_yes
        if kind == "input":
            if self.rng.random() < self.cancel:
                return hold, None
            pool = self.junk if self.rng.random() < self.junk_share else self.numbers
            return hold, self.rng.choice(pool)
        return hold, None


class Player:
    def __init__(self, program, inventory, folder, save_dir, policy, log=print, name="session", locale=None):
        self.program, self.inventory, self.policy, self.log = program, inventory, policy, log
        self.locale = locale  # None: in Japanese by --lang ja; else no --lang, the language this locale asks for
        self.folder = Path(folder)
        self.save_dir = Path(save_dir)
        self.script = self.folder / f"{name}.txt"
        self.dump_file = self.folder / f"{name}.dumps.json"
        self.errors = self.folder / f"{name}.errors"
        self.state_home = self.folder / f"{name}.state"  # XDG_STATE_HOME: where the game keeps its sessions
        self.killed = False
        self.windows = GameWindows()
        self.game = None
        self.state = None     # the last dump the desktop wrote, parsed
        self._dumps_seen = 0
        self._dump_offset = 0
        self._partial = b""
        self.boxes = []       # (title, answer, seconds held) of every box answered
        self._screen_windows = {}

    # --- the game process -------------------------------------------------

    def start(self, settle=0.5, attempts=3):
        """Starts the game and waits for its title window. An Xvfb without
        -noreset resets when its last client leaves, and a client that comes
        just then is refused: our displays run with -noreset, and should the
        game still fail to open its display, it is started again, at most
        twice, before anything is recorded (and the log says so)."""
        self.save_dir.mkdir(parents=True, exist_ok=True)
        for attempt in range(attempts):
            with open(self.errors, "wb") as errors:
                self.game = start_child([self.program, *self._language_args(), "--mute",
                                         "--save-dir", str(self.save_dir),
                                         "--record", str(self.script), "--record-dumps", str(self.dump_file)],
                                        stdout=subprocess.DEVNULL, stderr=errors, env=self._environment())
            try:
                self.screen_window("F1", timeout=30)
                break
            except GameEnded:
                why = self.errors.read_text(errors="replace").strip()
                if not any(words in why for words in self.NO_WINDOW) or attempt + 1 == attempts:
                    raise PlayError(f"the game ended at start with status {self.game.returncode}: {why}")
                self.log(f"  (the game could not open the display, starting it again: {why})")
                time.sleep(0.5)
        time.sleep(settle)

    # What the game says, in either language, when it cannot open its window.
    NO_WINDOW = ("にゲームのウィンドウを開けません", "cannot open the game's window")
    LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")

    def _language_args(self):
        # In Japanese whatever the machine's locale, unless a locale is the point.
        return [] if self.locale else ["--lang", "ja"]

    def _environment(self):
        env = dict(os.environ, XDG_STATE_HOME=str(self.state_home))
        if self.locale:
            for name in self.LOCALE_VARIABLES:
                env.pop(name, None)
            env["LANG"] = self.locale
        return env

    def running(self):
        return self.game is not None and self.game.poll() is None

    def stop(self):
        """Ends the session as a player's kill would; returns the exit status."""
        return stop_child(self.game) if self.game else None

    def kill(self):
        """Ends the session as a crash would: no chance to write anything more."""
        self.killed = True
        self.game.send_signal(signal.SIGKILL)
        return self.game.wait()

    def kept_sessions(self):
        """The sessions the game kept, oldest first."""
        folder = self.state_home / "norufen" / "sessions"
        return sorted(folder.iterdir()) if folder.is_dir() else []

    def wait_exit(self, timeout=10):
        try:
            return self.game.wait(timeout)
        except subprocess.TimeoutExpired:
            raise PlayError(f"the game did not end within {timeout} s")

    # --- what is on view --------------------------------------------------

    def _read_dumps(self):
        """Counts the dumps written so far, keeping the last one as the state."""
        try:
            with open(self.dump_file, "rb") as f:
                f.seek(self._dump_offset)
                self._partial += f.read()
                self._dump_offset = f.tell()
        except FileNotFoundError:
            return 0
        *lines, self._partial = self._partial.split(b"\n")  # the last piece is still being written
        if lines:
            self.state = json.loads(lines[-1])
            self._dumps_seen += len(lines)
        return self._dumps_seen

    def visible(self, screen, widget):
        if self.state is None:
            return None
        s = self.state["screens"].get(screen)
        return bool(s and s["visible"] and s["widgets"][widget]["visible"])

    def caption(self, screen, widget):
        return self.state["screens"][screen]["widgets"][widget]["caption"]

    def widget(self, screen, widget):
        return self.state["screens"][screen]["widgets"][widget]

    def _is_screen(self, window):
        return (window.width, window.height) in self.inventory.window_sizes.values()

    def screen_window(self, screen, timeout=10):
        size = self.inventory.window_sizes[screen]
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for w in self.windows.on_view():
                if (w.width, w.height) == size:
                    return w
            if self.game is not None and not self.running():
                raise GameEnded(f"the game ended; {screen} is gone")
            time.sleep(0.05)
        raise PlayError(f"the window of {screen} is not on view")

    def open_box(self):
        for w in self.windows.on_view():
            if not self._is_screen(w):
                return w
        return None

    # --- acting ---------------------------------------------------------------

    # Widgets without a click handler, always on view while their screen is:
    # clicking one changes nothing, but the game takes the click and writes
    # its state.
    LOOK = {"F1": "sr", "F2": "Label4"}

    def click(self, screen, widget, may_miss=False):
        """Clicks a widget: a button where the inventory puts it, a label or
        picture where the last dump shows it (a label where it was created,
        before the first dump). Waits until the game has taken the click (its
        dump is written), answering the boxes it opens. A widget that a tick
        has hidden since the last dump may miss the click: with `may_miss`
        that is no error, and the player looks again."""
        if (screen, widget) in self.inventory.buttons:
            x, y = centre(self.inventory.buttons[(screen, widget)])
        elif self.state is not None:
            w = self.widget(screen, widget)
            x, y = centre((w["left"], w["top"], w["width"], w["height"]))
        else:
            x, y = centre(self.inventory.labels[(screen, widget)])
        if screen not in self._screen_windows:
            self._screen_windows[screen] = self.screen_window(screen)
        window = self._screen_windows[screen]
        before = self._read_dumps()
        self.log(f"  click {screen}.{widget}")
        xdotool("mousemove", "--window", window.id, x, y, "click", "1")
        if self.await_action(before, f"{screen}.{widget}", missed_after=2 if may_miss else None):
            return True
        self.log(f"  (missed: {screen}.{widget} went away)")
        self.look(screen)
        return False

    def look(self, screen):
        self.click(screen, self.LOOK[screen])

    def await_action(self, before, what, timeout=20, missed_after=None):
        """Waits for the dump of an action, answering boxes meanwhile; False
        when nothing was taken within `missed_after` seconds and no box opened."""
        start = time.monotonic()
        deadline = start + timeout
        while self._read_dumps() <= before:
            if not self.running():
                return True
            box = self.open_box()
            if box:
                self.answer(box)
                deadline = time.monotonic() + timeout
                missed_after = None
            elif missed_after is not None and time.monotonic() - start > missed_after:
                return False
            elif time.monotonic() > deadline:
                raise PlayError(f"the click on {what} was not taken within {timeout} s")
            else:
                time.sleep(0.03)
        time.sleep(0.06)  # the windows catch up with the model on the next heartbeat
        return True

    def answer(self, box):
        """Holds the box open for a while, then answers it as the policy says."""
        opened = time.monotonic()
        kind = self.box_kind(box.name)
        hold, answer = self.policy.decide(kind)
        typed = answer if kind == "input" else None
        if kind == "input":
            keys, what = ("Escape", "cancel") if answer is None else ("Return", f"typed {answer!r}")
        elif kind == "yesno":
            keys, what = ("Return", "yes") if answer else ("Escape", "no")
        else:
            keys, what = "Return", "ok"
        for attempt in range(3):
            xdotool("windowfocus", "--sync", box.id)
            time.sleep(0.1)
            if typed:
                xdotool("key", "ctrl+a")
                xdotool("type", "--delay", "40", "--", typed)
            rest = hold - (time.monotonic() - opened)
            if attempt == 0 and rest > 0:
                time.sleep(rest)
            xdotool("key", keys)
            if self._closed(box):
                held = time.monotonic() - opened
                self.log(f"  box '{box.name}' held {held:.1f} s, {what}")
                self.boxes.append((box.name, what, held))
                return
        raise PlayError(f"the box '{box.name}' did not close")

    # The titles of the input and the Yes/No boxes, in Japanese and in English.
    INPUT_TITLES = ("仕入れ", "Order")
    YES_NO_TITLES = ("保存", "Save")

    def box_kind(self, title):
        if any(t in title for t in self.INPUT_TITLES):
            return "input"
        return "yesno" if any(t in title for t in self.YES_NO_TITLES) else "ok"

    def _closed(self, box, timeout=3.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.running() or box.id not in {w.id for w in self.windows.on_view()}:
                return True
            time.sleep(0.03)
        return False

    def dumps_written(self):
        self._read_dumps()
        return self._dumps_seen
