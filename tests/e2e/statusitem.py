#!/usr/bin/env python3
"""What a status-item tray (lxqt-panel, KDE, GNOME's AppIndicator) asks of a
program's tray icon over D-Bus, for the tests.

    statusitem.py menu SERVICE PATH           the menu's items, one a line:
                                              "label<TAB>visible"
    statusitem.py click SERVICE PATH LABEL    clicks the item with that label
    statusitem.py tooltip SERVICE PATH        the tooltip's title
    statusitem.py status SERVICE PATH         the item's Status
    statusitem.py attention SERVICE PATH      the attention icon's sizes,
                                              "16x16 22x22 ...", if it has
                                              a pixel that is not clear
"""

import sys
import time

import dbus

ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


def item_property(bus, service, path, name):
    obj = bus.get_object(service, path)
    return obj.Get(ITEM, name, dbus_interface="org.freedesktop.DBus.Properties")


def menu(bus, service, path):
    """The menu object and its top-level items as (id, label, visible)."""
    menu_path = item_property(bus, service, path, "Menu")
    obj = bus.get_object(service, menu_path)
    # A host asks before it shows the menu, which lets the program update it.
    obj.AboutToShow(dbus.Int32(0), dbus_interface=MENU)
    _revision, layout = obj.GetLayout(dbus.Int32(0), dbus.Int32(-1),
                                      dbus.Array([], signature="s"), dbus_interface=MENU)
    items = []
    for child in layout[2]:
        child_id, properties = int(child[0]), child[1]
        if str(properties.get("type", "standard")) == "separator":
            continue
        label = str(properties.get("label", "")).replace("_", "")
        items.append((child_id, label, bool(properties.get("visible", True))))
    return obj, items


def main():
    command, service, path = sys.argv[1:4]
    bus = dbus.SessionBus()
    if command == "menu":
        for _child, label, visible in menu(bus, service, path)[1]:
            print(f"{label}\t{'visible' if visible else 'hidden'}")
    elif command == "click":
        obj, items = menu(bus, service, path)
        ids = [child for child, label, _visible in items if label == sys.argv[4]]
        if not ids:
            sys.exit(f"no item {sys.argv[4]!r} in {items}")
        obj.Event(dbus.Int32(ids[0]), "clicked", dbus.Int32(0, variant_level=1),
                  dbus.UInt32(int(time.time())), dbus_interface=MENU)
    elif command == "tooltip":
        print(str(item_property(bus, service, path, "ToolTip")[2]))
    elif command == "status":
        print(str(item_property(bus, service, path, "Status")))
    elif command == "attention":
        pixmaps = item_property(bus, service, path, "AttentionIconPixmap")
        print(" ".join(f"{int(w)}x{int(h)}" for w, h, data in pixmaps
                       if len(data) == 4 * w * h and any(bytes(data)[0::4])))
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
