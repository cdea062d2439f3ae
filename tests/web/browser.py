"""Drives the browser build of the game in headless Chromium over the DevTools protocol.

Serves build-web/ on loopback (web/serve.py), starts Chromium with a fresh profile and talks to the page:
evaluating script, sending touches, taking screenshots, collecting the console.
Uses only Debian's python3 and python3-websocket.
"""
import base64
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request
import zlib

import websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
from serve import Server  # noqa: E402,F401  (build-web/ on loopback)


def chromium_flags(profile, width, height):
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
             "--remote-debugging-port=0", "--window-size=%d,%d" % (width, height),
             # WebGL 2 without a GPU: Chromium's software renderer.
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             # Sound may start without a gesture, so the test hears no warning about it.
             "--autoplay-policy=no-user-gesture-required", "about:blank"]
    if os.geteuid() == 0:
        flags.insert(0, "--no-sandbox")  # Chromium refuses to run its sandbox as root
    flags[0:0] = os.environ.get("VELMORA_CHROMIUM_FLAGS", "").split()  # for trying flags by hand
    return flags


class Browser:
    """One headless Chromium with one page, closed (profile removed) by close()."""

    def __init__(self, width=540, height=960, chromium="chromium"):
        self.profile = tempfile.mkdtemp(prefix="velmora-chromium-")
        self.proc = subprocess.Popen([chromium] + chromium_flags(self.profile, width, height),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.console = []     # (level, text)
        self.exceptions = []  # texts
        self._id = 0
        self._ws = None
        try:
            port = self._devtools_port()
            pages = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port, timeout=10))
            page = next(p for p in pages if p["type"] == "page")
            self._ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=30, suppress_origin=True)
            for domain in ("Runtime", "Page", "Log"):
                self.call(domain + ".enable")
            # A phone held upright: its screen size, and fingers instead of a mouse.
            self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                      mobile=True)
            self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        except Exception:
            self.close()
            raise

    def _devtools_port(self):
        path = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise RuntimeError("chromium exited with status %d" % self.proc.returncode)
            if os.path.exists(path):
                with open(path) as f:
                    first = f.readline().strip()
                if first:
                    return int(first)
            time.sleep(0.1)
        raise RuntimeError("chromium did not open its DevTools port")

    def call(self, method, **params):
        self._id += 1
        my_id = self._id
        self._ws.send(json.dumps({"id": my_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self._ws.recv())
            if msg.get("id") == my_id:
                if "error" in msg:
                    raise RuntimeError("%s: %s" % (method, msg["error"]))
                return msg.get("result", {})
            self._event(msg)

    def _event(self, msg):
        method, params = msg.get("method"), msg.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append((params.get("type"), text))
        elif method == "Runtime.exceptionThrown":
            d = params.get("exceptionDetails", {})
            self.exceptions.append(d.get("exception", {}).get("description") or d.get("text", "?"))
        elif method == "Log.entryAdded":
            e = params.get("entry", {})
            self.console.append(("log-" + e.get("level", "?"), e.get("text", "") + " " + e.get("url", "")))

    def evaluate(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise RuntimeError("%s: %s" % (expression, r["exceptionDetails"].get("text")))
        return r.get("result", {}).get("value")

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def wait_for(self, expression, timeout, what):
        """Polls a script expression until it is truthy; its last value is returned."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("timed out after %.0f s waiting for %s" % (timeout, what))
            time.sleep(0.1)

    def status(self):
        return self.evaluate("window.Module && Module.velmora && Module.velmora.ready"
                             " ? Module.velmora.status() : null")

    def touch(self, kind, x=None, y=None):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def swipe(self, start, end, steps=12, frame_seconds=1 / 60):
        (x0, y0), (x1, y1) = start, end
        self.touch("touchStart", x0, y0)
        for i in range(1, steps + 1):
            time.sleep(frame_seconds)
            t = i / steps
            self.touch("touchMove", x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
        time.sleep(frame_seconds)
        self.touch("touchEnd")

    def tap(self, x, y, hold_seconds=0.05):
        self.touch("touchStart", x, y)
        time.sleep(hold_seconds)
        self.touch("touchEnd")

    def press(self, button, timeout=10):
        """Taps the middle of the game's shown button of that name (or of the first shown of a
        tuple of names), as a finger would, once it is there and at rest (a page that slides
        in, a dialog that pops up)."""
        names = [button] if isinstance(button, str) else list(button)
        find = "[%s].map(function (n) { return Module.velmora.find(n); }).filter(Boolean)[0]" % ", ".join(
            json.dumps(n) for n in names)
        deadline, last = time.monotonic() + timeout, None
        while True:
            at = self.evaluate("Module.velmora.ready && %s" % find)
            if at and at == last:
                break
            if time.monotonic() > deadline:
                raise AssertionError("no button %s at rest within %d s; shown: %s"
                                     % (button, timeout, (self.status() or {}).get("buttons")))
            last = at
            time.sleep(0.25)
        self.tap(at["x"], at["y"])

    def screenshot_png(self):
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])

    def close(self):
        if self._ws:
            try:
                self._ws.close()
            except Exception:
                pass
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


def decode_png(data):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG, as Chromium writes them."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            if depth != 8 or color not in (2, 6):
                raise ValueError("unexpected PNG format")
            channels = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        base = y * (stride + 1)
        f, line = raw[base], bytearray(raw[base + 1:base + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if channels == 4 else bytes(
            v for j in range(width) for v in (line[3 * j], line[3 * j + 1], line[3 * j + 2], 255)))
        prev = line
    return width, height, rows
