#!/usr/bin/python3
# Reads the game's window through the AT-SPI tree, as a screen reader does:
# PLAY is there, both players' read-outs are named and carry their values,
# a typed name renames a player's read-outs, a key of player 1's keyboard
# cursor changes its BET, and PLAY's action spins and the result arrives as
# an event. Started by atspi_test.sh inside its own display and D-Bus session.
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = time.monotonic() + float(sys.argv[1] if len(sys.argv) > 1 else 60)
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def pump(seconds=0.05):
    end = time.monotonic() + seconds
    ctx = GLib.MainContext.default()
    while time.monotonic() < end:
        ctx.iteration(False)
        time.sleep(0.01)


def wait_for(find, what):
    while time.monotonic() < DEADLINE:
        pump()
        found = find()
        if found:
            return found
    check(False, what + " (timed out)")
    sys.exit(1)


def walk(node, depth=0):
    if node is None or depth > 20:
        return
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        yield from walk(child, depth + 1)


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower().startswith("tandora"):
            return app
    return None


def named(app, name):
    for node in walk(app):
        try:
            if node.name == name:
                return node
        except Exception:
            pass
    return None


def value_of(node):
    return node.queryValue().currentValue


app = wait_for(game_app, "the game on the accessibility bus")
play = wait_for(lambda: named(app, "PLAY"), "PLAY in the tree")
check(play.getRoleName() in ("push button", "button"), "PLAY is a button (%s)" % play.getRoleName())
for player in (1, 2):
    for caption, value in (("BET", 0), ("WIN", 0), ("BALANCE", 1000)):
        node = wait_for(lambda: named(app, "%s of Player %d" % (caption, player)), "%s of Player %d" % (caption, player))
        check(value_of(node) == value, "%s of Player %d reads %s (%s)" % (caption, player, value, value_of(node)))

# A name typed into player 1's box renames that player's read-outs.
box = wait_for(lambda: named(app, "Name of player 1"), "player 1's name box")
box.queryEditableText().setTextContents("Ann")
balance1 = wait_for(lambda: named(app, "BALANCE of Ann"), "the BALANCE read-out named after Ann")
check(value_of(balance1) == 1000, "Ann's BALANCE reads 1000")

# Player 1's keyboard cursor puts its chip down: E, from the X keyboard.
table = wait_for(lambda: named(app, "Table"), "the table")
spot = table.getChildAtIndex(0)
check(spot is not None and spot.name.startswith("straight"), "player 1's cursor spot: %r" % (spot and spot.name))
events = []
pyatspi.Registry.registerEventListener(lambda e: events.append((e.type, e.source.name if e.source else "")),
                                       "object:property-change:accessible-name", "object:property-change:accessible-value",
                                       "object:value-changed")
bet1 = named(app, "BET of Ann")
keycode = int(sys.argv[2]) if len(sys.argv) > 2 else 0
if keycode:
    pyatspi.Registry.generateKeyboardEvent(keycode, None, pyatspi.KEY_PRESSRELEASE)
    wait_for(lambda: value_of(bet1) == 1 or None, "Ann's BET after E")
    check(value_of(bet1) == 1, "Ann's BET reads 1 after E")
    wait_for(lambda: table.getChildAtIndex(0).name.endswith("on it") or None, "the spot under the cursor names its chip")
    said = table.getChildAtIndex(0).name
    check(any(t.startswith("object:property-change:accessible-name") and n == said for t, n in events),
          "the spot's new name arrives as an event: %r" % said)
    wait_for(lambda: any("value" in t and n == "BET of Ann" for t, n in events) or None, "BET's value event")
    check(any("value" in t and n == "BET of Ann" for t, n in events),
          "the BET read-out's new value arrives as an event")

# PLAY's action spins; the result arrives as a name change of the table's result.
readout = wait_for(lambda: named(app, "Result"), "the result read-out")
shown_before = value_of(readout)
first_spin = len(events)
play.queryAction().doAction(0)
result = wait_for(lambda: next((n for t, n in events if t.startswith("object:property-change:accessible-name")
                                 and "balance" in n), None), "the result as an event")
check("Ann" in result and "Player 2" in result, "the result names both players: %r" % result)
check(table.getChildAtIndex(3).name == result, "the table's result part holds it")
expected = int(result.split("Ann")[1].split("balance ")[1].split(";")[0])
check(value_of(balance1) == expected, "Ann's BALANCE reads %d as the result says (%s)" % (expected, value_of(balance1)))



def announced(since, before, how):
    # What a screen reader heard of the result since an index of the events:
    # the read-out's value (once for each kind of value event the bridge
    # sends) and the spoken result, once each.
    pump(1.0)
    heard = events[since:]
    kinds = {}
    for t, n in heard:
        if n == "Result" and "value" in t:
            kinds[t] = kinds.get(t, 0) + 1
    spoken = sum(1 for t, n in heard if t.startswith("object:property-change:accessible-name") and "balance" in n)
    check(spoken == 1, "%s: the result is said once (%d times)" % (how, spoken))
    if value_of(readout) != before:
        check(kinds and all(count == 1 for count in kinds.values()),
              "%s: the result read-out's value is sent once (%s)" % (how, kinds))
    else:
        check(not kinds, "%s: the same number again sends no value (%s)" % (how, kinds))


announced(first_spin, shown_before, "a spin run out")
# PLAY again during a spin finishes it at once: still one announcement.
shown_before = value_of(readout)
second_spin = len(events)
play.queryAction().doAction(0)
pump(0.05)
play.queryAction().doAction(0)
wait_for(lambda: next((n for t, n in events[second_spin:] if t.startswith("object:property-change:accessible-name")
                       and "balance" in n), None), "the second result as an event")
announced(second_spin, shown_before, "a spin finished early")

sys.exit(1 if failures else 0)
