#!/usr/bin/env python3
# A screen reader in small: finds Zorvik on the accessibility bus through AT-SPI and drives it as
# a blind user's tools would. Prints each step; exits 1 with the reason at the first failure.
#   atspi_client.py PID SCREENSHOT_DIR
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid = int(sys.argv[1])
shots = sys.argv[2]
events = []


def log(*args):
    print("[atspi]", *args, flush=True)


def fail(message):
    log("FAIL:", message)
    sys.exit(1)


def pump(seconds):
    """Lets events arrive for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, predicate, seconds=5.0):
    end = time.monotonic() + seconds
    while True:
        try:
            value = predicate()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > end:
            fail("timed out waiting for " + what)
        pump(0.05)


def on_event(event):
    name = ""
    try:
        name = event.source.get_name()
    except GLib.Error:
        pass
    events.append((event.type, event.detail1, str(event.any_data) if event.any_data is not None else "", name))


listener = Atspi.EventListener.new(on_event)
for kind in ("object:announcement", "object:state-changed:showing", "object:state-changed:checked",
             "object:state-changed:focused", "object:children-changed", "window:activate"):
    listener.register(kind)


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, out)
    return out


def find(root, role, name):
    for _, node in walk(root):
        if node.get_role() == role and node.get_name() == name:
            return node
    fail("no %s named %r in:\n%s" % (role.value_nick, name, describe(root)))


def describe(root):
    lines = []
    for depth, node in walk(root):
        value = ""
        if has(node, "Value"):
            value = " = " + repr(value_of(node))
        elif has(node, "Text"):
            value = " = " + repr(text(node))
        lines.append("  " * depth + "%s %r%s" % (node.get_role_name(), node.get_name(), value))
    return "\n".join(lines)


def states(node):
    return node.get_state_set()


def has(node, interface):
    return interface in node.get_interfaces()


# The interfaces' own functions: the object has several, some with the same method names.
def press(node):
    if not has(node, "Action") or Atspi.Action.get_n_actions(node) < 1:
        fail("%r has no action" % node.get_name())
    if not Atspi.Action.do_action(node, 0):
        fail("%r refused its action" % node.get_name())


def value_of(node):
    return Atspi.Value.get_text(node)


def text(node):
    return Atspi.Text.get_text(node, 0, -1)


def extents(node):
    return Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)


def crop_hash(x, y, w, h):
    """A hash of a part of the screen, to see the window change."""
    xwd = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    return subprocess.run(["convert", "xwd:-", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "rgb:-"],
                          input=xwd, capture_output=True, check=True).stdout


def pixel(x, y):
    xwd = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    return subprocess.run(["convert", "xwd:-", "-format", "%%[hex:p{%d,%d}]" % (x, y), "info:"], input=xwd,
                          capture_output=True, check=True).stdout.decode()[:6].upper()


# The program is found by the screen reader, though it started before assistive technology was on.
app = wait_for("Zorvik on the accessibility bus", application, 10)
log("application", app.get_name(), "toolkit", app.get_toolkit_name())
window = wait_for("the window", lambda: app.get_child_at_index(0))
if window.get_role() != Atspi.Role.FRAME or window.get_name() != "Zorvik":
    fail("the window is %s %r" % (window.get_role_name(), window.get_name()))
log("tree:\n" + describe(window))

box = extents(window)
if (box.x, box.y, box.width, box.height) != (189, 170, 117, 83):
    fail("the window's extents are %s" % ((box.x, box.y, box.width, box.height),))

tiles = [find(window, Atspi.Role.PUSH_BUTTON, "Таймер %d" % n) for n in range(1, 5)]
find(window, Atspi.Role.PUSH_BUTTON, "Закрыть")
find(window, Atspi.Role.TOGGLE_BUTTON, "Пауза")
find(window, Atspi.Role.NOTIFICATION, "")
settings = find(window, Atspi.Role.TOGGLE_BUTTON, "Настройки")
tile_box = extents(tiles[0])
if not (189 <= tile_box.x and tile_box.x + tile_box.width <= 189 + 117 and tile_box.width > 20):
    fail("tile 1's extents are %s" % ((tile_box.x, tile_box.y, tile_box.width, tile_box.height),))
stopped = value_of(tiles[0])
log("tile 1 stopped:", repr(stopped))

# A tile pressed counts down, in its value and on the screen, and its alarm is announced.
before = crop_hash(tile_box.x, tile_box.y, tile_box.width, tile_box.height)
press(tiles[0])
first = wait_for("tile 1 to start", lambda: value_of(tiles[0]) if value_of(tiles[0]) != stopped else None)
log("tile 1 running:", repr(first))
wait_for("the screen to show tile 1 running",
         lambda: crop_hash(tile_box.x, tile_box.y, tile_box.width, tile_box.height) != before)
shown = crop_hash(tile_box.x, tile_box.y, tile_box.width, tile_box.height)
second = wait_for("tile 1 to count", lambda: value_of(tiles[0]) if value_of(tiles[0]) not in (stopped, first) else None)
log("tile 1 later:", repr(second))
wait_for("the screen to count", lambda: crop_hash(tile_box.x, tile_box.y, tile_box.width, tile_box.height) != shown)
wait_for("the announcement of the alarm",
         lambda: any(e[0] == "object:announcement" and "Таймер 1" in e[2] for e in events), 10)
wait_for("the alert to show",
         lambda: any(e[0] == "object:state-changed:showing" and e[1] == 1 and "Таймер 1" in e[3] for e in events))
log("announced:", [e for e in events if e[0] == "object:announcement"])
wait_for("tile 1 orange on the screen", lambda: pixel(211, 192) == "FFAA55")
log("tile 1 run out:", repr(value_of(tiles[0])))

# The settings shown: boxes to type into and the switch.
press(settings)
wait_for("the settings to expand", lambda: states(settings).contains(Atspi.StateType.EXPANDED))
minutes = wait_for("the box Минуты", lambda: find(window, Atspi.Role.ENTRY, "Минуты"))
seconds = find(window, Atspi.Role.ENTRY, "Секунды")
beeper = find(window, Atspi.Role.CHECK_BOX, "Пищалка")
log("settings:\n" + describe(window))
if not minutes.get_state_set().contains(Atspi.StateType.EDITABLE):
    fail("the box Минуты is not editable")
if not Atspi.EditableText.set_text_contents(minutes, "7"):
    fail("the box Минуты refused its text")
wait_for("Минуты to read 7", lambda: text(minutes) == "7")
Atspi.EditableText.delete_text(seconds, 0, len(text(seconds)))
wait_for("Секунды to be empty", lambda: text(seconds) == "")
Atspi.EditableText.insert_text(seconds, 0, "30", 2)
wait_for("Секунды to read 30", lambda: text(seconds) == "30")
Atspi.Component.grab_focus(seconds)
wait_for("Секунды to have the focus", lambda: states(seconds).contains(Atspi.StateType.FOCUSED))
was = states(beeper).contains(Atspi.StateType.CHECKED)
press(beeper)
wait_for("the switch to change", lambda: states(beeper).contains(Atspi.StateType.CHECKED) != was)
log("switch checked:", not was)

# A client that keeps a box the settings took away finds it gone, and the program lives on.
press(settings)
wait_for("the settings to collapse", lambda: not states(settings).contains(Atspi.StateType.EXPANDED))
try:
    gone = minutes.get_state_set().contains(Atspi.StateType.DEFUNCT) or minutes.get_index_in_parent() < 0
except GLib.Error:
    gone = True
if not gone:
    fail("the hidden box Минуты still answers as alive")
if window.get_name() != "Zorvik":
    fail("the window no longer answers")

# The close button, pressed by the screen reader: the program saves and ends.
press(find(window, Atspi.Role.PUSH_BUTTON, "Закрыть"))
log("passed")
