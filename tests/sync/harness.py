"""What the homework sync's end-to-end tests share: a real Radicale on a free
port of this computer with its own users and storage, the real program in a
data folder of its own on a private session bus without any secret store,
and a second CalDAV client in plain HTTP that plays the student's phone.

Every test gets its own folder, port and bus, so tests run side by side."""

import base64
import contextlib
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request
import uuid
import xml.etree.ElementTree as ET

from icalendar import Calendar, Todo

USER = "student"
PASSWORD = "s3cret pass"


def skip(why):
    print("SKIP: " + why)
    sys.exit(77)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_until(what, check, seconds=30.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if check():
            return
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


class Radicale:
    """A Radicale server on a port of its own; its data in folder."""

    def __init__(self, folder, users=None):
        try:
            import radicale  # noqa: F401
        except ImportError:
            skip("radicale is not installed")
        self.folder = folder
        self.users = users or {USER: PASSWORD}
        self.port = free_port()
        self.process = None
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "users"), "w") as f:
            for user, password in self.users.items():
                f.write(f"{user}:{password}\n")
        with open(os.path.join(folder, "config"), "w") as f:
            f.write(f"""[server]
hosts = 127.0.0.1:{self.port}
[auth]
type = htpasswd
htpasswd_filename = {folder}/users
htpasswd_encryption = plain
delay = 0
[storage]
filesystem_folder = {folder}/collections
[rights]
type = owner_only
[web]
type = none
[logging]
level = warning
""")

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def start(self):
        log = open(os.path.join(self.folder, "radicale.log"), "a")
        self.process = subprocess.Popen(
            [sys.executable, "-m", "radicale", "--config", os.path.join(self.folder, "config")],
            stdout=log, stderr=log)

        def answers():
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=0.5):
                    return True
            except OSError:
                if self.process.poll() is not None:
                    raise AssertionError("radicale ended: " + open(log.name).read())
                return False
        wait_until("radicale to listen", answers)

    def pause(self):
        self.process.send_signal(signal.SIGSTOP)

    def kill(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGCONT)
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.kill()


class Phone:
    """A second CalDAV client, in plain HTTP: it adds, edits, completes and
    deletes tasks in the collection the program syncs with."""

    def __init__(self, base, collection_path, user=USER, password=PASSWORD):
        self.base = base.rstrip("/")
        self.path = collection_path
        token = base64.b64encode(f"{user}:{password}".encode()).decode()
        self.auth = "Basic " + token

    def request(self, method, path, body=None, headers=None):
        request = urllib.request.Request(self.base + path, data=body, method=method)
        request.add_header("Authorization", self.auth)
        for name, value in (headers or {}).items():
            request.add_header(name, value)
        try:
            with urllib.request.urlopen(request, timeout=30) as answer:
                return answer.status, answer.read(), dict(answer.headers)
        except urllib.error.HTTPError as error:
            return error.code, error.read(), dict(error.headers)

    def items(self):
        """href -> (etag, Calendar) for every item of the collection."""
        body = (b'<?xml version="1.0"?><c:calendar-query xmlns:d="DAV:" '
                b'xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:getetag/><c:calendar-data/>'
                b'</d:prop><c:filter><c:comp-filter name="VCALENDAR"/></c:filter></c:calendar-query>')
        status, answer, _ = self.request("REPORT", self.path, body,
                                         {"Depth": "1", "Content-Type": "application/xml"})
        assert status == 207, (status, answer)
        items = {}
        ns = {"d": "DAV:", "c": "urn:ietf:params:xml:ns:caldav"}
        for response in ET.fromstring(answer).findall("d:response", ns):
            href = response.find("d:href", ns).text
            data = response.find(".//c:calendar-data", ns)
            etag = response.find(".//d:getetag", ns)
            if data is None or not data.text:
                continue
            items[href] = (etag.text if etag is not None else "", Calendar.from_ical(data.text))
        return items

    def todos(self):
        """href -> (etag, the VTODO) for every task."""
        out = {}
        for href, (etag, calendar) in self.items().items():
            for component in calendar.walk("VTODO"):
                out[href] = (etag, component)
                break
        return out

    def open_tasks(self):
        """(summary, due as UTC epoch seconds or None) of every task not done."""
        tasks = []
        for _, (_, todo) in self.todos().items():
            if is_done(todo):
                continue
            tasks.append((str(todo.get("SUMMARY", "")), due_seconds(todo)))
        return sorted(tasks, key=lambda t: (t[0], t[1] or 0))

    def find(self, summary, due=False):
        """The task of that name (and due moment, where given), those still
        to do first."""
        found = [(is_done(todo), href, etag, todo) for href, (etag, todo) in self.todos().items()
                 if str(todo.get("SUMMARY", "")) == summary
                 and (due is False or due_seconds(todo) == due)]
        if not found:
            raise AssertionError("no task named " + summary)
        _, href, etag, todo = sorted(found, key=lambda f: (f[0], f[1]))[0]
        return href, etag, todo

    def put(self, href, todo, etag=None):
        calendar = Calendar()
        calendar.add("PRODID", "-//phone//test//EN")
        calendar.add("VERSION", "2.0")
        calendar.add_component(todo)
        headers = {"Content-Type": "text/calendar; charset=utf-8"}
        if etag:
            headers["If-Match"] = etag
        status, body, _ = self.request("PUT", href, calendar.to_ical(), headers)
        assert status in (200, 201, 204), (status, body)

    def add(self, summary, due=None):
        todo = Todo()
        uid = str(uuid.uuid4())
        todo.add("UID", uid)
        todo.add("DTSTAMP", utc_now())
        todo.add("SUMMARY", summary)
        todo.add("STATUS", "NEEDS-ACTION")
        if due is not None:
            todo.add("DUE", due)
        href = self.path + uid + ".ics"
        self.put(href, todo)
        return href

    def edit(self, summary, new_summary=None, due=None, was=False):
        href, etag, todo = self.find(summary, was)
        if new_summary is not None:
            todo["SUMMARY"] = new_summary
        if due is not None:
            del todo["DUE"]
            todo.add("DUE", due)
        self.put(href, todo, etag)

    def complete(self, summary, was=False):
        href, etag, todo = self.find(summary, was)
        for name in ("STATUS", "COMPLETED", "PERCENT-COMPLETE"):
            if name in todo:
                del todo[name]
        todo.add("STATUS", "COMPLETED")
        todo.add("COMPLETED", utc_now())
        todo.add("PERCENT-COMPLETE", 100)
        self.put(href, todo, etag)

    def delete(self, summary, was=False):
        href, etag, _ = self.find(summary, was)
        status, body, _ = self.request("DELETE", href, headers={"If-Match": etag})
        assert status in (200, 204), (status, body)


def utc_now():
    import datetime
    return datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)


def is_done(todo):
    status = str(todo.get("STATUS", "")).upper()
    percent = int(todo.get("PERCENT-COMPLETE", 0) or 0)
    return status in ("COMPLETED", "CANCELLED") or "COMPLETED" in todo or percent >= 100


def due_seconds(todo):
    import datetime
    if "DUE" not in todo:
        return None
    value = todo.decoded("DUE")
    if isinstance(value, datetime.datetime):
        if value.tzinfo is None:
            value = value.astimezone()
        return int(value.timestamp())
    return None


class Tavelin:
    """The real program, copied into a folder of its own so that its data
    folder is that folder, run without a display on a session bus of its
    own where no secret store answers."""

    def __init__(self, work):
        binary = os.environ.get("TAVELIN_BIN")
        if not binary:
            skip("TAVELIN_BIN is not set")
        self.folder = os.path.join(work, "app")
        os.makedirs(self.folder, exist_ok=True)
        shutil.copy(binary, os.path.join(self.folder, "tavelin"))
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "run")
        os.makedirs(home, exist_ok=True)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        self.env.update({"HOME": home, "XDG_RUNTIME_DIR": runtime,
                         "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                         "XDG_DATA_HOME": os.path.join(home, ".local/share"),
                         "LC_ALL": os.environ.get("LC_ALL", "C.UTF-8"), "TZ": "Europe/Berlin"})
        self.bus = None
        if shutil.which("dbus-daemon"):
            self.bus = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                stdout=subprocess.PIPE, env=self.env)
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.stdout.readline().decode().strip()

    def close(self):
        if self.bus:
            self.bus.kill()
            self.bus.wait()

    def path(self, name):
        return os.path.join(self.folder, name)

    def start(self, *arguments, password=PASSWORD):
        return subprocess.Popen([self.path("tavelin"), *arguments], env=self.env,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE)

    def run(self, *arguments, password=PASSWORD, timeout=60):
        process = self.start(*arguments)
        stdin = (password + "\n").encode() if password is not None else b""
        out, err = process.communicate(stdin, timeout=timeout)
        return process.returncode, out.decode(), err.decode()

    def setup(self, server_url, *extra):
        code, out, err = self.run("--sync-setup", server_url, "--user", USER, *extra)
        assert code == 0, (code, out, err)
        return out

    def sync(self, *extra, expect=0):
        code, out, err = self.run("--sync-now", *extra)
        assert code == expect, f"--sync-now ended {code}, not {expect}:\n{out}\n{err}"
        return out + err

    def collection_path(self):
        import json
        with open(self.path("hwsync.json")) as f:
            state = json.load(f)
        from urllib.parse import urlsplit
        return urlsplit(state["collection"]).path

    def write_rows(self, rows):
        """hw.dat as the program writes it: name=value lines, CR CR LF."""
        data = "".join(row + "\r\r\n" for row in rows).encode()
        with open(self.path("hw.dat"), "wb") as f:
            f.write(data)

    def rows(self):
        try:
            data = open(self.path("hw.dat"), "rb").read().decode()
        except FileNotFoundError:
            return []
        return [line for line in data.replace("\r", "").split("\n") if line]


def due_text(seconds):
    """A due moment as the program writes it under C.UTF-8 and Europe/Berlin:
    DateText " @ " TimeText, as Qt's C locale formats them."""
    value = time.localtime(seconds)
    return f"{value.tm_mday} " + time.strftime("%b %Y @ %H:%M:%S", value)


def due_of_text(text):
    """The moment (epoch seconds) a row's value names, or None."""
    try:
        return int(time.mktime(time.strptime(text, "%d %b %Y @ %H:%M:%S")))
    except ValueError:
        return None


@contextlib.contextmanager
def world():
    """A Radicale and a Tavelin of the test's own, cleaned up after it."""
    os.environ["TZ"] = "Europe/Berlin"
    time.tzset()
    work = tempfile.mkdtemp(prefix="tavelin-sync-")
    server = Radicale(os.path.join(work, "radicale"))
    program = Tavelin(work)
    try:
        server.start()
        yield server, program
    finally:
        server.stop()
        program.close()
        if os.environ.get("TAVELIN_KEEP_WORK"):
            print("work kept in " + work)
        else:
            shutil.rmtree(work, ignore_errors=True)


def main(arguments):
    """For the real-window tests in shell:

        harness.py serve FOLDER READY  a Radicale until SIGTERM; its address in READY
        harness.py add URL PATH NAME   the phone adds a task due in a week
        harness.py open URL PATH       the names of the tasks still to do, one a line"""
    import datetime
    command = arguments[0] if arguments else ""
    if command == "serve" and len(arguments) == 3:
        server = Radicale(arguments[1])
        server.start()
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
        try:
            with open(arguments[2] + ".tmp", "w") as f:
                f.write(server.url + "\n")
            os.replace(arguments[2] + ".tmp", arguments[2])
            while True:
                time.sleep(3600)
        finally:
            server.stop()
    elif command == "add" and len(arguments) == 4:
        due = utc_now().replace(microsecond=0) + datetime.timedelta(days=7)
        Phone(arguments[1], arguments[2]).add(arguments[3], due)
    elif command == "open" and len(arguments) == 3:
        for summary, _ in Phone(arguments[1], arguments[2]).open_tasks():
            print(summary)
    else:
        print(main.__doc__, file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main(sys.argv[1:])
