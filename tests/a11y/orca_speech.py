#!/usr/bin/python3
"""Drives the program as a blind weaver would while Orca listens (orca_speech.sh): Tab to the
design, a refused rug width, the Fabric plan and back, one step of the weaving guide. What Orca
says is in its debug log as SPEECH OUTPUT lines."""

import os
import subprocess
import sys
import time

import pyatspi

import atspi_walk as t


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        pyatspi.Registry.registerEventListener(t.on_focus, "object:state-changed:focused")
        app = t.find_app(os.path.basename(sys.argv[1]))
        main_window = t.top_window(app, "Weftora version of March 1, 2004")
        t.wait_for(lambda: t.focused_path(main_window) is not None)
        time.sleep(3)
        for _ in range(12):  # Tab round to the design area
            t.key(t.TAB)
            time.sleep(0.4)
            if t.last_focus[0] is not None and t.last_focus[0].name == "Design":
                break
        time.sleep(4)
        button = t.find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Rug width")
        button.queryComponent().grabFocus()
        time.sleep(1)
        t.key(t.SPACE)
        time.sleep(2)
        t.typed("abc")
        t.key(t.RETURN)
        time.sleep(4)
        t.key(t.ESCAPE)
        time.sleep(2)
        t.key(t.F6)
        time.sleep(5)
        t.key(ord("1"), (t.CONTROL,))
        time.sleep(5)
        t.key(t.F5)
        time.sleep(4)
        guide = t.top_window(app, "Weaving guide")
        if guide:
            guide.queryComponent().grabFocus()
        time.sleep(1)
        t.key(t.SPACE)
        time.sleep(4)
    finally:
        program.terminate()


if __name__ == "__main__":
    main()
