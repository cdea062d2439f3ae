#!/usr/bin/python3
"""Frames per second of the browser build in headless Chromium at a phone's 540 x 960.

    bench/web_fps.py [BUILD_DIR] [SECONDS]      (default build-web, 10)

Opens level 1-1 through the menus with touches, kicks once, then counts the game's frames over SECONDS
of wall time while the ball flies and the next turn comes. Prints one JSON object. Headless
Chromium draws WebGL in software (SwiftShader), so a phone's GPU does better; the browser
caps the rate at its 60 Hz.
"""
import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402

WIDTH, HEIGHT = 540, 960


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    server = browser.Server(build)
    b = browser.Browser(WIDTH, HEIGHT)
    try:
        b.navigate(server.url())
        b.wait_for("window.Module && Module.velmora && Module.velmora.ready", 90, "the game")
        play = ["Play", "ButtonPlay"]  # the play buttons of the menus and dialogs, by either name
        for button in (play, "Level1-1", play):  # main menu, level selection, the level's dialog
            b.press(button)
        s = b.wait_for("(function(){ var s = Module.velmora.status(); return s.kick == 'swipe'"
                       " || s.buttons.some(function (n) { return %s.indexOf(n) >= 0; }) ? s : null; })()"
                       % json.dumps(play), 30, "the level")
        if s["kick"] != "swipe":
            b.press(play)  # the match's start dialog
        b.wait_for("Module.velmora.status().kick == 'swipe'", 30, "the kicker")
        b.swipe((WIDTH / 2, HEIGHT * 0.92), (WIDTH / 2, HEIGHT * 0.47))
        start_frame, start = b.status()["frame"], time.monotonic()
        time.sleep(seconds)
        end = b.status()
        frames, wall = end["frame"] - start_frame, time.monotonic() - start
        # updateMs and renderMs: the game's own CPU time per frame (the last half second);
        # the rest of a frame is the browser's, drawing WebGL and composing the page.
        print(json.dumps({"width": WIDTH, "height": HEIGHT, "seconds": round(wall, 2), "frames": frames,
                          "fps": round(frames / wall, 1), "updateMs": end["updateMs"],
                          "renderMs": end["renderMs"], "drawCalls": end["drawCalls"],
                          "triangles": end["triangles"]}))
    finally:
        b.close()
        server.close()


if __name__ == "__main__":
    main()
