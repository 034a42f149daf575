#!/usr/bin/env python3
"""A notification server for the tests, on the session bus.

Implements org.freedesktop.Notifications as a desktop's server does and
records every Notify and CloseNotification call, one JSON object a line, in
the log given. A test chooses a notification's button the way a user would
with the control method org.example.TavelinTest.Invoke(id, key): the server
emits ActionInvoked, then closes the notification (NotificationClosed,
reason 2), as servers do for notifications that are not resident.

    notifyserver.py LOG READY   (READY is written once the name is owned)
"""

import json
import sys
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
CONTROL = "org.example.TavelinTest"


class Server(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, PATH)
        self.log = log
        self.next_id = 1
        self.shown = set()

    def record(self, **entry):
        entry["time"] = time.time()
        self.log.write(json.dumps(entry) + "\n")
        self.log.flush()

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        nid = int(replaces) or self.next_id
        self.next_id = max(self.next_id, nid + 1)
        self.shown.add(nid)
        self.record(call="Notify", id=nid, app=str(app), icon=str(icon),
                    summary=str(summary), body=str(body),
                    actions=[str(a) for a in actions],
                    hints={str(k): (int(v) if isinstance(v, (dbus.Byte, dbus.Boolean))
                                    else str(v)) for k, v in hints.items()},
                    timeout=int(timeout))
        return dbus.UInt32(nid)

    @dbus.service.method(NAME, in_signature="u")
    def CloseNotification(self, nid):
        self.record(call="CloseNotification", id=int(nid))
        if int(nid) in self.shown:
            self.shown.discard(int(nid))
            self.NotificationClosed(nid, 3)

    @dbus.service.method(NAME, out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body"]

    @dbus.service.method(NAME, out_signature="ssss")
    def GetServerInformation(self):
        return ("tavelin-test", "Tavelin tests", "1", "1.2")

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, nid, key):
        pass

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass

    @dbus.service.method(CONTROL, in_signature="us")
    def Invoke(self, nid, key):
        self.record(call="Invoke", id=int(nid), key=str(key))
        self.ActionInvoked(nid, key)
        if int(nid) in self.shown:
            self.shown.discard(int(nid))
            self.NotificationClosed(nid, 2)


def main():
    log_path, ready_path = sys.argv[1], sys.argv[2]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    with open(log_path, "a", encoding="utf-8") as log:
        server = Server(bus, log)
        _name = dbus.service.BusName(NAME, bus, do_not_queue=True)
        with open(ready_path, "w", encoding="utf-8") as ready:
            ready.write("ready\n")
        GLib.MainLoop().run()
        del server


if __name__ == "__main__":
    main()
