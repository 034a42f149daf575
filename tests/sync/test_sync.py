"""The homework sync end to end: the real program's command line against a
real Radicale, with a second client playing the student's phone.

    test_sync.py SCENARIO [SEED]

Exits 0 when the scenario holds, 77 where Radicale or the program is
missing, 1 with what went wrong otherwise."""

import os
import random
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from faultproxy import FaultProxy  # noqa: E402
from harness import (PASSWORD, USER, Phone, Radicale, due_of_text, due_text,  # noqa: E402
                     due_seconds, is_done, utc_now, wait_until, world)

import datetime  # noqa: E402

# Due moments on whole seconds, a year from now, an hour apart.
BASE = int(time.time()) // 3600 * 3600 + 365 * 86400


def rows_of(count, prefix="Homework"):
    return [f"{prefix} {i}={due_text(BASE + i * 3600)}" for i in range(count)]


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def local_tasks(app):
    """(name, due seconds or None) of each row of hw.dat, sorted."""
    tasks = []
    for row in app.rows():
        name, _, value = row.rpartition("=")
        if "=" not in row:
            name, value = row, ""
        tasks.append((name, due_of_text(value)))
    return sorted(tasks, key=lambda t: (t[0], t[1] or 0))


def utc(seconds):
    return datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc)


def stored_items(server):
    root = os.path.join(server.folder, "collections")
    count = 0
    for folder, _, files in os.walk(root):
        if ".Radicale" in folder:
            continue
        count += sum(1 for f in files if f.endswith(".ics"))
    return count


def first_sync_then_restart():
    """50 rows go to the server once; syncing again, and setting the sync
    up anew, neither doubles a task nor changes hw.dat."""
    with world() as (server, app):
        app.write_rows(rows_of(50))
        before = open(app.path("hw.dat"), "rb").read()
        app.setup(server.url)
        out = app.sync()
        check("50 sent" in out, out)
        phone = Phone(server.url, app.collection_path())
        expected = local_tasks(app)
        check(phone.open_tasks() == expected, f"server holds {phone.open_tasks()[:3]}...")
        # Each task a day-before and an at-the-moment reminder, its due moment
        # the row's.
        _, _, todo = phone.find("Homework 7")
        triggers = sorted(a.decoded("TRIGGER") for a in todo.walk("VALARM"))
        check(triggers == [datetime.timedelta(days=-1), datetime.timedelta(0)],
              f"reminders {triggers}")
        check(due_seconds(todo) == BASE + 7 * 3600, "due moment")
        for _ in range(2):
            out = app.sync()
            check("0 sent, 0 received" in out, out)
        check(open(app.path("hw.dat"), "rb").read() == before, "hw.dat changed")
        # Set up again: the state forgotten, the tasks known by their content.
        code, out, err = app.run("--sync-stop")
        check(code == 0 and not os.path.exists(app.path("hwsync.json")), out + err)
        app.setup(server.url)
        out = app.sync()
        check("0 sent" in out, out)
        check(len(phone.todos()) == 50, f"{len(phone.todos())} tasks on the server")
        check(open(app.path("hw.dat"), "rb").read() == before, "hw.dat changed")


def phone_changes():
    """The phone completes one, edits one and adds one: the list follows.
    Delete here marks the task completed there; what the phone set beyond
    the name and due moment stays."""
    with world() as (server, app):
        app.write_rows(rows_of(5))
        app.setup(server.url)
        app.sync()
        phone = Phone(server.url, app.collection_path())
        phone.complete("Homework 1")
        phone.edit("Homework 2", new_summary="Homework 2 revised", due=utc(BASE + 99 * 3600))
        phone.add("From the phone", utc(BASE + 50 * 3600))
        out = app.sync()
        check("0 sent, 3 received" in out, out)
        check(app.rows() == [f"Homework 0={due_text(BASE)}",
                             f"Homework 2 revised={due_text(BASE + 99 * 3600)}",
                             f"Homework 3={due_text(BASE + 3 * 3600)}",
                             f"Homework 4={due_text(BASE + 4 * 3600)}",
                             f"From the phone={due_text(BASE + 50 * 3600)}"], app.rows())
        # The phone's own properties, then a change here to the same task.
        href, etag, todo = phone.find("Homework 3")
        todo.add("PRIORITY", 1)
        todo.add("CATEGORIES", ["school"])
        todo.add("DESCRIPTION", "pages 10-12")
        phone.put(href, todo, etag)
        app.sync()
        rows = app.rows()
        rows[2] = f"Homework 3 (pages)={due_text(BASE + 3 * 3600)}"
        del rows[0]  # Delete here
        app.write_rows(rows)
        out = app.sync()
        check("2 sent" in out, out)
        _, _, todo = phone.find("Homework 3 (pages)")
        check(int(todo.get("PRIORITY")) == 1 and str(todo.get("DESCRIPTION")) == "pages 10-12"
              and "school" in todo.get("CATEGORIES").to_ical().decode(),
              todo.to_ical().decode())
        _, _, done = phone.find("Homework 0")
        check(str(done.get("STATUS")) == "COMPLETED" and "COMPLETED" in done
              and int(done.get("PERCENT-COMPLETE")) == 100, done.to_ical().decode())
        check(local_tasks(app) == phone.open_tasks(), "the sides differ")


def both_edit():
    """Both sides change the same task between syncs: both versions stay,
    this side's as a row and task marked as the conflict."""
    with world() as (server, app):
        app.write_rows(rows_of(3))
        app.setup(server.url)
        app.sync()
        phone = Phone(server.url, app.collection_path())
        phone.edit("Homework 1", new_summary="Homework 1 phone")
        rows = app.rows()
        rows[1] = f"Homework 1 laptop={due_text(BASE + 3600)}"
        app.write_rows(rows)
        out = app.sync()
        check("1 conflict" in out, out)
        names = [name for name, _ in local_tasks(app)]
        check("Homework 1 phone" in names and "Homework 1 laptop (conflict)" in names, names)
        check(local_tasks(app) == phone.open_tasks(), "the sides differ")
        # Different parts changed on each side: merged, no conflict.
        phone.edit("Homework 2", due=utc(BASE + 77 * 3600))
        rows = app.rows()
        rows[rows.index(f"Homework 2={due_text(BASE + 2 * 3600)}")] = \
            f"Homework 2 renamed={due_text(BASE + 2 * 3600)}"
        app.write_rows(rows)
        out = app.sync()
        check("0 conflicts" in out, out)
        check((("Homework 2 renamed", BASE + 77 * 3600)) in phone.open_tasks(), phone.open_tasks())
        check(local_tasks(app) == phone.open_tasks(), "the sides differ")


def interrupted():
    """A sync cut off (the server stopped, then killed; the program killed)
    loses nothing and doubles nothing once both are back."""
    with world() as (server, app):
        app.write_rows(rows_of(150))
        app.setup(server.url)

        # The server stops answering halfway, then dies.
        process = app.start("--sync-now")
        process.stdin.write((PASSWORD + "\n").encode())
        process.stdin.close()
        wait_until("some tasks on the server", lambda: stored_items(server) >= 10, 60)
        server.pause()
        time.sleep(0.5)
        server.kill()
        process.wait(60)
        check(process.returncode != 0, "a sync against a dead server succeeded")
        server.start()
        app.sync()

        # The program is killed halfway.
        rows = app.rows() + [f"Later {i}={due_text(BASE + i * 60)}" for i in range(100)]
        app.write_rows(rows)
        before = stored_items(server)
        process = app.start("--sync-now")
        process.stdin.write((PASSWORD + "\n").encode())
        process.stdin.close()
        wait_until("the sync to be under way", lambda: stored_items(server) >= before + 5, 60)
        process.kill()
        process.wait()
        out = app.sync()
        out += app.sync()
        phone = Phone(server.url, app.collection_path())
        check(len(app.rows()) == 250, f"{len(app.rows())} rows")
        check(local_tasks(app) == phone.open_tasks(), "the sides differ")
        check(len(phone.todos()) == 250, f"{len(phone.todos())} tasks on the server")


def random_history(seed):
    """Two clients change the list at random, syncing now and then: in the
    end both sides hold the same, and every version nobody superseded."""
    rng = random.Random(seed)
    verbose = bool(os.environ.get("TAVELIN_HISTORY_LOG"))

    def say(*what):
        if verbose:
            print(*what)
    counter = [0]
    live = set()

    def fresh():
        counter[0] += 1
        n = counter[0]
        return n, BASE + n * 3600

    def token(name):
        match = re.match(r"h(\d+)", name)
        return int(match.group(1)) if match else None

    with world() as (server, app):
        rows = []
        for _ in range(8):
            n, due = fresh()
            rows.append(f"h{n}={due_text(due)}")
            live.add((n, due))
        app.write_rows(rows)
        app.setup(server.url)
        app.sync()
        phone = Phone(server.url, app.collection_path())
        syncs = 0
        for _ in range(int(os.environ.get("TAVELIN_HISTORY_STEPS", "220"))):
            action = rng.random()
            if action < 0.09:
                say("sync:", app.sync().strip())
                syncs += 1
            elif action < 0.545:
                rows = app.rows()
                kind = rng.random()
                if kind < 0.3 or not rows:
                    n, due = fresh()
                    rows.append(f"h{n}={due_text(due)}")
                    live.add((n, due))
                    say("here: add", rows[-1])
                else:
                    i = rng.randrange(len(rows))
                    name, _, value = rows[i].rpartition("=")
                    live.discard((token(name), due_of_text(value)))
                    say("here:", "delete" if kind < 0.5 else "edit", rows[i])
                    if kind < 0.5:
                        del rows[i]
                    elif kind < 0.75:
                        _, due = fresh()
                        rows[i] = f"{name}={due_text(due)}"
                        live.add((token(name), due))
                        say("  to", rows[i])
                    else:
                        n, due = fresh()
                        rows[i] = f"h{n}={due_text(due)}"
                        live.add((n, due))
                        say("  to", rows[i])
                app.write_rows(rows)
            else:
                tasks = sorted((str(t.get("SUMMARY")), due_seconds(t))
                               for _, (_, t) in phone.todos().items() if not is_done(t))
                kind = rng.random()
                if kind < 0.3 or not tasks:
                    n, due = fresh()
                    phone.add(f"h{n}", utc(due))
                    live.add((n, due))
                    say("phone: add", n)
                    continue
                name, due = rng.choice(tasks)
                live.discard((token(name), due))
                say("phone:", "complete" if kind < 0.45 else "delete" if kind < 0.55 else "edit",
                    name, due_text(due) if due else None)
                if kind < 0.45:
                    phone.complete(name, due)
                elif kind < 0.55:
                    phone.delete(name, due)
                else:
                    was = due
                    n, due = fresh()
                    phone.edit(name, new_summary=f"h{n}", due=utc(due), was=was)
                    live.add((n, due))
        app.sync()
        out = app.sync()
        check("0 sent, 0 received" in out, "a second sync still changed things: " + out)
        here = sorted((token(n), d) for n, d in local_tasks(app))
        there = sorted((token(n), d) for n, d in phone.open_tasks())
        check(here == there, f"the sides differ:\n{here}\n{there}")
        check(sorted(live) == here, f"versions lost or come back:\nexpected {sorted(live)}\n"
              f"found {here}")
        print(f"seed {seed}: {syncs} syncs, {len(here)} tasks, {counter[0]} versions")


def faults():
    """Through a proxy that drops connections, answers 500 and answers
    slowly, and a 412 race: nothing lost, nothing doubled."""
    with world() as (server, app):
        proxy = FaultProxy(server.port)
        try:
            app.write_rows(rows_of(20))
            app.setup(proxy.url)
            phone = Phone(server.url, "")
            # A dropped connection and a 500 among the writes: what was not
            # sent goes at the next sync.
            proxy.add("PUT", 3, "drop")
            proxy.add("PUT", 5, "500")
            out = app.sync(expect=1)
            proxy.clear()
            app.sync()
            phone.path = app.collection_path()
            check(len(phone.todos()) == 20, f"{len(phone.todos())} tasks")
            # The listing itself fails: nothing changes.
            proxy.add("REPORT", 1, "500")
            rows = app.rows()
            rows[0] = f"Homework 0 edited={due_text(BASE)}"
            app.write_rows(rows)
            app.sync(expect=1)
            check(app.rows() == rows, "hw.dat changed by a failed sync")
            # Slow answers are waited for.
            proxy.add(None, None, ("slow", 1.5), times=3)
            app.sync()
            proxy.clear()
            check(("Homework 0 edited", BASE) in phone.open_tasks(), phone.open_tasks())
            # The phone writes the task just before this side's write reaches
            # the server: 412, then the change is read and merged.
            rows = app.rows()
            rows[1] = f"Homework 1 laptop={due_text(BASE + 3600)}"
            app.write_rows(rows)

            def phone_first(method, path, headers):
                if headers.get("If-Match"):
                    phone.edit("Homework 1", due=utc(BASE + 55 * 3600))
            proxy.add("PUT", 1, phone_first)
            app.sync()
            check(any(status == 412 for _, _, status in proxy.log), "no 412 was answered")
            check(("Homework 1 laptop", BASE + 55 * 3600) in phone.open_tasks(),
                  phone.open_tasks())
            check(local_tasks(app) == phone.open_tasks(), "the sides differ")
            check(len(phone.todos()) == 20, f"{len(phone.todos())} tasks")
        finally:
            proxy.close()


def refusals():
    """A wrong password is said once, without trying again; plain HTTP to
    another computer is refused; a running copy's folder is left alone; a
    damaged state file is said and kept."""
    with world() as (server, app):
        proxy = FaultProxy(server.port)
        try:
            app.write_rows(rows_of(2))
            code, out, err = app.run("--sync-setup", proxy.url, "--user", USER,
                                     password="wrong")
            check(code == 4 and "did not accept the user name or password" in err, (code, err))
            check(sum(1 for _, _, s in proxy.log if s == 401) <= 2, proxy.log)
            check(len(proxy.log) <= 3, f"{len(proxy.log)} requests for a wrong password")

            code, out, err = app.run("--sync-setup", "http://tavelin-test.invalid/dav/",
                                     "--user", USER)
            check(code == 2 and "plain HTTP" in err and "--allow-plain-http" in err, (code, err))

            app.setup(proxy.url)
            proxy.add(None, None, ("slow", 3), times=1)
            slow = app.start("--sync-now")
            slow.stdin.write((PASSWORD + "\n").encode())
            slow.stdin.close()
            time.sleep(1)
            code, out, err = app.run("--sync-now")
            check(code == 3 and "running" in err, (code, out, err))
            slow.wait(60)
            check(slow.returncode == 0, slow.stderr.read())

            code, out, err = app.run("--sync-now", password="wrong")
            check(code == 4 and err.count("did not accept") == 1, (code, err))

            with open(app.path("hwsync.json"), "w") as f:
                f.write('{"format": 1, "tasks": [')
            before = app.rows()
            code, out, err = app.run("--sync-now")
            check(code == 1 and "damaged" in err, (code, err))
            check(app.rows() == before, "hw.dat changed")
        finally:
            proxy.close()


def emptied():
    """A server that lost every task, or a list emptied here, is not taken
    as deleting them all until the user says so."""
    with world() as (server, app):
        app.write_rows(rows_of(5))
        app.setup(server.url)
        app.sync()
        phone = Phone(server.url, app.collection_path())
        for name, _ in phone.open_tasks():
            phone.delete(name)
        out = app.sync(expect=5)
        check("none of the 5 tasks" in out, out)
        check(len(app.rows()) == 5, "rows removed")
        app.setup(server.url)
        app.sync()
        check(len(phone.open_tasks()) == 5, "not sent again")
        app.write_rows([])
        out = app.sync(expect=5)
        check("empty" in out, out)
        out = app.sync("--accept-deletions")
        check(phone.open_tasks() == [] and len(phone.todos()) == 5, phone.todos())


def export_ics():
    """The exported calendar reads back with the same names and due moments."""
    from icalendar import Calendar
    with world() as (server, app):
        rows = rows_of(12) + ["Undated=sometime soon", "A hand-made line"]
        app.write_rows(rows)
        target = os.path.join(os.path.dirname(app.folder), "homework.ics")
        code, out, err = app.run("--export-ics", target)
        check(code == 0, (code, out, err))
        calendar = Calendar.from_ical(open(target, "rb").read())
        todos = list(calendar.walk("VTODO"))
        read = sorted((str(t.get("SUMMARY")), due_seconds(t)) for t in todos)
        expected = sorted([(f"Homework {i}", BASE + i * 3600) for i in range(12)]
                          + [("Undated", None), ("A hand-made line", None)])
        check(read == expected, read)
        check(len({str(t.get("UID")) for t in todos}) == len(todos), "UIDs repeat")
        undated = [t for t in todos if str(t.get("SUMMARY")) == "Undated"][0]
        check(str(undated.get("DESCRIPTION")) == "sometime soon", undated.to_ical())
        # The same UIDs each time, so a calendar importing it again updates.
        again = target + ".2"
        app.run("--export-ics", again)
        uids = sorted(str(t.get("UID")) for t in Calendar.from_ical(open(again, "rb").read()).walk("VTODO"))
        check(uids == sorted(str(t.get("UID")) for t in todos), "UIDs changed")


SCENARIOS = {
    "first_sync_then_restart": first_sync_then_restart,
    "phone_changes": phone_changes,
    "both_edit": both_edit,
    "interrupted": interrupted,
    "faults": faults,
    "refusals": refusals,
    "emptied": emptied,
    "export_ics": export_ics,
}

if __name__ == "__main__":
    name = sys.argv[1]
    started = time.monotonic()
    if name == "random_history":
        random_history(int(sys.argv[2]))
    else:
        SCENARIOS[name]()
    print(f"{name}: ok in {time.monotonic() - started:.1f} s")
