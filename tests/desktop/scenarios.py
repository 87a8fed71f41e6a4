"""What the player does in each kind of desktop session. Every choice comes
from the session's random source, so a seed plays the same way again (as far
as the game's own clock-seeded draws allow: the player reacts to what it sees).

A scenario plays one or more sessions and returns them, in order; each is then
replayed and checked (check.py).
"""
import re
import time

from player import BoxPolicy, GameEnded, PlayError

# How often the player picks each shop button while it is shown. The quit
# button is left for the end of the session.
SHOP_BUTTONS = {
    "Command8": 5,    # ▼
    "Command4": 4,    # 営業開始
    "Command3": 2,    # 薬草仕入れ
    "Command2": 1.5,  # 聖水仕入れ
    "Command6": 1,    # 薬箱仕入れ
    "Command1": 1,    # 警備強化
    "toks": 0.7,      # 宣伝する
    "Command5": 0.7,  # 保存
}


def pause(rng, longest=0.6):
    """The player looks at the screen a moment while the timers tick."""
    time.sleep(rng.uniform(0, longest))


def maybe_trick(player, rng):
    """Sometimes a trick on the title screen first: a label click and its box."""
    if rng.random() < 0.5:
        player.click("F1", rng.choice(["c3", "kane"]))
        pause(rng)


def shop_turns(player, rng, turns):
    # The shop's first tick may change what is on view (the business-only
    # view of free mode): look once it has run.
    time.sleep(0.1)
    player.look("F2")
    for _ in range(turns):
        shown = [b for b in SHOP_BUTTONS if player.visible("F2", b)]
        if not shown:
            return
        player.click("F2", rng.choices(shown, [SHOP_BUTTONS[b] for b in shown])[0], may_miss=True)
        pause(rng)


def end_session(player, rng, quit_button):
    """Ends the session by the quit button or as a killed game."""
    if rng.random() < 0.5:
        player.click(*quit_button)
        player.wait_exit()
    else:
        player.stop()


def shop_story(ctx, name="session"):
    player = ctx.player(name)
    player.start()
    maybe_trick(player, ctx.rng)
    player.click("F1", "C01")  # START１
    shop_turns(player, ctx.rng, ctx.rng.randint(10, 14))
    end_session(player, ctx.rng, ("F2", "Command7"))
    return [player]


def shop_free(ctx):
    player = ctx.player()
    player.start()
    maybe_trick(player, ctx.rng)
    player.click("F1", "Command5")  # START２
    shop_turns(player, ctx.rng, ctx.rng.randint(9, 13))
    end_session(player, ctx.rng, ("F2", "Command7"))
    return [player]


class ScriptedBoxes(BoxPolicy):
    """Answers the Yes/No and input boxes from a list of (seconds held,
    answer); message boxes, and the others once the list is used up, at once."""

    def __init__(self, rng, answers):
        super().__init__(rng)
        self.answers = list(answers)

    def decide(self, kind):
        if kind == "ok" or not self.answers:
            return 0.3, None if kind != "yesno" else False
        return self.answers.pop(0)


def shop_free_five_days(ctx):
    """The plain session that first showed the fault: free mode, the herb
    box left open 3 s before 10, five business days, a save answered after 2 s."""
    boxes = ScriptedBoxes(ctx.rng, [(3.0, "10")])
    player = ctx.player(policy=boxes)
    player.start()
    player.click("F1", "Command5")  # START２
    player.click("F2", "Command3")  # 薬草仕入れ
    for _ in range(5):
        pause(ctx.rng)
        player.click("F2", "Command4")  # 営業開始: each day's thief box at once
    boxes.answers = [(2.0, True)]
    player.click("F2", "Command5")  # 保存
    pause(ctx.rng)
    player.stop()
    return [player]


def shop_killed(ctx):
    """Free mode with its boxes, killed mid-session as a crash would end it:
    the session the game kept replays to the last action before the kill."""
    player = ctx.player()
    player.start()
    maybe_trick(player, ctx.rng)
    player.click("F1", "Command5")  # START２
    shop_turns(player, ctx.rng, ctx.rng.randint(6, 9))
    player.kill()
    return [player]


def shop_load(ctx):
    """A game saved by one session and loaded by the next. The second is
    replayed in a folder of its own, so it has only its recording's files."""
    first = ctx.player(name="before", policy=BoxPolicy(ctx.rng, save_yes=1.0))
    first.start()
    first.click("F1", ctx.rng.choice(["C01", "Command5"]))  # START１ or START２
    shop_turns(first, ctx.rng, ctx.rng.randint(3, 6))
    first.click("F2", "Command5")  # 保存, answered yes
    first.stop()

    second = ctx.player(name="after")
    second.start()
    maybe_trick(second, ctx.rng)
    second.click("F1", "c02")  # LOAD
    shop_turns(second, ctx.rng, ctx.rng.randint(6, 9))
    end_session(second, ctx.rng, ("F2", "Command7"))
    return [first, second]


# --- the bonus game -------------------------------------------------------------

def bonus_step(player):
    return int(float(player.caption("F1", "tks")))


def obstacle_under_way(player):
    """('rock' or 'tree', its left) for the obstacle coming at the traveller."""
    kind = {"1": "iwa", "2": "kip"}.get(player.caption("F1", "mn"))
    if not kind:
        return None
    left = player.widget("F1", kind)["left"]
    return ("rock" if kind == "iwa" else "tree", left) if left <= 10000 else None


def travel(player, rng, until_step, misses, give_up=False, deadline_s=120):
    """Plays a leg: jumps over rocks and slashes trees as they come (an
    obstacle moves 500 twips a tick, so 5000 a second), letting `misses` of
    them crash at random, now and then pressing ▼ (which restarts the tick)
    or eating; or, giving up, letting every one crash. Returns when the bonus
    step reaches `until_step` or the game has ended."""
    deadline = time.monotonic() + deadline_s
    planned = {}  # bonus step -> clear it or let it crash
    while player.running():
        if time.monotonic() > deadline:
            raise RuntimeError(f"the leg did not reach step {until_step} in {deadline_s} s")
        try:
            player.look("F1")
        except GameEnded:
            return
        if not player.running() or bonus_step(player) >= until_step:
            return
        coming = obstacle_under_way(player)
        if coming is None:
            pause(rng, 0.3)
            continue
        kind, left = coming
        step = bonus_step(player)
        if step not in planned:
            gauge = player.widget("F1", "paw")["width"]
            planned[step] = give_up or (misses > 0 and gauge > 7000 and rng.random() < 0.3)
            misses -= planned[step]
        if planned[step]:
            if not give_up and rng.random() < 0.2:  # the wrong action, or a press of ▼
                player.click("F1", rng.choice(["Command2", "Command4", "Command1"]), may_miss=True)
            time.sleep(0.3)
            continue
        # Where the press should meet the obstacle: a jump or slash clears
        # it when pressed with the obstacle 4000 twips away or nearer.
        # The press lands about a tick after it is sent.
        target = rng.uniform(2000, 3500)
        if left - target > 2000:
            time.sleep((left - target - 1500) / 5000)
            continue
        time.sleep(max(0.0, (left - target) / 5000 - 0.1))
        player.click("F1", "Command2" if kind == "rock" else "Command4", may_miss=True)  # 跳ぶ or 斬る
        if player.visible("F1", "Command3") and rng.random() < 0.2:
            player.click("F1", "Command3", may_miss=True)  # 食す, whatever walks by
        time.sleep(0.5)


def bonus_chapter(ctx, name="session"):
    """START, the prologue, the first leg with its jumps and slashes, the
    first village, and the save prompt of the chapter start held open; then
    the second leg a little way, or until the traveller has crashed too often."""
    rng = ctx.rng
    player = ctx.player(name)
    player.start()
    maybe_trick(player, rng)
    player.click("F1", "C1")  # START
    while player.running() and bonus_step(player) < 6:
        pause(rng, 1.0)
        player.click("F1", "Command1")  # ▼ through the prologue
    travel(player, rng, until_step=20, misses=rng.randint(0, 3))
    while player.running() and bonus_step(player) < 30:
        pause(rng, 1.0)
        player.click("F1", "Command1")  # ▼ through the village to the chapter start and its save prompt
    ending = ["defeat", "quit", "kill"][ctx.seed % 3]  # each of three seeds in a row ends another way
    if ending == "defeat":
        # The tick opens the last box, held open 3 s: crash until the power
        # is gone. The box's time is recorded as the player held it.
        player.policy = ScriptedBoxes(rng, [])
        player.policy.decide = lambda kind: (3.0, None)
        player.click("F1", "Command2")
        travel(player, rng, until_step=10**6, misses=0, give_up=True)
        player.wait_exit()
        held = player.boxes[-1][2]
        answers = re.findall(r"^answer ok(?: after (\d+))?$", player.script.read_text(encoding="utf-8"), re.M)
        recorded = int(answers[-1] or 0) / 1000 if answers else None
        # The player sees the box a little after it opens, the more so on a
        # busy machine: it was open at least as long as the player held it.
        if recorded is None or not held - 0.3 <= recorded <= held + 2.0:
            raise PlayError(f"the defeat box was held {held:.1f} s and recorded as held {recorded} s")
        return [player]
    player.click("F1", rng.choice(["Command2", "Command4"]))  # travel on
    travel(player, rng, until_step=bonus_step(player) + rng.randint(1, 3), misses=1)
    end_session(player, rng, ("F1", "Command6"))
    return [player]


def english_by_locale(ctx):
    """A shop story session and a bonus session in an English locale with no
    --lang: each plays, records and replays in English."""
    ctx.locale = "en_US.UTF-8"
    return shop_story(ctx, "shop") + bonus_chapter(ctx, "bonus")


def title_trick(ctx):
    """A trick on the title screen and its box, then START１."""
    player = ctx.player()
    player.start()
    player.click("F1", "c3")
    pause(ctx.rng)
    player.click("F1", "C01")
    pause(ctx.rng, 1.0)
    player.stop()
    return [player]


SCENARIOS = {
    "title": title_trick,
    "shop-story": shop_story,
    "shop-free": shop_free,
    "shop-free-five-days": shop_free_five_days,
    "shop-load": shop_load,
    "shop-killed": shop_killed,
    "bonus-chapter": bonus_chapter,
    "english-by-locale": english_by_locale,
}
