#!/usr/bin/python3
"""The program as a screen reader meets it: started with accessibility on, read over AT-SPI and
driven by synthesised keys only. Every showing control of the main window and of each window it
opens must have a role and a name and be reached by Tab; the design is there as text, and a
refused answer, a change of view and a guide step are raised as notifications.

Run by atspi_test.sh inside a private X server, window manager and session bus."""

import os
import sys
import time
import subprocess

import pyatspi
from gi.repository import GLib

TAB, RETURN, ESCAPE, SPACE, DOWN, RIGHT = 0xFF09, 0xFF0D, 0xFF1B, 0x20, 0xFF54, 0xFF53
F1, F5, F6, F7, F10 = 0xFFBE, 0xFFC2, 0xFFC3, 0xFFC4, 0xFFC7
CONTROL, SHIFT = 37, 50  # keycodes of the left Control and Shift keys

STARTUP_SUMMARY = (
    "Diamond rug. Width 30 inches. Length 60 inches. 4 picks per inch. Ratio of first repeat "
    "to width 1.97. Segment sizes 25, 35, 25, 15 percent; colours 46 blue, 39 lime green, "
    "6 red, 9 yellow. Width of unwoven weft 1. 122 repeats.")
REFUSAL = "Non-numeric characters not allowed (but decimals are OK)"

# Roles that are things to use: each must say what it is.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LIST,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_IMAGE,
}
# Controls that must take the focus, so that Tab reaches them (items and cells are reached by
# the arrows within their list or table, menu items by F10 and the context menu's keys).
FOCUS_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_PAGE_TAB,
}
# Roles that say nothing of what a focusable thing is.
NO_ROLES = {pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_FILLER,
            pyatspi.ROLE_PANEL}

failures = []
notifications = []
last_focus = [None]  # what the reader was last told has the focus


def fail(what):
    failures.append(what)
    print("FAIL:", what, flush=True)


def key(sym, modifiers=()):
    for m in modifiers:
        pyatspi.Registry.generateKeyboardEvent(m, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)
    for m in reversed(modifiers):
        pyatspi.Registry.generateKeyboardEvent(m, None, pyatspi.KEY_RELEASE)
    time.sleep(0.15)


def typed(text):
    for ch in text:
        key(ord(ch))


def wait_for(predicate, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        try:
            value = predicate()
        except Exception:  # a node went away mid-walk
            value = None
        if value:
            return value
        time.sleep(0.1)
    return None


def pump(seconds=0.3):
    """Lets the listeners hear what was sent."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def states(o):
    return o.getState()


def walk(o, path=()):
    """Every showing node below o with its index path."""
    yield o, path
    for i in range(o.childCount):
        c = o.getChildAtIndex(i)
        if c is not None and states(c).contains(pyatspi.STATE_SHOWING):
            yield from walk(c, path + (i,))


def label(o):
    return "%s %r" % (o.getRoleName(), o.name)


def focusables(window):
    """The Tab stops: focusable nodes, without the cells and items of a focusable table or list
    (the arrows move among those)."""
    found = {}
    for o, path in walk(window):
        if not (states(o).contains(pyatspi.STATE_FOCUSABLE) and
                states(o).contains(pyatspi.STATE_SENSITIVE)):
            continue
        if any(path[:n] in found for n in range(1, len(path))) and path:
            continue
        found[path] = o
    return found


def path_in(o, window):
    """o's index path below window, or None when it is not inside it."""
    path = []
    while o is not None:
        if o == window:
            return tuple(reversed(path))
        path.append(o.getIndexInParent())
        o = o.parent
    return None


def focused_path(window):
    """Where the focus is, as the reader hears of it."""
    pump(0.1)
    if last_focus[0] is not None:
        try:
            path = path_in(last_focus[0], window)
        except Exception:
            path = None
        if path is not None:
            return path
    for o, path in walk(window):
        if states(o).contains(pyatspi.STATE_FOCUSED):
            return path
    return None


def check_names_and_roles(window, where):
    for o, _ in walk(window):
        role = o.getRole()
        focusable = states(o).contains(pyatspi.STATE_FOCUSABLE)
        if role in (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN):
            fail("%s: %s has no role" % (where, label(o)))
        if focusable and role in NO_ROLES:
            fail("%s: focusable %s has no role that says what it is" % (where, label(o)))
        if (focusable or role in CONTROL_ROLES) and not o.name.strip():
            fail("%s: %s has no name" % (where, label(o)))
        if role in FOCUS_ROLES and not focusable and \
                states(o).contains(pyatspi.STATE_SENSITIVE):
            fail("%s: %s never takes the focus" % (where, label(o)))


def check_tab_reach(window, where):
    want = focusables(window)
    if not want:
        fail("%s: nothing takes the focus" % where)
        return
    reached = set()
    for _ in range(2 * len(want) + 2):
        path = focused_path(window)
        if path is not None:
            reached.add(path)
        key(TAB)
    for path, o in want.items():
        if path not in reached:
            fail("%s: Tab never reaches %s" % (where, label(o)))


def check_window(window, where):
    check_names_and_roles(window, where)
    check_tab_reach(window, where)


def find_app(name):
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == name:
                return a
        return None
    return wait_for(look, 30)


def top_window(app, title):
    def look():
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name.strip() == title and \
                    states(w).contains(pyatspi.STATE_SHOWING):
                return w
        return None
    return wait_for(look)


def find(window, role, name):
    for o, _ in walk(window):
        if o.getRole() == role and o.name == name:
            return o
    return None


def heard(needle, timeout=5.0):
    return wait_for(lambda: (pump(0.1), any(needle in n for n in notifications))[1], timeout)


def on_focus(event):
    if event.detail1 == 1:
        last_focus[0] = event.source


def on_showing(event):
    if event.detail1 == 1 and event.source is not None and \
            event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        notifications.append(event.source.name)


def open_from_context_menu(command):
    """Shift+F10, then Down until the reader hears the command, then Return."""
    key(F10, (SHIFT,))
    for _ in range(40):
        key(DOWN)
        pump(0.1)
        focus = last_focus[0]
        if focus is not None and focus.name == command:
            key(RETURN)
            return
    fail("the arrows never reach %r in the context menu" % command)
    key(ESCAPE)


def arrow_to(name, tries=40):
    """Down until the reader hears the entry; False when it never comes."""
    for _ in range(tries):
        pump(0.1)
        focus = last_focus[0]
        if focus is not None and focus.name == name:
            return True
        key(DOWN)
    return False


def choose_language(name):
    """Shift+F10, the arrows to "Language", Right into its choices, the arrows to the language
    and Return."""
    key(F10, (SHIFT,))
    if not arrow_to("Language"):
        fail("the arrows never reach 'Language' in the context menu")
        key(ESCAPE)
        return
    key(RIGHT)
    if not arrow_to(name):
        fail("the arrows never reach %r among the languages" % name)
        key(ESCAPE)
        key(ESCAPE)
        return
    key(RETURN)
    if not heard("The window speaks %s from its next start." % name):
        fail("choosing %s was not spoken (heard %r)" % (name, notifications[-3:]))


def tool_window(app, main, title, opener, expect_role=(pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME)):
    # The keys go to the main window.
    wait_for(lambda: states(main).contains(pyatspi.STATE_ACTIVE), 5)
    opener()
    w = top_window(app, title)
    if not w:
        fail("no window titled %r" % title)
        return None
    if w.getRole() not in expect_role:
        fail("%r is a %s, not a dialog or frame" % (title, w.getRoleName()))
    check_window(w, title)
    return w


def main():
    binary = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    with open("program.err", "w+") as err:
        program = subprocess.Popen([binary], env=env, stderr=err)
        try:
            run(binary)
        finally:
            program.terminate()
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
        # A sanitizer's report on the way counts as a failure, as in the rest of the suite.
        err.seek(0)
        for line in err:
            if "ERROR: AddressSanitizer" in line or "runtime error:" in line:
                fail("the program reported: " + line.strip())
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("All checks passed.")
    return 0


def run(binary):
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    app = find_app(os.path.basename(binary))
    if not app:
        fail("the program never reached the accessibility bus")
        return
    main = top_window(app, "Weftora version of March 1, 2004")
    if not main:
        fail("no main window")
        return
    wait_for(lambda: focused_path(main) is not None)

    check_window(main, "main window")
    design = find(main, pyatspi.ROLE_IMAGE, "Design")
    if not design:
        fail("no design area named Design")
    elif design.description != STARTUP_SUMMARY:
        fail("the design area says %r" % design.description)

    # A refused answer is spoken: Rug width, "abc", Return; the box comes back and is left.
    button = find(main, pyatspi.ROLE_PUSH_BUTTON, "Rug width")
    button.queryComponent().grabFocus()
    wait_for(lambda: states(button).contains(pyatspi.STATE_FOCUSED))
    key(SPACE)
    if not top_window(app, "RUG WIDTH (inches)"):
        fail("Space on Rug width opened no input box")
    typed("abc")
    key(RETURN)
    if not heard(REFUSAL):
        fail("the refusal was not raised as a notification (heard %r)" % notifications)
    if not find(main, pyatspi.ROLE_NOTIFICATION, REFUSAL):
        fail("the message line is not a notification holding the refusal")
    if top_window(app, "RUG WIDTH (inches)"):
        key(ESCAPE)

    # The Fabric plan and back: each change of view is spoken, and the plan is there as text.
    key(F6)
    if not heard("Fabric plan of the Diamond rug."):
        fail("F6 announced nothing (heard %r)" % notifications)
    design = find(main, pyatspi.ROLE_IMAGE, "Design")
    if not design or "Banner with 4 panels" not in design.description:
        fail("the plan is not there as text")
    check_window(main, "main window, Fabric plan")
    key(ord("1"), (CONTROL,))
    if not heard(STARTUP_SUMMARY):
        fail("Ctrl+1 announced nothing")

    # The editors, as their buttons open them.
    for name, where in (("Segment sizes", "segment sizes editor"),
                        ("Segment colours", "colour numbers editor")):
        b = find(main, pyatspi.ROLE_PUSH_BUTTON, name)
        if not b:
            fail("no %s button" % name)
            continue
        b.queryAction().doAction(0)
        time.sleep(0.5)
        check_window(main, where)
        key(ESCAPE)
        cancel = find(main, pyatspi.ROLE_PUSH_BUTTON, "Cancel " + name.lower().replace(
            "segment colours", "colour numbers"))
        if cancel:
            cancel.queryAction().doAction(0)
        time.sleep(0.3)

    windows = (
        ("Colour check", lambda: key(F7)),
        ("Keyboard shortcuts", lambda: key(F1)),
        ("Cutting list", lambda: key(ord("l"), (CONTROL,))),
        ("Weaving guide", lambda: key(F5)),
        ("Drift preview", lambda: open_from_context_menu("Drift preview...")),
        ("Explore ratios", lambda: open_from_context_menu("Explore ratios...")),
    )
    for title, opener in windows:
        w = tool_window(app, main, title, opener)
        if w and title == "Weaving guide":
            check_guide_step(w)
        if w:
            key(ESCAPE)
            wait_for(lambda: not top_window(app, title), 3)

    # The language by keys alone: the choice is spoken as the message line takes it.
    choose_language("Svenska")

    # The file picker is a window of its own.
    tool_window(app, main, "Select Weaving File", lambda: key(ord("g"), (CONTROL,)))


def check_guide_step(guide):
    """A step with Space is spoken: the pick and its first change."""
    count = len(notifications)
    guide.queryComponent().grabFocus()
    key(SPACE)
    if not wait_for(lambda: (pump(0.1),
                             any(n.startswith("Pick ") for n in notifications[count:]))[1], 5):
        fail("a step of the guide was not spoken (heard %r)" % notifications[count:])


if __name__ == "__main__":
    sys.exit(main())
