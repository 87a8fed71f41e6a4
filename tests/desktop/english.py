"""What a desktop session played in English must show: no kana or kanji in
any caption the game dumped nor in any box title the player met, and a
recording that names its language after its seed, so that its replay and
its watch play in English too.
"""
import json
import re

# Kana, kanji and the Japanese marks (「」、。・ and the like), full and half width.
JAPANESE = re.compile(r"[\u3001-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff61-\uff9f]")
# A caption the game shows as it is in either language.
SHARED = re.compile(r"\s*(-?\d+(\.\d+)?|▼)?\s*")


def japanese_captions(dump_line):
    """(screen.widget, caption) of each caption in a dump that is Japanese."""
    found = []
    for screen, state in json.loads(dump_line)["screens"].items():
        for widget, w in state["widgets"].items():
            caption = w.get("caption", "")
            if not SHARED.fullmatch(caption) and JAPANESE.search(caption):
                found.append((f"{screen}.{widget}", caption))
    return found


def english_problems(session):
    """What shows that a session said to be in English was not."""
    problems = []
    seen = set()
    for n, line in enumerate(session.dump_file.read_text(encoding="utf-8").splitlines(), 1):
        for where, caption in japanese_captions(line):
            if where not in seen:
                seen.add(where)
                problems.append(f"dump {n}: {where} is in Japanese: {caption!r}")
    for title, _, _ in session.boxes:
        if JAPANESE.search(title):
            problems.append(f"a box is titled in Japanese: {title!r}")
    header = recording_header(session.script.read_text(encoding="utf-8"))
    seed = next((i for i, line in enumerate(header) if line.startswith("#seed ")), None)
    if seed is None or "#lang en" not in header[seed + 1:]:
        problems.append(f"the recording does not name English after its seed: {header_summary(header)}")
    return problems


def recording_header(recording):
    """The recording's header lines, those before its first action."""
    header = []
    for line in recording.splitlines():
        if not line.startswith("#"):
            break
        header.append(line)
    return header


def header_summary(header):
    """The header lines with each save file's bytes left out."""
    return [line if not line.startswith("#file ") else line.split(" ", 2)[0] + " " + line.split(" ", 2)[1]
            for line in header]
