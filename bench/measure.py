#!/usr/bin/env python3
"""Start-up, memory and idle cost of Tavelin, its two floors and the peers a
student might use instead, all in one run on the X server in $DISPLAY.

Run by bench/run.sh, which builds the programs and provides the X server,
window manager, session bus and sound server. Standard library only.

Each figure is taken the same way for every program:
- start-up: exec to the map of its main window, timed by launchwatch from the
  X server's MapNotify; cold after dropping the page cache, warm otherwise;
- memory: RSS and PSS from /proc/PID/smaps_rollup, `settle` seconds after the
  map, summed over every process of the program's session (launchwatch starts
  each program in a session of its own, so helper processes it forks count);
- idle: CPU time (scheduler run time of every thread, cross-checked with
  utime+stime) and wake-ups (voluntary plus involuntary context switches of
  every thread) over `idle` seconds, in windows of 10 s; for Tavelin with both
  alarms armed, once shown and once hidden in the tray. The X server's and the sound server's wake-ups in the same
  window are shown beside them: work a program makes them do is its cost too.
"""

import argparse
import ctypes
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree
from datetime import datetime, timedelta

HERE = os.path.dirname(os.path.abspath(__file__))
CLK_TCK = os.sysconf("SC_CLK_TCK")
WINDOW = 10.0  # seconds per idle sample


def log(*args):
    print(*args, file=sys.stderr, flush=True)


# --- processes -------------------------------------------------------------

def become_subreaper():
    """Programs outlive launchwatch; adopting them lets us reap them."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
    except OSError:
        pass


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def stat_fields(pid):
    with open(f"/proc/{pid}/stat") as f:
        text = f.read()
    # The command name may hold spaces and parentheses.
    return text[text.rindex(")") + 2:].split()


def session_pids(sid):
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            fields = stat_fields(entry)
        except (OSError, ValueError):
            continue
        # fields[0] is the state, fields[3] the session id.
        if fields[0] != "Z" and int(fields[3]) == sid:
            pids.append(int(entry))
    return pids


def comm(pid):
    try:
        with open(f"/proc/{pid}/comm") as f:
            return f.read().strip()
    except OSError:
        return "?"


def stop_session(sid, grace=5.0):
    for sig in (signal.SIGTERM, signal.SIGKILL):
        for pid in session_pids(sid):
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline:
            reap()
            if not session_pids(sid):
                return
            time.sleep(0.05)


def memory(sid):
    rss = pss = 0
    names = []
    for pid in session_pids(sid):
        try:
            with open(f"/proc/{pid}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Rss:"):
                        rss += int(line.split()[1])
                    elif line.startswith("Pss:"):
                        pss += int(line.split()[1])
        except OSError:
            continue
        names.append(comm(pid))
    return {"rss_kib": rss, "pss_kib": pss, "processes": sorted(names)}


def thread_counters(pids):
    """Per thread: (run time ns, context switches); per process: ticks."""
    threads, ticks = {}, 0
    for pid in pids:
        try:
            fields = stat_fields(pid)
            ticks += int(fields[11]) + int(fields[12])  # utime + stime
            tids = os.listdir(f"/proc/{pid}/task")
        except (OSError, ValueError):
            continue
        for tid in tids:
            try:
                with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                    runtime = int(f.read().split()[0])
                switches = 0
                with open(f"/proc/{pid}/task/{tid}/status") as f:
                    for line in f:
                        if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                            switches += int(line.split()[1])
            except (OSError, ValueError, IndexError):
                continue
            threads[int(tid)] = (runtime, switches, comm(f"{pid}/task/{tid}"))
    return threads, ticks


def delta(before, after):
    """Run time and switches between two samples; a thread born in between
    counts whole, one that died in between is lost (rare while idle)."""
    (t0, k0), (t1, k1) = before, after
    ns = switches = 0
    by_thread = {}
    for tid, (runtime, count, name) in t1.items():
        r0, c0, _ = t0.get(tid, (0, 0, name))
        ns += runtime - r0
        switches += count - c0
        by_thread[name] = by_thread.get(name, 0) + count - c0
    return ns, switches, k1 - k0, by_thread


# --- launching ---------------------------------------------------------------

class Program:
    def __init__(self, name, argv, title, kind, cwd=None, prepare=None):
        self.name, self.argv, self.title, self.kind = name, argv, title, kind
        self.cwd, self.prepare = cwd, prepare


def launch(args, program, keep):
    cmd = [os.path.join(args.build, "bench", "launchwatch"), "--title", program.title,
           "--timeout", str(args.timeout)]
    if not keep:
        cmd.append("--kill")
    cmd += ["--"] + program.argv
    if program.prepare:
        program.prepare()
    out = subprocess.run(cmd, cwd=program.cwd, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True).stdout
    pid, mapped, others = None, None, []
    for line in out.splitlines():
        word, _, rest = line.partition(" ")
        if word == "pid":
            pid = int(rest)
        elif word == "mapped":
            mapped = float(rest.split(" ", 1)[0])
        elif word == "other":
            others.append(rest)
    if mapped is None:
        log(f"  {program.name}: no main window: {out.strip()}")
        if pid:
            stop_session(pid)
        return None, None, others
    return pid, mapped, others


def drop_caches():
    try:
        os.sync()
        with open("/proc/sys/vm/drop_caches", "w") as f:
            f.write("3\n")
        return True
    except OSError:
        return False


# --- Tavelin -----------------------------------------------------------------

def far_times():
    """Two alarm times many hours away, so neither rings during the bench."""
    now = datetime.now()
    return [(now + timedelta(hours=h)).strftime("%H:%M:%S") for h in (6, 7)]


def due_later(rows):
    """Homework rows due from two days on, one a day, in the C locale's
    formats the program reads them in: their reminders join the wake-up, but
    none comes during the bench."""
    now = datetime.now()
    return b"".join(
        b"Exercise sheet %d=%s\r\r\n"
        % (i, (now + timedelta(days=2 + i)).strftime("%-d %b %Y @ %H:%M:%S").encode())
        for i in range(rows))


def crlf(lines):
    return "\r\n".join(lines).encode()


def install_tavelin(args, work):
    app = os.path.join(work, "tavelin")
    os.makedirs(app, exist_ok=True)
    shutil.copy2(os.path.join(args.build, "tavelin"), app)
    # What the build puts beside the program: the default sound and, where
    # it is built, the wake helper, which the armed alarms start and whose
    # wake-ups count with Tavelin's (it runs in Tavelin's session).
    for name in ("alarm.wav", "tavelin-wake"):
        path = os.path.join(args.build, name)
        if os.path.exists(path):
            shutil.copy2(path, app)
    seed = {
        "student_info.dat": crlf(["Ann Example", "", "Example University", "42"]),
        "notes.txt": b"".join(b"note line %d about the week\r\r\n" % i for i in range(200)),
        "hw.dat": due_later(50),
        "alarm.dat": crlf(far_times()),
        "alarmfile.dat": b"",
        # Each alarm on days of its own, as a student sets them: the wake-up
        # then reaches across the days the alarms skip.
        "alarmchoices.dat": crlf(["days1=1111100", "days2=0000011", "keep-armed=0", "armed1=0",
                                  "armed2=0"]),
    }
    if args.pictures:
        # Hook for the pictures at scale: two 4000x3000 bitmaps marked in the
        # record, so start-up and memory include them where the student page
        # keeps pictures.
        seed["student_info.dat"] = crlf(["Ann Example", "", "Example University", "42", " ", " "])
        for name in ("student_image.bmp", "table.bmp"):
            write_bmp(os.path.join(app, name), 4000, 3000)
    for name, data in seed.items():
        with open(os.path.join(app, name), "wb") as f:
            f.write(data)
    elsewhere = os.path.join(work, "elsewhere")
    os.makedirs(elsewhere, exist_ok=True)
    return Program("Tavelin", [os.path.join(app, "tavelin")], "^Tavelin$", "ours", cwd=elsewhere)


def write_bmp(path, width, height):
    import struct
    row = bytes((x * 7) & 255 for x in range(width * 3))
    pad = (-len(row)) % 4
    size = 54 + (len(row) + pad) * height
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", size, 0, 0, 54))
        f.write(struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, size - 54, 2835, 2835, 0, 0))
        line = row + b"\0" * pad
        for _ in range(height):
            f.write(line)


def seed_xpad():
    """One visible pad with two lines, as a user who keeps a note open has;
    written before every start so no run depends on how the last one ended
    (xpad marks pads hidden when it is stopped in some states, and opens a
    help window on a first start)."""
    folder = os.path.join(os.environ["HOME"], ".config", "xpad")
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.startswith(("info-", "content-")):
            os.remove(os.path.join(folder, name))
    with open(os.path.join(folder, "info-BENCH"), "w") as f:
        f.write("width 300\nheight 300\nx 10\ny 10\nfollow_font 1\nfollow_color 1\n"
                "sticky 0\nhidden 0\ncontent content-BENCH\n")
    with open(os.path.join(folder, "content-BENCH"), "w") as f:
        f.write("buy paper\nexam friday\n")


def caption(text):
    """The window's caption as the program shows it in the language the bench
    runs in (LANGUAGE), from the program's own translation of it."""
    language = os.environ.get("LANGUAGE", "").split(":")[0].split("_")[0]
    path = os.path.join(HERE, "..", "translations", f"tavelin_{language}.ts")
    if not language or not os.path.exists(path):
        return text
    for message in ElementTree.parse(path).iter("message"):
        if message.findtext("source") == text:
            return message.findtext("translation") or text
    return text


def xdotool(*args):
    return subprocess.run(["xdotool", *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True).stdout.strip()


def region(args, window, x, y, w, h):
    return subprocess.run([os.path.join(args.build, "bench", "regionsum"), window, str(x), str(y),
                           str(w), str(h)], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True).stdout.strip()


def arm_alarms(args):
    """Arms both alarms the way a user does: the Alarm Clock tab, then its two
    "Activate" buttons. Returns a sentence for the report."""
    ids = xdotool("search", "--onlyvisible", "--name", "^Tavelin$").split()
    if not ids:
        return "window not found; alarms not armed"
    window = ids[0]
    # The tabs are as wide as their texts, so find the one whose click sets
    # the Alarm Clock caption rather than assume a font.
    found = False
    for x in range(8, 553, 12):
        xdotool("mousemove", "--window", window, str(x), "12", "click", "1")
        time.sleep(0.1)
        if xdotool("getwindowname", window) == caption("Tavelin >> Alarm Clock"):
            found = True
            break
    if not found:
        return "no Alarm Clock tab; alarms not armed"
    time.sleep(0.3)
    armed = 0
    # The arm buttons of alarms 1 and 2 at 237,15 and 237,52 (74x24) on the
    # Alarm Clock page, which lies 24 pixels down the client area.
    for bx, by in ((237, 24 + 15), (237, 24 + 52)):
        before = region(args, window, bx, by, 74, 24)
        xdotool("mousemove", "--window", window, str(bx + 37), str(by + 12), "click", "1")
        time.sleep(0.3)
        if before and region(args, window, bx, by, 74, 24) != before:
            armed += 1
    xdotool("mousemove", "--window", window, "540", "250")
    if armed == 2:
        return "both alarms armed"
    return f"{armed} of 2 alarm buttons changed when clicked (alarm page not complete); measured as is"


def hide_to_tray(args):
    """After arm_alarms: back to the first page and its "Minimize to tray"
    button, as a user leaves the program for the day."""
    ids = xdotool("search", "--onlyvisible", "--name", "^Tavelin").split()
    if not ids:
        return "window not found; not hidden"
    window = ids[0]
    for x in range(8, 553, 12):
        xdotool("mousemove", "--window", window, str(x), "12", "click", "1")
        time.sleep(0.1)
        if xdotool("getwindowname", window) == caption("Tavelin >> Student Information"):
            break
    else:
        return "no Student Information tab; not hidden"
    xdotool("mousemove", "--window", window, "54", "252", "click", "1")
    for _ in range(50):
        time.sleep(0.1)
        state = subprocess.run(["xwininfo", "-id", window], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True).stdout
        if "IsUnMapped" in state:
            return "both alarms armed, window in the tray"
    return "the window did not go to the tray; measured as is"


# --- the run -------------------------------------------------------------------

def programs(args, work):
    b = os.path.join(args.build, "bench")
    found = [
        install_tavelin(args, work),
        Program("Qt minimal window", [os.path.join(b, "floor_minimal")], "^Floor minimal$", "floor"),
        Program("Qt skeleton", [os.path.join(b, "floor_skeleton")], "^Floor skeleton$", "floor"),
    ]
    # Each peer's main window by its title: xpad's pad is titled by its
    # first line, the others by the program.
    peers = [
        ("xpad", ["xpad"], "^buy paper", seed_xpad),
        ("alarm-clock-applet", ["alarm-clock-applet"], "^Alarms$", None),
        ("gnome-clocks", ["gnome-clocks"], "^Clocks$", None),
        ("osmo", ["osmo"], "^Osmo", None),
    ]
    for name, argv, title, prepare in peers:
        if shutil.which(argv[0]):
            found.append(Program(name, argv, title, "peer", prepare=prepare))
        else:
            log(f"peer {name} not installed: left out")
    if args.only:
        keep = set(args.only.split(","))
        found = [p for p in found if p.name in keep]
    return found


def spread(values):
    if not values:
        return None
    return {"median": statistics.median(values), "min": min(values), "max": max(values),
            "n": len(values)}


def run(args):
    work = os.path.abspath(args.out)
    os.makedirs(work, exist_ok=True)
    progs = programs(args, work)
    results = {p.name: {"kind": p.kind, "cold_ms": [], "warm_ms": [], "rss_kib": [], "pss_kib": [],
                        "processes": [], "other_windows": []} for p in progs}

    log("warm-up: one start of each program (peers write their first-run settings)")
    for p in progs:
        pid, _, _ = launch(args, p, keep=True)
        if pid:
            time.sleep(1)
            stop_session(pid)

    cold = args.cold and drop_caches()
    results["_cold_note"] = ("page cache dropped before each cold start"
                             if cold else "cold starts not measured (cannot drop the page cache)")
    if cold:
        for r in range(args.runs):
            log(f"cold start, round {r + 1}/{args.runs}")
            for p in progs:
                drop_caches()
                pid, mapped, others = launch(args, p, keep=False)
                if pid:
                    stop_session(pid)
                if mapped is not None:
                    results[p.name]["cold_ms"].append(mapped)
                results[p.name]["other_windows"] += others

    for r in range(args.runs):
        log(f"warm start and memory, round {r + 1}/{args.runs}")
        for p in progs:
            pid, mapped, others = launch(args, p, keep=True)
            results[p.name]["other_windows"] += others
            if pid is None:
                continue
            results[p.name]["warm_ms"].append(mapped)
            time.sleep(args.settle)
            m = memory(pid)
            results[p.name]["rss_kib"].append(m["rss_kib"])
            results[p.name]["pss_kib"].append(m["pss_kib"])
            results[p.name]["processes"] = m["processes"]
            stop_session(pid)

    servers = {k: int(os.environ[v]) for k, v in (("x", "BENCH_XVFB_PID"), ("sound", "BENCH_PULSE_PID"))
               if os.environ.get(v)}
    # Tavelin idles twice: shown, and hidden in the tray as a student leaves
    # it for the day.
    passes = [(p, False) for p in progs] + [(p, True) for p in progs if p.kind == "ours"]
    for p, tray in passes:
        log(f"idle {args.idle:.0f} s: {p.name}{' in the tray' if tray else ''}")
        pid, mapped, _ = launch(args, p, keep=True)
        if pid is None:
            continue
        note = arm_alarms(args) if p.kind == "ours" else ""
        if tray:
            note = hide_to_tray(args)
        time.sleep(3)
        pids = session_pids(pid)
        windows = []
        server_windows = {k: [] for k in servers}
        start = time.monotonic()
        sample = thread_counters(pids)
        server_sample = {k: thread_counters([v]) for k, v in servers.items()}
        while time.monotonic() - start < args.idle - 0.01:
            length = min(WINDOW, args.idle - (time.monotonic() - start))
            t0 = time.monotonic()
            time.sleep(length)
            now = thread_counters(session_pids(pid))
            seconds = time.monotonic() - t0
            ns, switches, ticks, by_thread = delta(sample, now)
            windows.append({"seconds": seconds, "cpu_ns": ns, "switches": switches, "ticks": ticks,
                            "threads": by_thread})
            sample = now
            for k, v in servers.items():
                s = thread_counters([v])
                ns_k, sw_k, _, _ = delta(server_sample[k], s)
                server_windows[k].append({"seconds": seconds, "cpu_ns": ns_k, "switches": sw_k})
                server_sample[k] = s
        results[p.name]["idle_tray" if tray else "idle"] = {
            "windows": windows, "servers": server_windows, "note": note}
        stop_session(pid)

    with open(os.path.join(work, "results.json"), "w") as f:
        json.dump(results, f, indent=1)
    return results


# --- the report ------------------------------------------------------------------

def fmt(s, scale=1.0, digits=0):
    if not s:
        return "–"
    return (f"{s['median'] * scale:.{digits}f} ({s['min'] * scale:.{digits}f}–"
            f"{s['max'] * scale:.{digits}f})")


def idle_rates(idle):
    wake = [w["switches"] / w["seconds"] for w in idle["windows"]]
    cpu = [w["cpu_ns"] / 1e9 / w["seconds"] * 100 for w in idle["windows"]]
    total_s = sum(w["seconds"] for w in idle["windows"])
    ticks = sum(w["ticks"] for w in idle["windows"])
    out = {"wake": spread(wake), "cpu": spread(cpu),
           "wake_total": sum(w["switches"] for w in idle["windows"]) / total_s,
           "cpu_total": sum(w["cpu_ns"] for w in idle["windows"]) / 1e9 / total_s * 100,
           "tick_cpu": ticks / CLK_TCK / total_s * 100, "seconds": total_s}
    for k, ws in idle["servers"].items():
        out[k + "_wake"] = sum(w["switches"] for w in ws) / max(sum(w["seconds"] for w in ws), 1e-9)
    return out


def report(args, results):
    names = [n for n in results if not n.startswith("_")]
    summary = {}
    for n in names:
        r = results[n]
        summary[n] = {"kind": r["kind"], "cold": spread(r["cold_ms"]), "warm": spread(r["warm_ms"]),
                      "rss": spread([k / 1024 for k in r["rss_kib"]]),
                      "pss": spread([k / 1024 for k in r["pss_kib"]]),
                      "idle": idle_rates(r["idle"]) if "idle" in r and r["idle"]["windows"] else None,
                      "idle_tray": idle_rates(r["idle_tray"])
                      if "idle_tray" in r and r["idle_tray"]["windows"] else None}
    lines = []
    add = lines.append
    add(f"Runs per program: {args.runs} (median, min–max); idle window {args.idle:.0f} s "
        f"in {WINDOW:.0f} s samples; memory {args.settle:.0f} s after the map. "
        f"{results['_cold_note'].capitalize()}.")
    add("")
    add("| program | cold start ms | warm start ms | RSS MiB | PSS MiB | processes |")
    add("|---|---|---|---|---|---|")
    for n in names:
        s, r = summary[n], results[n]
        procs = ", ".join(sorted(set(r["processes"]))) or "–"
        add(f"| {n} | {fmt(s['cold'])} | {fmt(s['warm'])} | {fmt(s['rss'], digits=1)} | "
            f"{fmt(s['pss'], digits=1)} | {procs} |")
    add("")
    add("| program | wake-ups/s | CPU % of one core | CPU % (utime+stime) | X server wake-ups/s | "
        "sound server wake-ups/s |")
    add("|---|---|---|---|---|---|")
    rows = [(n, "idle", n) for n in names] + [
        (n, "idle_tray", f"{n}, in the tray") for n in names if summary[n].get("idle_tray")]
    for n, key, label in rows:
        i = summary[n][key]
        if not i:
            add(f"| {label} | – | – | – | – | – |")
            continue
        add(f"| {label} | {i['wake_total']:.3f} ({i['wake']['min']:.1f}–{i['wake']['max']:.1f}) | "
            f"{i['cpu_total']:.4f} ({i['cpu']['min']:.4f}–{i['cpu']['max']:.4f}) | "
            f"{i['tick_cpu']:.3f} | {i.get('x_wake', float('nan')):.2f} | "
            f"{i.get('sound_wake', float('nan')):.2f} |")
    notes = [f"{label}: {results[n][key]['note']}" for n, key, label in rows
             if results[n].get(key, {}).get("note")]
    for n, key, label in rows:
        if summary[n]["kind"] == "ours" and summary[n][key]:
            threads = {}
            for w in results[n][key]["windows"]:
                for name, count in w["threads"].items():
                    threads[name] = threads.get(name, 0) + count
            seconds = sum(w["seconds"] for w in results[n][key]["windows"])
            notes.append(f"{label}: wake-ups by thread over {seconds:.0f} s: " +
                         ", ".join(f"{k} {v}" for k, v in sorted(threads.items(), key=lambda i: -i[1])))
    others = {n: sorted(set(results[n]["other_windows"])) for n in names if results[n]["other_windows"]}
    for n, o in others.items():
        notes.append(f"{n}: other windows mapped before the main one: {', '.join(o) or '(untitled)'}")
    if notes:
        add("")
        for note in notes:
            add(f"- {note}")

    ours = [n for n in names if summary[n]["kind"] == "ours"]
    peers = [n for n in names if summary[n]["kind"] == "peer"]
    floors = [n for n in names if summary[n]["kind"] == "floor"]
    if ours:
        o = summary[ours[0]]
        add("")
        add("Ratios of Tavelin to the others in this run (below 1: Tavelin is lighter or faster):")
        add("")

        def best(pick):
            vals = [(pick(summary[p]), p) for p in peers if pick(summary[p]) is not None]
            return min(vals) if vals else (None, None)

        metrics = [
            ("warm start", lambda s: s["warm"]["median"] if s["warm"] else None),
            ("cold start", lambda s: s["cold"]["median"] if s["cold"] else None),
            ("RSS", lambda s: s["rss"]["median"] if s["rss"] else None),
            ("PSS", lambda s: s["pss"]["median"] if s["pss"] else None),
            ("idle wake-ups", lambda s: s["idle"]["wake_total"] if s["idle"] else None),
            ("idle CPU", lambda s: s["idle"]["cpu_total"] if s["idle"] else None),
        ]
        add("| figure | best peer | Tavelin / best peer | " +
            " | ".join(f"Tavelin / {f}" for f in floors) + " |")
        add("|---|---|---|" + "---|" * len(floors))
        for label, pick in metrics:
            mine = pick(o)
            value, who = best(pick)
            cells = [label, who or "–", ratio(mine, value)]
            cells += [ratio(mine, pick(summary[f])) for f in floors]
            add("| " + " | ".join(cells) + " |")
        add("")
        add("Targets:")
        add("")
        skel = summary.get("Qt skeleton")
        for text, ok in targets(o, skel):
            add(f"- {'met' if ok else 'MISSED' if ok is not None else 'not measured'}: {text}")
    return "\n".join(lines) + "\n", summary


def ratio(a, b):
    if a is None or b is None or b == 0:
        return "–"
    return f"{a / b:.2f}"


def targets(o, skel):
    out = []
    if skel and skel["warm"] and o["warm"]:
        r = o["warm"]["median"] / skel["warm"]["median"]
        out.append((f"warm start within 1.25x of the skeleton: {r:.2f}x", r <= 1.25))
    if skel and skel["cold"] and o["cold"]:
        r = o["cold"]["median"] / skel["cold"]["median"]
        out.append((f"cold start within 1.2x of the skeleton: {r:.2f}x", r <= 1.2))
    if skel and skel["rss"] and o["rss"]:
        r = o["rss"]["median"] / skel["rss"]["median"]
        out.append((f"RSS within 1.2x of the skeleton: {r:.2f}x ({o['rss']['median']:.1f} MiB)",
                    r <= 1.2))
    for key, where in (("idle", "shown"), ("idle_tray", "in the tray")):
        if not o.get(key):
            continue
        w, c = o[key]["wake_total"], o[key]["cpu_total"]
        seconds = o[key]["seconds"]
        out.append((f"idle, {where}, both alarms armed, at most 0.05 wake-ups/s: {w:.3f}/s "
                    f"({w * seconds:.0f} in {seconds:.0f} s)", w <= 0.05))
        out.append((f"idle, {where}, at most 0.005 % of one core: {c:.4f} %", c <= 0.005))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="release build directory")
    parser.add_argument("--out", required=True, help="directory for copies and results")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--idle", type=float, default=60.0, help="idle window, seconds")
    parser.add_argument("--settle", type=float, default=3.0, help="seconds from map to memory reading")
    parser.add_argument("--timeout", type=float, default=30.0, help="seconds to wait for a window")
    parser.add_argument("--no-cold", dest="cold", action="store_false")
    parser.add_argument("--pictures", action="store_true",
                        help="seed Tavelin with two 4000x3000 pictures")
    parser.add_argument("--only", help="comma-separated program names")
    parser.add_argument("--report-only", metavar="RESULTS_JSON",
                        help="write the tables again from an earlier run's results.json")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    if args.report_only:
        with open(args.report_only) as f:
            results = json.load(f)
    else:
        become_subreaper()
        results = run(args)
    text, summary = report(args, results)
    with open(os.path.join(args.out, "results.md"), "w") as f:
        f.write(text)
    with open(os.path.join(args.out, "summary.json"), "w") as f:
        json.dump(summary, f, indent=1)
    print(text)


if __name__ == "__main__":
    main()
