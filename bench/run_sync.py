#!/usr/bin/python3
"""Starts a Radicale of its own on this computer and runs bench_sync against
it: the homework sync's first sync and incremental syncs, at 1,000 rows by
default.

    /usr/bin/python3 bench/run_sync.py [BUILD_DIR] [ROWS]"""

import os
import shutil
import subprocess
import sys
import tempfile

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "sync"))
from harness import PASSWORD, USER, Radicale  # noqa: E402

build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build-bench")
rows = sys.argv[2] if len(sys.argv) > 2 else "1000"
work = tempfile.mkdtemp(prefix="tavelin-bench-sync-")
server = Radicale(os.path.join(work, "radicale"))
try:
    server.start()
    subprocess.run([os.path.join(build, "bench", "bench_sync"), server.url, USER, PASSWORD, rows],
                   check=True)
finally:
    server.stop()
    shutil.rmtree(work, ignore_errors=True)
