#!/usr/bin/env python3
"""Plays the browser build in headless chromium (software WebGL) through the page's test
hook, with real touches, and checks what a player would see:

  - the main menu draws (the pixels of a screenshot);
  - a touch on the main menu's new game (and its yes) starts level 1, whose screen shows
    both joysticks;
  - two fingers at once walk and turn the hero;
  - a save into a cell survives a page reload: the cell loads where the hero stood.

    tests/web/browser_test.py SITE_DIR [--shots DIR] [--measure FILE]

SITE_DIR is what tools/web writes (build/web/site). The figures (start-up to the first
frame, frame time in level 1, the compressed download) are printed, and written as JSON
with --measure. Chromium is driven over its pipe protocol, so nothing but the standard
library is needed.
"""
import argparse
import base64
import functools
import gzip
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

WIDTH, HEIGHT = 1280, 720


class Failure(Exception):
    pass


# What chromium answers an evaluation while the page navigates or reloads.
NAVIGATING = ("Inspected target navigated or closed", "Execution context was destroyed",
              "Cannot find default execution context")


# --- a static server for the site, as any would serve it ---------------------------------
class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def serve(site):
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# --- chromium over --remote-debugging-pipe ----------------------------------------------
def find_chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    raise Failure("chromium is not installed (tools/web installs it)")


class Browser:
    def __init__(self, profile):
        to_chrome_r, self.to_chrome = os.pipe()
        self.from_chrome, from_chrome_w = os.pipe()

        def child_fds():
            # The protocol's fixed descriptors: 3 for what chromium reads, 4 for its answers.
            read_end, write_end = os.dup(to_chrome_r), os.dup(from_chrome_w)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)
            for fd in (read_end, write_end, to_chrome_r, from_chrome_w, self.to_chrome, self.from_chrome):
                if fd > 4:
                    os.close(fd)

        flags = [
            "--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-extensions",
            "--mute-audio", "--autoplay-policy=no-user-gesture-required",
            "--remote-debugging-pipe", "--user-data-dir=" + profile,
            "--window-size=%d,%d" % (WIDTH, HEIGHT),
        ]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # chromium refuses to run as root with its sandbox
        self.log = open(os.path.join(profile, "chromium.log"), "wb")
        self.proc = subprocess.Popen([find_chromium()] + flags + ["about:blank"], preexec_fn=child_fds,
                                     close_fds=False, stdout=self.log, stderr=self.log)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self.buffer = b""
        self.next_id = 0
        self.session = None

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except Exception:
            pass
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.log.close()

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.time() > deadline:
                raise Failure("chromium did not answer in time")
            chunk = os.read(self.from_chrome, 1 << 20)
            if not chunk:
                raise Failure("chromium closed its pipe (see chromium.log in the profile)")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=True, timeout=60):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_chrome, json.dumps(message).encode() + b"\0")
        deadline = time.time() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise Failure("%s: %s" % (method, reply["error"].get("message")))
                return reply.get("result", {})

    def open_page(self):
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True}, session=False)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Emulation.setDeviceMetricsOverride", {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
        self.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def eval(self, expression, timeout=60):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in result:
            raise Failure("page: %s: %s" % (expression, result["exceptionDetails"].get("exception", {}).get("description", result["exceptionDetails"].get("text"))))
        return result["result"].get("value")

    def wait_for(self, expression, what, timeout=90):
        deadline = time.time() + timeout
        while time.time() < deadline:
            try:
                value = self.eval(expression)
            except Failure as e:
                # A page that is loading anew has no context to ask for a moment.
                if not any(m in str(e) for m in NAVIGATING):
                    raise
                value = None
            if value:
                return value
            time.sleep(0.1)
        tail = self.eval("window.lintara ? lintara.output().slice(-8).join('\\n') : ''")
        raise Failure("waited %d s for %s; the game's last lines:\n%s" % (timeout, what, tail))

    def touch(self, kind, points):
        self.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def screenshot(self, path):
        data = base64.b64decode(self.call("Page.captureScreenshot", {"format": "png"})["data"])
        with open(path, "wb") as f:
            f.write(data)
        return data


# --- PNG pixels, for the screenshot checks ----------------------------------------------
def png_pixels(data):
    """(width, height, rows of RGB tuples) of an 8-bit RGB or RGBA PNG."""
    width, height, depth, kind = struct.unpack(">IIBB", data[16:26])
    if depth != 8 or kind not in (2, 6):
        raise Failure("screenshot is not an 8-bit RGB(A) PNG")
    channels = 3 if kind == 2 else 4
    pos, raw = 8, b""
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        if tag == b"IDAT":
            raw += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(raw)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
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
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def picture_report(data, step=8):
    """How many distinct colours a coarse grid of the picture has, and its brightest value."""
    _, _, rows = png_pixels(data)
    samples = [px for row in rows[::step] for px in row[::step]]
    colours = {(r // 16, g // 16, b // 16) for r, g, b in samples}
    return len(colours), max(max(p) for p in samples)


# --- the game, through the page's hook --------------------------------------------------
class Game:
    def __init__(self, browser, url):
        self.b = browser
        self.url = url

    def start(self):
        self.b.call("Page.navigate", {"url": self.url})
        self.b.wait_for("window.lintara && lintara.frames() > 30", "the game's first frames")

    def level(self):
        return self.b.eval("lintara.level()")

    def frames(self):
        return self.b.eval("lintara.frames()")

    def where(self, path):
        return self.b.eval("lintara.where(%s)" % json.dumps(path))

    def wait_frames(self, n):
        target = self.frames() + n
        self.b.wait_for("lintara.frames() >= %d" % target, "%d frames" % n)

    def tap(self, path, then=None, timeout=60):
        """A finger down and up on a shown UI object, as the browser delivers a touch. With
        `then` (a page expression), taps again until it holds: a panel still flying in may
        not take the first touch."""
        for _ in range(4):
            at = self.b.wait_for("lintara.where(%s)" % json.dumps(path), "%s to show" % path, timeout)
            point = {"x": at["x"], "y": at["y"], "id": 0}
            self.b.touch("touchStart", [point])
            self.wait_frames(2)
            self.b.touch("touchEnd", [])
            self.wait_frames(2)
            if then is None:
                return
            deadline = time.time() + 10
            while time.time() < deadline:
                if self.b.eval(then):
                    return
                time.sleep(0.2)
        raise Failure("a touch on %s did not lead to %s" % (path, then))

    def tap_if_shown(self, path, frames=30):
        self.wait_frames(frames)
        if self.where(path):
            self.tap(path)
            return True
        return False

    def dump(self):
        name = "/tmp/page-dump-%d.json" % self.frames()
        if not self.b.eval("lintara.script(%s)" % json.dumps("0 dump %s" % name)):
            raise Failure("the page refused the dump line")
        self.wait_frames(2)
        return json.loads(self.b.eval("lintara.readFile(%s)" % json.dumps(name)))

    def script(self, text):
        if not self.b.eval("lintara.script(%s)" % json.dumps(text)):
            raise Failure("the page refused the script lines: %s" % text)


def object_at(dump, suffix):
    for o in dump["objects"]:
        if o["path"] == suffix or o["path"].endswith("/" + suffix):
            return o
    raise Failure("the scene has no object %s" % suffix)


def shown(path):
    return "lintara.where(%s) !== null" % json.dumps(path)


def through_the_intro(game):
    # A fresh profile is asked for its consent once, and then sees the whole intro film;
    # at later starts a tap skips it.
    game.tap_if_shown("ConsentCanvas/Policy/Card/Agree")
    game.wait_frames(20)
    deadline = time.time() + 240
    while not game.where("Canvas/Main/NewGame"):
        if time.time() > deadline:
            raise Failure("the main menu's new game never showed")
        game.b.touch("touchStart", [{"x": WIDTH * 0.7, "y": HEIGHT * 0.9, "id": 0}])
        game.wait_frames(2)
        game.b.touch("touchEnd", [])
        game.wait_frames(20)


def new_game(game):
    game.tap("Canvas/Main/NewGame", then=shown("Canvas/NewGame/Yes"))
    game.tap("Canvas/NewGame/Yes", then="lintara.level() === 1")
    game.b.wait_for("lintara.frames() > 0 && lintara.where('Canvas/Menu/MenuButton') !== null", "level 1's screen")
    game.tap_if_shown("Overlay/Info/Ok", frames=10)


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5


def run(site, shots, measure_path):
    for name in ("index.html", "lintara.js", "lintara.wasm", "lintara.data"):
        if not os.path.isfile(os.path.join(site, name)):
            raise Failure("%s has no %s: build it with tools/web" % (site, name))
    server = serve(site)
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    profile = tempfile.mkdtemp(prefix="lintara-chromium-")
    browser = Browser(profile)
    checks = []
    try:
        browser.open_page()
        game = Game(browser, url)
        loaded = time.time()
        game.start()
        figures = {"startupMs": browser.eval("lintara.firstFrameMs")}

        # The main menu draws.
        through_the_intro(game)
        game.wait_frames(30)
        colours, brightest = picture_report(browser.screenshot(os.path.join(shots, "web-main-menu.png")))
        if colours < 12 or brightest < 120:
            raise Failure("the main menu's screenshot is nearly blank (%d colours, brightest %d)" % (colours, brightest))
        checks.append("the main menu draws (%d colours)" % colours)

        # A touch on the new game (and its yes) starts level 1, with both joysticks.
        new_game(game)
        game.wait_frames(60)
        browser.screenshot(os.path.join(shots, "web-level1.png"))
        left, right = game.where("LeftStick"), None
        start = game.dump()
        sticks = [o["path"] for o in start["objects"] if o["path"].endswith("LeftStick") or o["path"].endswith("RightStick")]
        if len(sticks) != 2:
            raise Failure("level 1 does not show two joysticks: %s" % sticks)
        left, right = (game.where(p) for p in sorted(sticks))
        if not left or not right:
            raise Failure("a joystick of level 1 is hidden")
        checks.append("a touch on new game starts level 1, with both joysticks")

        # Two fingers at once: the left one walks, the right one turns.
        hero0 = object_at(start, "Player")
        fingers = [{"x": left["x"], "y": left["y"], "id": 1}, {"x": right["x"], "y": right["y"], "id": 2}]
        browser.touch("touchStart", fingers)
        game.wait_frames(2)
        # Dragged as a thumb drags, a step a frame or two, then held: a busy machine draws
        # few frames a second, so the fingers stay until the hero has gone, or 600 frames.
        for step in (20, 40, 60):
            moved = [{"x": left["x"], "y": left["y"] - step, "id": 1}, {"x": right["x"] + step, "y": right["y"], "id": 2}]
            browser.touch("touchMove", moved)
            game.wait_frames(2)
        held_until = game.frames() + 600
        while True:
            game.wait_frames(30)
            hero1 = object_at(game.dump(), "Player")
            walked = distance(hero0["position"], hero1["position"])
            turned = abs((hero1["eulerAngles"][1] - hero0["eulerAngles"][1] + 180) % 360 - 180)
            if (walked >= 0.3 and turned >= 5) or game.frames() >= held_until:
                break
        browser.touch("touchEnd", [])
        game.wait_frames(5)
        if walked < 0.3 or turned < 5:
            raise Failure("two fingers on the joysticks walked %.2f m and turned %.1f degrees" % (walked, turned))
        checks.append("two fingers walk %.1f m and turn %.0f degrees at once" % (walked, turned))

        # Frame time in level 1: the game's own work per frame, and the frame interval.
        browser.eval("lintara.frameWorkMs.length = 0")
        t0, f0 = time.time(), game.frames()
        game.wait_frames(240)
        work = sorted(browser.eval("lintara.frameWorkMs"))
        figures["level1FrameIntervalMs"] = round((time.time() - t0) * 1000 / (game.frames() - f0), 2)
        figures["level1FrameWorkMedianMs"] = round(work[len(work) // 2], 2)
        figures["level1FrameWorkP95Ms"] = round(work[int(len(work) * 0.95)], 2)

        # A save into cell 3, in the browser's storage before the check goes on.
        saved_at = object_at(game.dump(), "Player")["position"]
        game.tap("Canvas/Menu/MenuButton", then=shown("Canvas/Menu/Panel/Bar/Save"))
        game.tap("Canvas/Menu/Panel/Bar/Save", then=shown("Canvas/Menu/Panel/SaveSlots/Slot3"))
        game.tap("Canvas/Menu/Panel/SaveSlots/Slot3", then=shown("Canvas/Menu/Panel/SaveAsk/Yes"))
        game.tap("Canvas/Menu/Panel/SaveAsk/Yes", then="!(%s)" % shown("Canvas/Menu/Panel/SaveAsk/Yes"))
        if not browser.wait_for("lintara.saved()", "the save to reach IndexedDB"):
            raise Failure("the save did not reach IndexedDB")
        # The cell's label says "saved" once the copy holding the save has landed.
        game.wait_frames(3)
        texts = [c for c in object_at(game.dump(), "Canvas/Menu/Panel/SaveSlots/Slot3/Label")["components"] if c["type"] == "Text"]
        label = texts[0]["fields"].get("text") if texts else None
        if label not in ("Cell 3 has a save", "Ячейка 3 записана"):
            raise Failure("after the save reached IndexedDB cell 3's label reads %r" % label)

        # The browser's storage refuses two copies: the page tries again by itself, the third
        # lands, and the game never says that saving is off.
        browser.eval("""(function () {
          const real = Module.FS.syncfs;
          window.storageRefuses = function (n) {
            Module.FS.syncfs = function (populate, done) {
              if (!populate && n > 0) { n--; setTimeout(function () { done(new Error("refused by the test")); }, 0); return; }
              return real.call(Module.FS, populate, done);
            };
          };
          return true;
        })()""")
        if not browser.eval("storageRefuses(2); Module.lintaraSync(0); lintara.saved()", timeout=30):
            raise Failure("a copy refused twice was not tried again until it landed")
        if browser.eval("!!Module.lintaraSyncFailed || (%s)" % shown("Overlay/SaveNotice/Banner")):
            raise Failure("two refused copies that were tried again put the saving-off notice up")
        # Refusing every copy: after its last try the page gives up and the game's notice says
        # saving is off; once the storage takes copies again, the next one lands and it goes.
        if browser.eval("storageRefuses(1000); Module.lintaraSync(0); lintara.saved()", timeout=30):
            raise Failure("a copy the storage always refuses was reported as landed")
        browser.wait_for(shown("Overlay/SaveNotice/Banner"), "the saving-off notice", timeout=10)
        if not browser.eval("storageRefuses(0); Module.lintaraSync(0); lintara.saved()", timeout=30):
            raise Failure("the storage took copies again but the next copy did not land")
        browser.wait_for("!(%s)" % shown("Overlay/SaveNotice/Banner"), "the saving-off notice to go", timeout=10)
        checks.append("a refused copy into IndexedDB is tried again; one always refused puts the saving-off notice up")

        # The page reloads: the cell is still there and loads where the hero stood.
        browser.eval("window.beforeReload = true")
        browser.call("Page.reload")
        browser.wait_for("!window.beforeReload && window.lintara && lintara.frames() > 30", "the game after the reload")
        through_the_intro(game)
        game.tap("Canvas/Main/Load", then=shown("Canvas/LoadGame/Browser/Slots/Slot3"))
        game.tap("Canvas/LoadGame/Browser/Slots/Slot3", then=shown("Canvas/LoadGame/Browser/LoadAsk/Yes"))
        game.tap("Canvas/LoadGame/Browser/LoadAsk/Yes", then="lintara.level() === 1")
        game.wait_frames(10)
        loaded_at = object_at(game.dump(), "Player")["position"]
        if distance(saved_at, loaded_at) > 0.25:
            raise Failure("cell 3 after the reload put the hero at %s, saved at %s" % (loaded_at, saved_at))
        checks.append("a save into cell 3 survives a page reload")

        figures["downloadBytes"] = {}
        total = 0
        for name in ("index.html", "lintara.js", "lintara.wasm", "lintara.data"):
            with open(os.path.join(site, name), "rb") as f:
                size = len(gzip.compress(f.read(), 9))
            figures["downloadBytes"][name] = size
            total += size
        figures["downloadBytes"]["total (gzip)"] = total
        figures["testSeconds"] = round(time.time() - loaded, 1)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    for c in checks:
        print("ok: " + c)
    print("figures: " + json.dumps(figures))
    if measure_path:
        with open(measure_path, "w") as f:
            json.dump(figures, f, indent=1)
    return len(checks)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("site")
    parser.add_argument("--shots", default=None, help="where the screenshots go (the site's parent folder when not given)")
    parser.add_argument("--measure", default=None)
    args = parser.parse_args()
    shots = args.shots or os.path.dirname(os.path.abspath(args.site))
    os.makedirs(shots, exist_ok=True)
    try:
        passed = run(os.path.abspath(args.site), shots, args.measure)
    except Failure as e:
        print("web test failed: %s" % e, file=sys.stderr)
        return 1
    print("web test: all %d checks passed" % passed)
    return 0


if __name__ == "__main__":
    sys.exit(main())
