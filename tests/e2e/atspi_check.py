#!/usr/bin/python3
# What a screen reader finds in the running program, through the real AT-SPI
# tree: the main window a frame named by its title, every page and the page
# stack named, every control that takes the focus named uniquely on its page,
# and the alarm status line announced when it changes. Prints what it finds
# wrong and exits 1; 0 when all holds.
import sys

import pyatspi
from gi.repository import GLib

problems = []


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def focusable(node):
    return node.getState().contains(pyatspi.STATE_FOCUSABLE)


def focusables(node):
    found = []
    for child in children(node):
        if child is None:
            continue
        if focusable(child):
            found.append(child)
        found.extend(focusables(child))
    return found


def find(node, predicate):
    if predicate(node):
        return node
    for child in children(node):
        if child is not None:
            hit = find(child, predicate)
            if hit is not None:
                return hit
    return None


app = None
for _ in range(100):
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "Tavelin"), None)
    if app is not None and app.childCount:
        break
    GLib.usleep(100000)
if app is None:
    sys.exit("Tavelin is not in the accessibility tree")

frames = [c for c in children(app) if c.getRoleName() == "frame" and c.name == "Tavelin"]
if len(frames) != 1:
    sys.exit("no frame named Tavelin, the window's title: %s"
             % [(c.getRoleName(), c.name) for c in children(app)])
frame = frames[0]

stack = find(frame, lambda n: n.getRoleName() == "layered pane")
if stack is None or not stack.name:
    problems.append("the page stack has no name")
pages = children(stack) if stack is not None else []
if len(pages) != 6:
    problems.append("%d pages instead of 6" % len(pages))
for page in pages:
    if not page.name:
        problems.append("a page without a name")
    names = {}
    for control in focusables(page):
        label = "%s on %s" % (control.getRoleName(), page.name)
        if not control.name.strip():
            problems.append("unnamed %s" % label)
            continue
        names.setdefault(control.name, []).append(label)
    for name, holders in names.items():
        if len(holders) > 1:
            problems.append("%d controls named %r: %s" % (len(holders), name, holders))
    print("%s: %s" % (page.name, sorted(names)))

for control in children(frame):
    if focusable(control) and not control.name.strip():
        problems.append("unnamed %s on the window" % control.getRoleName())

# The status line, announced when arming alarm 1 changes it.
alarm_page = next((p for p in pages if p.name == "Alarm Clock"), None)
if alarm_page is None:
    problems.append("no Alarm Clock page")
else:
    arm = find(alarm_page, lambda n: n.name == "Activate alarm 1")
    status = [c for c in children(alarm_page) if c.getRoleName() == "label"
              and not c.name.startswith("Alarm")]
    heard = []

    def on_name(event):
        if event.source.getRoleName() == "label" and "armed" in event.source.name:
            heard.append(event.source.name)
            pyatspi.Registry.stop()

    def press():
        arm.queryAction().doAction(0)
        return False

    if arm is None:
        problems.append("no button named 'Activate alarm 1'")
    else:
        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
        GLib.timeout_add(300, press)
        GLib.timeout_add(5000, lambda: pyatspi.Registry.stop() or False)
        pyatspi.Registry.start()
        if not heard:
            problems.append("arming alarm 1 announced no status line")
        else:
            print("announced: %r" % heard[0])
        if find(alarm_page, lambda n: n.name == "Disable alarm 1") is None:
            problems.append("the armed button is not named 'Disable alarm 1'")

for problem in problems:
    print("PROBLEM:", problem)
sys.exit(1 if problems else 0)
