#!/usr/bin/env python3
"""The live page in a real browser: headless Chromium opens the page from the server, a
change is recorded, and the page's DOM shows the new score within 2 s without a reload; then
the live folder's index.html opened from disk shows the game too.

usage: live_page_browser_test.py HOST_PROGRAM
Skips (exit 77) when chromium is missing. Talks to the browser over its DevTools protocol."""
import base64
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request

SKIP = 77


class DevTools:
    """A minimal client of one DevTools page target (text frames only)."""

    def __init__(self, ws_url):
        rest = ws_url[len("ws://"):]
        hostport, path = rest.split("/", 1)
        host, port = hostport.split(":")
        self.sock = socket.create_connection((host, int(port)), timeout=10)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET /{path} HTTP/1.1\r\nHost: {hostport}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        head = b""
        while b"\r\n\r\n" not in head:
            head += self.sock.recv(1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise RuntimeError(head.decode(errors="replace"))
        self.next_id = 0

    def _send(self, text):
        data = text.encode()
        mask = os.urandom(4)
        header = bytes([0x81])
        n = len(data)
        if n < 126:
            header += bytes([0x80 | n])
        elif n < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", n)
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", n)
        self.sock.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def _exact(self, n):
        out = b""
        while len(out) < n:
            chunk = self.sock.recv(n - len(out))
            if not chunk:
                raise RuntimeError("DevTools closed")
            out += chunk
        return out

    def _receive(self):
        first, second = self._exact(2)
        n = second & 0x7F
        if n == 126:
            n = struct.unpack(">H", self._exact(2))[0]
        elif n == 127:
            n = struct.unpack(">Q", self._exact(8))[0]
        return first & 0x0F, self._exact(n)

    def evaluate(self, expression):
        self.next_id += 1
        self._send(json.dumps({"id": self.next_id, "method": "Runtime.evaluate",
                               "params": {"expression": expression, "returnByValue": True}}))
        while True:
            opcode, payload = self._receive()
            if opcode != 1:
                continue
            message = json.loads(payload)
            if message.get("id") == self.next_id:
                return message.get("result", {}).get("result", {}).get("value")


def chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        if shutil.which(name):
            return shutil.which(name)
    return None


def start_browser(binary, url, profile):
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
             "--remote-debugging-port=0", "--window-size=1366,900",
             "--allow-file-access-from-files"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    browser = subprocess.Popen([binary] + flags + [url], stderr=subprocess.PIPE, text=True)
    for line in browser.stderr:
        if "DevTools listening on" in line:
            ws = line.strip().split(" ")[-1]
            port = ws.split("//")[1].split("/")[0].split(":")[1]
            return browser, port
    raise RuntimeError("chromium did not open its DevTools port")


def page_target(devtools_port, url_start):
    deadline = time.time() + 10
    while time.time() < deadline:
        with urllib.request.urlopen(f"http://127.0.0.1:{devtools_port}/json/list") as r:
            for target in json.load(r):
                if target.get("type") == "page" and target.get("url", "").startswith(url_start):
                    return DevTools(target["webSocketDebuggerUrl"])
        time.sleep(0.1)
    raise RuntimeError("no page target")


def wait_for(tools, expression, expected, seconds):
    deadline = time.time() + seconds
    value = None
    while time.time() < deadline:
        value = tools.evaluate(expression)
        if value == expected:
            return True, value
        time.sleep(0.05)
    return False, value


def main():
    binary = chromium()
    if binary is None:
        print("skipped: chromium is not installed (scripts/install-deps installs it)")
        return SKIP
    work = tempfile.mkdtemp(prefix="hoopsy-browser-")
    host = subprocess.Popen([sys.argv[1], os.path.join(work, "site")], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True)
    browsers = []
    try:
        port = int(host.stdout.readline().split()[1])
        url = f"http://127.0.0.1:{port}/"
        browser, devtools = start_browser(binary, url, os.path.join(work, "profile"))
        browsers.append(browser)
        page = page_target(devtools, url)
        ok, value = wait_for(page, "document.getElementById('visitor-score').textContent", "3", 10)
        if not ok:
            print(f"FAIL: the page never showed the visitors' 3, it shows {value!r}")
            return 1
        name = page.evaluate("document.getElementById('home-name').textContent")
        bold = page.evaluate("document.querySelectorAll('#home-name b').length")
        if name != "Harbor <b>Hawks</b>" or bold != 0:
            print(f"FAIL: a team name was taken as markup: {name!r}, {bold} bold elements")
            return 1
        first = page.evaluate("document.getElementById('clock').textContent")
        ok, later = wait_for(page, "document.getElementById('clock').textContent", "7:40", 4)
        if not first.startswith("7:4") or not ok:
            print(f"FAIL: the running clock showed {first!r}, then {later!r}, not counting down")
            return 1
        page.evaluate("window.__notReloaded = true")
        host.stdin.write("shot\n")
        host.stdin.flush()
        host.stdout.readline()
        started = time.time()
        ok, value = wait_for(page, "document.getElementById('home-score').textContent", "2", 2.0)
        took = time.time() - started
        kept = page.evaluate("window.__notReloaded === true")
        if not ok or not kept:
            print(f"FAIL: within 2 s the home score shows {value!r}, page kept: {kept}")
            return 1
        print(f"the page showed the new score {took:.2f} s after the change, without a reload")
        plays = page.evaluate("document.querySelectorAll('#plays li').length")
        if plays != 2:
            print(f"FAIL: the play-by-play lists {plays} lines, not 2")
            return 1

        folder_url = "file://" + os.path.join(work, "site", "index.html")
        browser2, devtools2 = start_browser(binary, folder_url, os.path.join(work, "profile2"))
        browsers.append(browser2)
        disk = page_target(devtools2, "file://")
        ok, value = wait_for(disk, "document.getElementById('home-score').textContent + '-' + "
                             "document.getElementById('visitor-score').textContent", "2-3", 10)
        if not ok:
            print(f"FAIL: the folder's page opened from disk shows {value!r}, not 2-3")
            return 1
        print("the live folder's page opened from disk shows the game")
        return 0
    finally:
        for b in browsers:
            b.kill()
            b.wait()
        host.kill()
        host.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
