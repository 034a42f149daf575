"""A proxy in front of Radicale that misbehaves on purpose, for the sync's
tests: it drops connections, answers 500, answers slowly, and lets a test
change an item on the server just before a write to it arrives (a 412 race).

Faults are rules: (method, nth request of that method or None for every one,
fault). Each rule fires once unless its count is None. Runs in a thread of
the test's own process, on a free port of this computer."""

import http.client
import http.server
import threading
import time


class FaultProxy:
    def __init__(self, upstream_port):
        self.upstream_port = upstream_port
        self.rules = []
        self.lock = threading.Lock()
        self.seen = {}
        self.log = []  # (method, path, status answered)
        proxy = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def handle_any(self):
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(length) if length else b""
                fault = proxy.fault_for(self.command, self.path, self.headers)
                if fault == "drop":
                    proxy.note(self.command, self.path, "dropped")
                    self.close_connection = True
                    return
                if fault == "500":
                    proxy.note(self.command, self.path, 500)
                    self.send_response(500, "Injected")
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
                if isinstance(fault, tuple) and fault[0] == "slow":
                    time.sleep(fault[1])
                if callable(fault):
                    fault(self.command, self.path, self.headers)
                upstream = http.client.HTTPConnection("127.0.0.1", proxy.upstream_port, timeout=60)
                headers = {k: v for k, v in self.headers.items()
                           if k.lower() not in ("host", "connection", "content-length")}
                upstream.request(self.command, self.path, body=body, headers=headers)
                answer = upstream.getresponse()
                data = answer.read()
                proxy.note(self.command, self.path, answer.status)
                self.send_response(answer.status, answer.reason)
                for name, value in answer.getheaders():
                    if name.lower() not in ("connection", "transfer-encoding", "content-length",
                                            "server", "date"):
                        self.send_header(name, value)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)
                upstream.close()

            def __getattr__(self, name):
                if name.startswith("do_"):
                    return self.handle_any
                raise AttributeError(name)

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def add(self, method, nth, fault, times=1):
        """fault on the nth (1-based, counted from now) request of method
        (None: any), times times (None: always)."""
        with self.lock:
            base = self.seen.get(method, 0)
            self.rules.append({"method": method, "at": base + nth if nth else None,
                               "fault": fault, "left": times})

    def clear(self):
        with self.lock:
            self.rules = []

    def fault_for(self, method, path, headers):
        with self.lock:
            self.seen[method] = self.seen.get(method, 0) + 1
            self.seen[None] = self.seen.get(None, 0) + 1
            for rule in self.rules:
                if rule["left"] == 0:
                    continue
                if rule["method"] not in (None, method):
                    continue
                count = self.seen[rule["method"]]
                if rule["at"] is not None and count != rule["at"]:
                    continue
                if rule["left"] is not None:
                    rule["left"] -= 1
                return rule["fault"]
            return None

    def note(self, method, path, status):
        with self.lock:
            self.log.append((method, path, status))

    def close(self):
        self.server.shutdown()
        self.server.server_close()
