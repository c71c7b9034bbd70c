#!/usr/bin/env python3
"""The page on a phone, in headless Chromium with a phone's screen (390 x 844
CSS pixels, three device pixels to one) and touch, against the native
program on the scripted backend (web_replay). Run by unittest, with the page
in SAGIX_PAGE_DIR and web_replay in SAGIX_WEB_REPLAY:

  Phone.test_phone   the screen fills the width; taps are clicks; a text
      entry gives the on-screen keyboard's input the focus and its text
      reaches the program; a pan follows one finger until it lifts
  Phone.test_fingers two fingers pinch out and in, zooming about their
      centre as the wheel does, and drag the plot as the arrow keys move it;
      one finger still draws a vector
"""

import math
import os
import sys
import time
import unittest

# No compiled copy of browser.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import SCREEN_H, SCREEN_W, read, wait_idle  # noqa: E402
from journey_test import LOAD, PAN, QUIT, ZOOM_IN  # noqa: E402
from screen_test import native  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

DATA = b'1.5 2 0.5 1\n3 4 -1 0.5\n6 7.25 0.75 -1.5\n'
WIDTH, HEIGHT, RATIO = 390, 844, 3
# The pan's steps, in screen pixels: a finger moves so far, in CSS pixels
# at the screen's scale.
STEPS = [(10, 5), (10, 5), (-5, 10)]

JOURNEY = [
    # The file opened during the splash is loaded once it has gone.
    ('closed', [('open', 'field.dat'), ('click', 5, 450)]),
    ('loaded', [('click', *LOAD), ('keys', 'field.dat'), ('key', 13)]),
    ('zoomed', [('click', *ZOOM_IN)]),
    # Where the pointer is when the pan ends is the page's own (as in the
    # journey): a tap on the panel's dead spot puts it in a known place.
    ('panned', [('click', *PAN), ('parked', 320, 240)] + [('nudge', *s) for s in STEPS] +
     [('press',), ('click', 5, 450)]),
]


def screen_rect(driver):
    return driver.execute_script(
        'return document.getElementById("screen").getBoundingClientRect().toJSON()')


def touch(driver, kind, points):
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
        'type': kind,
        'touchPoints': [{'x': x, 'y': y, 'id': k} for k, (x, y) in enumerate(points)]})


def tap(driver, x, y):
    """A finger's tap on the middle of screen pixel (x, y)."""
    r = screen_rect(driver)
    at = (r['left'] + (x + 0.5) * r['width'] / SCREEN_W,
          r['top'] + (y + 0.5) * r['height'] / SCREEN_H)
    touch(driver, 'touchStart', [at])
    touch(driver, 'touchEnd', [])


def on_phone(driver, url):
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': WIDTH, 'height': HEIGHT, 'deviceScaleFactor': RATIO, 'mobile': True})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                           {'enabled': True, 'maxTouchPoints': 5})
    driver.get(url + 'index.html')
    wait_idle(driver)


def phone(work, page_dir, replay):
    failures = []
    with open(os.path.join(work, 'field.dat'), 'wb') as f:
        f.write(DATA)
    frames = native(work, replay, JOURNEY)
    with browser.served(page_dir) as url, browser.chromium(os.path.join(work, 'dl')) as driver:
        on_phone(driver, url)
        browser.open_files(driver, [os.path.join(work, 'field.dat')])
        r = screen_rect(driver)
        if r['left'] < 0 or r['right'] > WIDTH or r['width'] < WIDTH - 8:
            failures.append('the screen is %g wide at %g on a %d-wide phone'
                            % (r['width'], r['left'], WIDTH))

        def compare(name):
            wait_idle(driver)
            diff = browser.differences(browser.canvas_colours(driver),
                                       read(os.path.join(frames, name + '.fb')))
            if diff:
                failures.append('after "%s": %s' % (name, diff))

        tap(driver, 5, 450)
        compare('closed')

        tap(driver, *LOAD)
        wait_idle(driver)
        focused = driver.execute_script('return document.activeElement.id')
        if focused != 'typing':
            failures.append('in LOAD\'s entry the focus is on %r, not the keyboard\'s input'
                            % focused)
        typing = driver.find_element('id', 'typing')
        typing.send_keys('field.dat')
        typing.send_keys(Keys.ENTER)
        compare('loaded')
        if driver.execute_script('return !document.getElementById("typing").hidden'):
            failures.append('the keyboard\'s input stays after Enter')

        tap(driver, *ZOOM_IN)
        compare('zoomed')

        tap(driver, *PAN)
        wait_idle(driver)
        r = screen_rect(driver)
        per = r['width'] / SCREEN_W
        x, y = r['left'] + 100, r['top'] + 100
        touch(driver, 'touchStart', [(x, y)])
        for dx, dy in STEPS:
            x, y = x + dx * per, y + dy * per
            touch(driver, 'touchMove', [(x, y)])
            wait_idle(driver)
        touch(driver, 'touchEnd', [])
        wait_idle(driver)
        tap(driver, 5, 450)
        compare('panned')
    return failures


def css_point(r, x, y):
    """A whole CSS pixel inside screen pixel (x, y), away from its edges,
    and that screen pixel."""
    def one(start, size, p, room):
        at = math.floor(start + (p + 0.5) * size / room)
        got = (at - start) * room / size
        if got % 1 < 0.1 or got % 1 > 0.9:
            at += 1
            got = (at - start) * room / size
        return at, math.floor(got)
    (cx, px), (cy, py) = (one(r['left'], r['width'], x, SCREEN_W),
                          one(r['top'], r['height'], y, SCREEN_H))
    return (cx, cy), (px, py)


def two_fingers(driver, centre, spreads, shift=(0, 0)):
    """Two fingers on a level either side of centre (CSS pixels), as far
    apart as each spread in turn, the pair moved by shift over the moves;
    then lifted."""
    cx, cy = centre
    moves = len(spreads) - 1
    for k, spread in enumerate(spreads):
        x, y = cx + shift[0] * k / max(moves, 1), cy + shift[1] * k / max(moves, 1)
        touch(driver, 'touchStart' if k == 0 else 'touchMove',
              [(x - spread / 2, y), (x + spread / 2, y)])
        wait_idle(driver)
    touch(driver, 'touchEnd', [])
    wait_idle(driver)


def fingers(work, page_dir, replay):
    failures = []
    with open(os.path.join(work, 'field.dat'), 'wb') as f:
        f.write(DATA)
    with browser.served(page_dir) as url, browser.chromium(os.path.join(work, 'dl')) as driver:
        on_phone(driver, url)
        browser.open_files(driver, [os.path.join(work, 'field.dat')])
        tap(driver, 5, 450)
        wait_idle(driver)
        r = screen_rect(driver)
        per = r['width'] / SCREEN_W
        out_at, (ox, oy) = css_point(r, 300, 200)
        in_at, (ix, iy) = css_point(r, 420, 330)
        drag_at, _ = css_point(r, 380, 260)
        # 16 and 8 CSS pixels: two arrow steps across, one down.
        drag = (16, 8)
        across, down = (math.floor(d / per / 10) for d in drag)
        # A finger drawing, in whole CSS pixels, and where it is on the screen.
        stroke = [css_point(r, x, y) for x, y in ((330, 300), (350, 290), (380, 270))]
        steps = [
            ('closed', [('open', 'field.dat'), ('click', 5, 450)]),
            ('pinched out', [('wheel', ox, oy, 1)]),
            ('dragged', [('shortcut', 'Left')] * across + [('shortcut', 'Up')] * down),
            ('pinched in', [('wheel', ix, iy, -1)]),
            ('drawn', [('sample', *p, 1) for _, p in stroke] + [('sample', *stroke[-1][1], 0)]),
            # The record drawn is not saved: QUIT asks first.
            ('asked', [('click', *QUIT)]),
        ]
        frames = native(work, replay, steps)

        def compare(name):
            wait_idle(driver)
            shown = browser.canvas_colours(driver)
            diff = browser.differences(shown, read(os.path.join(frames, name + '.fb')))
            if diff:
                # Both screens stay in the work directory for a look.
                with open(os.path.join(frames, name + '.web.fb'), 'wb') as f:
                    f.write(shown)
                failures.append('after "%s": %s' % (name, diff))

        compare('closed')
        # From 60 to 78 CSS pixels apart, a ratio of 1.3: one step.
        two_fingers(driver, out_at, [60, 66, 72, 78])
        compare('pinched out')
        two_fingers(driver, drag_at, [60] * 5, drag)
        compare('dragged')
        two_fingers(driver, in_at, [80, 70, 62])
        compare('pinched in')
        # The finger is held back for a moment, then its moves are the mouse's
        # as they come; a held button keeps the program busy, not idle.
        touch(driver, 'touchStart', [stroke[0][0]])
        for at, _ in stroke[1:]:
            time.sleep(0.1)
            touch(driver, 'touchMove', [at])
        time.sleep(0.1)
        touch(driver, 'touchEnd', [])
        compare('drawn')
    return failures


class Phone(browser.PageTest):
    def test_phone(self):
        self.check(phone, 'SAGIX_WEB_REPLAY')

    def test_fingers(self):
        self.check(fingers, 'SAGIX_WEB_REPLAY')


if __name__ == '__main__':
    unittest.main()
