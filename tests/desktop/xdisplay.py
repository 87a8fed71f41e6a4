"""A private X display for one desktop check, and the game's windows on it.

Xvfb picks a free display number itself (-displayfd), so checks running side
by side never collide. Every child started here dies with the check, however
the check ends: each asks the kernel for SIGTERM when its parent goes.
"""
import ctypes
import os
import select
import signal
import subprocess
import time

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def start_child(argv, **kwargs):
    """Starts a program that is terminated if this check dies."""
    return subprocess.Popen(argv, preexec_fn=_die_with_parent, **kwargs)


def stop_child(process, grace=5.0):
    """Ends a child politely, then for good; returns its exit status."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    return process.returncode


class DisplayError(RuntimeError):
    pass


class PrivateDisplay:
    """An Xvfb of its own; `with PrivateDisplay() as d:` sets DISPLAY for children."""

    def __init__(self, size="1280x1024x24", start_timeout=30.0):
        self.size = size
        self.start_timeout = start_timeout
        self.server = None
        self.name = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        try:
            self.server = start_child(
                ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", self.size, "-nolisten", "tcp"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        except OSError as error:
            raise DisplayError(f"cannot start Xvfb: {error}") from error
        finally:
            os.close(write_end)
        try:
            number = self._read_display_number(read_end)
        finally:
            os.close(read_end)
        self.name = f":{number}"
        self._await_clients()
        os.environ["DISPLAY"] = self.name
        return self

    def _await_clients(self, timeout=10.0):
        """Waits until a client can open the display: a server that was
        ending on the same number a moment ago may still hold its socket."""
        deadline = time.monotonic() + timeout
        while subprocess.run(["xdpyinfo", "-display", self.name], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if time.monotonic() > deadline:
                raise DisplayError(f"Xvfb took display {self.name} but no client can open it")
            time.sleep(0.1)

    def _read_display_number(self, fd):
        deadline = time.monotonic() + self.start_timeout
        text = b""
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0:
                raise DisplayError(f"Xvfb gave no display number within {self.start_timeout:.0f} s")
            ready, _, _ = select.select([fd], [], [], left)
            if not ready:
                continue
            chunk = os.read(fd, 64)
            if not chunk:
                stop_child(self.server, 1)
                why = self.server.stderr.read().decode(errors="replace").strip().splitlines()[-3:]
                raise DisplayError("Xvfb ended before its display was ready: " + " / ".join(why))
            text += chunk
        return int(text.strip())

    def __exit__(self, *_):
        if self.server:
            stop_child(self.server, 2)
            self.server.stderr.close()
        os.environ.pop("DISPLAY", None)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True).stdout


class Window:
    def __init__(self, wid, width, height, name):
        self.id, self.width, self.height, self.name = wid, width, height, name

    def __repr__(self):
        return f"window {self.id} {self.width}x{self.height} '{self.name}'"


class GameWindows:
    """The game's windows on view. Window ids are not reused while the game
    runs, so each window's size and title are asked once."""

    def __init__(self):
        self._known = {}

    def on_view(self):
        ids = xdotool("search", "--onlyvisible", "--class", "^norufen$").split()
        windows = []
        for wid in ids:
            if wid not in self._known:
                size = {}
                for line in xdotool("getwindowgeometry", "--shell", wid).splitlines():
                    key, _, value = line.partition("=")
                    size[key] = value
                if "WIDTH" not in size:
                    continue  # gone meanwhile
                name = xdotool("getwindowname", wid).rstrip("\n")
                self._known[wid] = Window(wid, int(size["WIDTH"]), int(size["HEIGHT"]), name)
            windows.append(self._known[wid])
        return windows
