#!/usr/bin/python3
# Drives the running program by the names a screen reader reads, through the
# real accessibility tree (AT-SPI), so a test presses "Alarm Clock" and
# "Activate alarm 1" wherever they are drawn. Each step waits for its control
# to be on screen (up to ATSPI_WAIT seconds, 20 by default):
#   atspi.py press NAME    presses the button or tab of that name
#   atspi.py read NAME     prints the control's text (or its value)
#   atspi.py focus NAME    gives it the keyboard focus, as a click would
#   atspi.py where NAME    prints x y width height in the window's own pixels
#   atspi.py wait NAME     until a control of that name is on screen
#   atspi.py gone NAME     until none is
# Several steps run in order in one call: `atspi.py press A press B`.
# Exits 1 naming what it could not find, or finding two controls of one name
# on screen (a name that does not say which control is a fault in itself).
import os
import sys
import time

import pyatspi

APP = os.environ.get("ATSPI_APP", "Tavelin")
WAIT = float(os.environ.get("ATSPI_WAIT", "20"))


def children(node):
    found = []
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:  # a child that went away while we looked
            continue
        if child is not None:
            found.append(child)
    return found


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def app():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == APP and candidate.childCount:
            return candidate
    return None


# Named after what they hold (a page, the tab shown), not a control.
CONTAINERS = ("frame", "panel", "filler", "page tab list", "layered pane")


def named(name):
    """Every control on screen called name, the hidden pages' left out."""
    root = app()
    if root is None:
        return []
    hits = []
    stack = children(root)
    while stack:
        node = stack.pop()
        try:
            if not showing(node):
                continue
            if node.name == name and node.getRoleName() not in CONTAINERS:
                hits.append(node)
            stack.extend(children(node))
        except Exception:  # gone while we looked: looked for again next round
            continue
    return hits


def one(name, fit=lambda node: True):
    deadline = time.monotonic() + WAIT
    while True:
        hits = [node for node in named(name) if fit(node)]
        if len(hits) == 1:
            return hits[0]
        if len(hits) > 1:
            sys.exit("%d controls named %r on screen: %s"
                     % (len(hits), name, [h.getRoleName() for h in hits]))
        if time.monotonic() > deadline:
            sys.exit("no control named %r on screen after %g s" % (name, WAIT))
        time.sleep(0.1)


def actionable(node):
    try:
        return node.queryAction().nActions > 0
    except NotImplementedError:
        return False


def press(name):
    node = one(name, actionable)
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("press", "click", "switch", "activate"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    action.doAction(0)


def read(name):
    node = one(name)
    try:
        text = node.queryText()
        print(text.getText(0, text.characterCount))
        return
    except NotImplementedError:
        pass
    try:
        print(node.queryValue().currentValue)
    except NotImplementedError:
        print(node.description)


def focus(name):
    node = one(name)
    node.queryComponent().grabFocus()
    deadline = time.monotonic() + WAIT
    while not node.getState().contains(pyatspi.STATE_FOCUSED):
        if time.monotonic() > deadline:
            sys.exit("%r did not take the focus" % name)
        time.sleep(0.05)


def where(name):
    # On the desktop, less the window's own place: Qt 6.4 reports a
    # control's size wrongly in window coordinates.
    node = one(name)
    window = node
    while window.getRoleName() != "frame":
        window = window.parent
    at = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    origin = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(at.x - origin.x, at.y - origin.y, at.width, at.height)


def gone(name):
    deadline = time.monotonic() + WAIT
    while named(name):
        if time.monotonic() > deadline:
            sys.exit("%r still on screen after %g s" % (name, WAIT))
        time.sleep(0.1)


STEPS = {"press": press, "read": read, "focus": focus, "where": where,
         "wait": lambda name: one(name), "gone": gone}

arguments = sys.argv[1:]
if not arguments or len(arguments) % 2:
    sys.exit(__doc__ or "usage: atspi.py STEP NAME [STEP NAME]...")
for step, name in zip(arguments[::2], arguments[1::2]):
    if step not in STEPS:
        sys.exit("unknown step %r" % step)
    STEPS[step](name)
