#!/usr/bin/python3
"""The browser build played in headless Chromium, as a phone would: a fresh profile opens on
the coached first match in level 1-1, a tap sends the coach off, the pitch shows, a touch swipe
kicks the first practice ball, the save survives a reload, and the page logs no error.

    tests/web/browser_test.py [BUILD_DIR]     (default build-web; scripts/test runs it)
"""
import json
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

BUILD_DIR = "build-web"
WIDTH, HEIGHT = 540, 960
START_TIMEOUT = 90  # a slow CI machine compiles 4 MB of WebAssembly in software


def colour_shares(png):
    """Shares of sampled pixels that are lit grass (bright, clearly green) and that are distinct colours."""
    width, height, rows = browser.decode_png(png)
    green, seen, samples = 0, set(), 0
    for row in rows[::4]:
        for x in range(0, width * 4, 16):
            r, g, b = row[x], row[x + 1], row[x + 2]
            green += g > 90 and g > r + 30 and g > b + 30
            seen.add((r >> 4, g >> 4, b >> 4))
            samples += 1
    return green / samples, len(seen)


class BrowserBuild(unittest.TestCase):
    """One page session, step by step: each step leaves the page as the next one needs it."""

    @classmethod
    def setUpClass(cls):
        cls.server = browser.Server(BUILD_DIR)
        cls.browser = browser.Browser(WIDTH, HEIGHT)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def wait_status(self, condition, timeout, what):
        return self.browser.wait_for(
            "(function(){ if (!(window.Module && Module.velmora && Module.velmora.ready)) return null;"
            " var s = Module.velmora.status(); return (%s) ? s : null; })()" % condition, timeout, what)

    def press(self, button, timeout=10):
        self.browser.press(button, timeout)

    def screenshot(self, name):
        png = self.browser.screenshot_png()
        with open(os.path.join(BUILD_DIR, name), "wb") as f:
            f.write(png)
        width, height, _ = browser.decode_png(png)
        self.assertEqual((width, height), (WIDTH, HEIGHT))
        return png

    def assert_no_errors(self):
        b = self.browser
        self.assertEqual(b.exceptions, [], "the page threw")
        errors = [text for level, text in b.console
                  if level in ("error", "log-error", "assert") or text.startswith("[E]") or "Aborted" in text]
        self.assertEqual(errors, [], "the page logged errors")

    def sound_lines(self):
        return [text for _, text in self.browser.console if "Audio:" in text]

    def test_1_the_page_opens_on_the_coached_first_match_filling_the_screen(self):
        b = self.browser
        b.navigate(self.server.url())
        # A fresh profile is a new player: the game starts in level 1-1 with the coach.
        s = self.wait_status("s.started && s.scene == 'LevelWorld1'", START_TIMEOUT, "the coached first match")
        self.assertTrue(s["firstRun"], "a fresh profile is a first run")
        self.assertTrue(s["storePersistent"], "the store lives in a file of the data folder")
        self.assertEqual(b.evaluate("[Module.canvas.width, Module.canvas.height]"), [WIDTH, HEIGHT])
        self.assertTrue(b.evaluate("getComputedStyle(document.getElementById('loading')).display == 'none'"),
                        "the loading screen is gone once the game runs")
        time.sleep(2.0)  # the coach's entrance
        _, colours = colour_shares(self.screenshot("browser-coach.png"))
        self.assertGreater(colours, 40, "the pitch and the coach are drawn, not a blank canvas")
        self.assertEqual(self.sound_lines(), [], "browsers start sound only after a touch")
        self.assert_no_errors()

    def test_2_a_tap_sends_the_coach_off_and_a_swipe_kicks_the_practice_ball(self):
        b = self.browser
        b.tap(WIDTH / 2, HEIGHT * 0.4)
        before = self.wait_status("s.kick == 'swipe'", 30, "the kicker to wait for the first practice swipe")
        time.sleep(1.0)  # the finger shows the gesture first
        self.assertEqual(before["ballsLeft"], 14, "the match's ten balls and four to practise with")
        green, _ = colour_shares(self.screenshot("browser-first-frame.png"))
        self.assertGreater(green, 0.25, "the pitch's grass fills much of the screen")
        # Straight up from below the ball, as far as a thumb goes: a kick at the goal.
        b.swipe((WIDTH / 2, HEIGHT * 0.92), (WIDTH / 2, HEIGHT * 0.47))
        after = self.wait_status("s.ballsLeft < %d" % before["ballsLeft"], 15, "the ball to be kicked")
        self.assertEqual(after["ballsLeft"], before["ballsLeft"] - 1)
        self.assertEqual(len(self.sound_lines()), 1, "the first touch started the sound, once")
        self.assert_no_errors()

    def test_3_the_save_survives_a_reload(self):
        b = self.browser
        self.wait_status("s.syncs >= 1 && !s.syncing", 15, "the first save to reach IndexedDB")
        # Hiding the page pauses the game, saves and copies the data folder out again.
        synced = b.status()["syncs"]
        b.evaluate("dispatchEvent(new Event('pagehide'))")
        saved = self.wait_status("s.syncs > %d && !s.syncing" % synced, 15, "the save on pagehide")
        b.reload()
        time.sleep(0.5)
        again = self.wait_status("s.started && s.frame > 5", START_TIMEOUT, "the game after the reload")
        self.assertFalse(again["firstRun"], "the reloaded game found the first run's save")
        self.assertGreaterEqual(again["storeKeys"], saved["storeKeys"], "every saved key came back")
        self.assert_no_errors()


class Download(unittest.TestCase):
    """What a phone downloads before the first frame."""

    def test_the_webassembly_stays_under_5_mb(self):
        size = os.path.getsize(os.path.join(BUILD_DIR, "velmora.wasm"))
        self.assertLess(size, 5 * 1000 * 1000, "velmora.wasm is %.2f MB" % (size / 1e6))


if __name__ == "__main__":
    if len(sys.argv) > 1:
        BUILD_DIR = sys.argv.pop(1)
    if not os.path.exists(os.path.join(BUILD_DIR, "velmora.html")):
        sys.exit("browser_test: no %s/velmora.html; run scripts/build-web" % BUILD_DIR)
    unittest.main(verbosity=2)
