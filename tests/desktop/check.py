#!/usr/bin/python3
"""Plays the desktop game under a private Xvfb as a scenario says, once per
seed, and checks that the replay of each recorded session gives the dumps the
desktop wrote, dump for dump, and leaves the same save files; with
--watch-speed, that watching the recording in the game's windows does too.
The session the game kept is the recording, to the byte; of a killed game,
it is the kept session that is replayed.

    check.py --program BUILD/norufen --source SOURCE_DIR --scenario NAME --seeds 1,2,3 [--watch-speed 20]

A failure names the seed, keeps the session's folder (recording, dumps, the
replay's output) and shows the first dump that differs.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from player import Inventory, Player, BoxPolicy, PlayError  # noqa: E402
from english import english_problems  # noqa: E402
from scenarios import SCENARIOS  # noqa: E402
from xdisplay import DisplayError, PrivateDisplay  # noqa: E402


class Context:
    """What a scenario needs to play its sessions."""

    def __init__(self, program, inventory, folder, rng, seed):
        self.program, self.inventory, self.folder, self.rng, self.seed = program, inventory, Path(folder), rng, seed
        self.save_dir = self.folder / "saves"  # shared by the sessions of a run, as a player's would be
        self.sessions = []
        self.locale = None  # a scenario that plays in its locale's language names the locale

    def player(self, name="session", policy=None):
        p = Player(self.program, self.inventory, self.folder, self.save_dir,
                   policy or BoxPolicy(self.rng), log=print, name=name, locale=self.locale)
        self.sessions.append(p)
        return p


def replay_script(recording):
    """The recording with a dump after each click or close and one at the end,
    where the desktop wrote its dumps."""
    out = []
    for line in recording.splitlines():
        out.append(line)
        if line.startswith(("click ", "close ")):
            out.append("dump")
    out.append("dump")
    return "\n".join(out) + "\n"


def save_files(folder):
    folder = Path(folder)
    if not folder.is_dir():
        return {}
    return {p.name: p.read_bytes() for p in sorted(folder.iterdir()) if p.is_file()}


def describe_difference(desktop, replay):
    """The widgets whose state differs between two dump lines."""
    a, b = json.loads(desktop), json.loads(replay)
    lines = []
    if a.get("t") != b.get("t"):
        lines.append(f"    time: desktop {a.get('t')}, replay {b.get('t')}")
    for screen in sorted(set(a["screens"]) | set(b["screens"])):
        sa, sb = a["screens"].get(screen), b["screens"].get(screen)
        if sa is None or sb is None:
            lines.append(f"    {screen}: {'missing on the desktop' if sa is None else 'missing in the replay'}")
            continue
        for key in ("visible", "back"):
            if sa[key] != sb[key]:
                lines.append(f"    {screen} {key}: desktop {sa[key]!r}, replay {sb[key]!r}")
        for widget, wa in sa["widgets"].items():
            wb = sb["widgets"].get(widget, {})
            for key in wa:
                if wa[key] != wb.get(key):
                    lines.append(f"    {screen}.{widget}.{key}: desktop {wa[key]!r}, replay {wb.get(key)!r}")
    return lines[:25] + ([f"    ... and {len(lines) - 25} more"] if len(lines) > 25 else [])


def compare_dumps(desktop, other, actions, who):
    """What differs between the desktop's dumps and another run's."""
    for i, line in enumerate(desktop):
        if i >= len(other):
            return [f"the {who} gave {len(other)} dumps, the desktop {len(desktop)}"]
        if line != other[i]:
            return [f"dump {i + 1} of {len(desktop)} differs in the {who} (after action {min(i + 1, actions)} "
                    f"of the recording):"] + describe_difference(line, other[i])
    if len(other) > len(desktop):
        return [f"the {who} gave {len(other)} dumps, the desktop {len(desktop)}"]
    return []


def kept_session(session):
    """The one session the game kept, or what is wrong with the keeping."""
    kept = session.kept_sessions()
    if len(kept) != 1:
        return None, [f"the game kept {len(kept)} sessions, not 1: {[p.name for p in kept]}"]
    if kept[0].read_bytes() != session.script.read_bytes():
        return None, [f"the kept session {kept[0].name} is not the recording"]
    return kept[0], []


def check_session(program, session, replay_dir, watch_speed=None, timeout=120):
    """Replays a recorded session in a folder of its own, and watches it
    when asked; returns what went wrong and the number of dumps."""
    kept, problems = kept_session(session)
    if problems:
        return problems, 0
    recording = (kept if session.killed else session.script).read_text(encoding="utf-8")
    script = session.folder / f"{session.script.stem}.replay.txt"
    script.write_text(replay_script(recording), encoding="utf-8")
    replay_dir.mkdir(parents=True, exist_ok=True)
    try:
        result = subprocess.run([program, "--replay", str(script), "--save-dir", str(replay_dir)],
                                capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return [f"the replay of {session.script.name} did not end within {timeout} s"], 0
    (session.folder / f"{session.script.stem}.replay.out").write_bytes(result.stdout)
    if result.returncode != 0:
        problems.append(f"the replay of {session.script.name} ended with status {result.returncode}: "
                        + result.stderr.decode(errors="replace").strip())
    desktop = session.dump_file.read_text(encoding="utf-8").splitlines()
    replayed = [line for line in result.stdout.decode("utf-8", errors="replace").splitlines()
                if '"event":"dump"' in line]
    if session.killed:
        replayed = replayed[:-1]  # a killed game wrote no dump at its end
    actions = sum(1 for line in recording.splitlines() if line.startswith(("click ", "close ")))
    # A dump after each action but one that ended the game, and one at the
    # end unless the game ended.
    if len(desktop) < actions - 1:
        problems.append(f"the desktop wrote {len(desktop)} dumps for {actions} actions")
    problems += compare_dumps(desktop, replayed, actions, "replay")
    if watch_speed and not problems:
        problems += check_watch(program, session, kept, desktop, actions, watch_speed, timeout)
    return problems, len(desktop)


def check_watch(program, session, recording, desktop, actions, speed, timeout):
    """Watches the recording in the game's windows, sped up, writing its dumps."""
    watched = session.folder / f"{session.script.stem}.watch.json"
    try:
        result = subprocess.run([program, "--watch", str(recording), "--speed", str(speed), "--mute",
                                 "--record-dumps", str(watched)], capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return [f"watching {session.script.name} did not end within {timeout} s"]
    problems = []
    if result.returncode != 0:
        problems.append(f"watching {session.script.name} ended with status {result.returncode}: "
                        + result.stderr.decode(errors="replace").strip())
    lines = watched.read_text(encoding="utf-8").splitlines() if watched.exists() else []
    if session.killed:
        lines = lines[:-1]
    return problems + compare_dumps(desktop, lines, actions, f"watch at speed {speed}")


def play_and_check(args, context):
    """Plays the scenario's sessions, then replays (and watches) each."""
    problems = []
    started = time.monotonic()
    try:
        try:
            sessions = SCENARIOS[args.scenario](context)
        finally:
            for session in context.sessions:
                session.stop()
    except PlayError as error:
        problems.append(f"the player could not go on: {error}")
        sessions = [s for s in context.sessions if s.script.exists()]
    played = time.monotonic() - started

    # Each session is replayed in a fresh folder: whatever save files it
    # started with must come from its recording.
    desktop_saves = save_files(context.save_dir)
    for n, session in enumerate(sessions):
        replay_dir = context.folder / f"replay-saves-{session.script.stem}"
        session_problems, dumps = check_session(args.program, session, replay_dir, args.watch_speed)
        if session.locale and session.locale.startswith("en"):
            session_problems += english_problems(session)
        if not session_problems and n == len(sessions) - 1 and save_files(replay_dir) != desktop_saves:
            session_problems.append(f"the save files differ: desktop {desktop_saves}, "
                                    f"replay {save_files(replay_dir)}")
        problems += [f"{session.script.name}: {p}" for p in session_problems]
        if not session_problems:
            watched = f", and so does watching it at speed {args.watch_speed}" if args.watch_speed else ""
            print(f"  {session.script.name}: the replay gives the desktop's {dumps} dumps{watched}", flush=True)
    return problems, sessions, played


def run_seed(args, inventory, seed):
    rng = random.Random(f"{args.scenario}/{seed}")
    folder = Path(tempfile.mkdtemp(prefix=f"norufen-{args.scenario}-{seed}-"))
    print(f"=== {args.scenario}, seed {seed} ({folder})", flush=True)
    context = Context(args.program, inventory, folder, rng, seed)
    runtime = folder / "runtime"  # Qt's per-user runtime folder, private to this run
    runtime.mkdir(mode=0o700)
    os.environ["XDG_RUNTIME_DIR"] = str(runtime)
    os.environ["XDG_STATE_HOME"] = str(folder / "state")  # never the real home's kept sessions
    try:
        with PrivateDisplay():
            problems, sessions, played = play_and_check(args, context)
    except DisplayError:
        shutil.rmtree(folder, ignore_errors=True)
        raise

    print(f"  played in {played:.1f} s", flush=True)
    if problems:
        print(f"FAILED: {args.scenario}, seed {seed}; kept {folder}", file=sys.stderr)
        for p in problems:
            print("  " + p, file=sys.stderr)
        for session in sessions:
            print(f"--- {session.script.name}:", file=sys.stderr)
            print(session.script.read_text(encoding="utf-8"), file=sys.stderr)
            errors = session.errors.read_text(encoding="utf-8", errors="replace").strip()
            if errors:
                print(f"--- the game's errors: {errors}", file=sys.stderr)
        return False
    if not args.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--source", required=True, help="the game's source folder (for the screen inventories)")
    parser.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    parser.add_argument("--seeds", default="1", help="comma-separated seeds")
    parser.add_argument("--watch-speed", type=int, help="also watch each recording this many times faster")
    parser.add_argument("--keep", action="store_true", help="keep each session's folder, passed or not")
    args = parser.parse_args()

    # A stop from outside (ctest's timeout) still cleans up the display and the game.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    inventory = Inventory(args.source)
    passed = True
    try:
        for seed in [int(s) for s in args.seeds.split(",")]:
            passed = run_seed(args, inventory, seed) and passed
    except DisplayError as error:
        print(f"FAILED: no display for the desktop check: {error}", file=sys.stderr)
        return 1
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
