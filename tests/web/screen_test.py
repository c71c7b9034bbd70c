#!/usr/bin/env python3
"""The screen on the page in headless Chromium, against the native program
on the scripted backend (web_replay). Run by unittest, with the page in
SAGIX_PAGE_DIR and web_replay in SAGIX_WEB_REPLAY:

  Screen.test_sizes   at phone, laptop and 4K sizes and
      several device pixel ratios: the whole screen at the largest scale that
      fits, centred, every screen pixel a block of its own colour, and the
      buttons hit where they are drawn
  Screen.test_focus   the press that gives the screen
      the focus runs nothing; keys typed with nothing focused reach the entry
"""

import os
import subprocess
import sys
import unittest

# No compiled copy of browser.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import SCREEN_H, SCREEN_W, read, wait_idle  # noqa: E402
from journey_test import LOAD, QUIT, SAVE, ZOOM_IN, replay_script  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SIZES = [
    # CSS width, height, device pixel ratio, a phone
    (390, 844, 3, True),
    (1280, 800, 1, False),
    (1280, 800, 1.25, False),
    (1280, 800, 1.5, False),
    (1280, 800, 2, False),
    (1920, 1080, 1, False),
    (3840, 2160, 1, False),
]
RING = 3  # CSS pixels kept around the screen for the focus ring

# Every device pixel of the screen on a screenshot: its colour must be the
# canvas's own at the screen pixel under it, or at one of the eight around
# it where the blocks meet (a blurred pixel has a colour of neither). Resolves to the number of pixels that are not.
BLOCKS = '''
const [shot, left, top, w, h] = arguments, done = arguments[arguments.length - 1];
const c = document.getElementById('screen');
const own = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
fetch('data:image/png;base64,' + shot).then(r => r.blob()).then(createImageBitmap).then(bmp => {
  const off = new OffscreenCanvas(bmp.width, bmp.height);
  const g = off.getContext('2d');
  g.drawImage(bmp, 0, 0);
  const px = g.getImageData(left, top, w, h).data;
  let wrong = 0;
  const at = (x, y) => {
    if (x < 0 || y < 0 || x >= c.width || y >= c.height) return -1;
    const p = 4 * (y * c.width + x);
    return own[p] << 16 | own[p + 1] << 8 | own[p + 2];
  };
  for (let dy = 0; dy < h; ++dy)
    for (let dx = 0; dx < w; ++dx) {
      const p = 4 * (dy * w + dx), rgb = px[p] << 16 | px[p + 1] << 8 | px[p + 2];
      const x = Math.floor((dx + 0.5) * c.width / w), y = Math.floor((dy + 0.5) * c.height / h);
      let near = false;
      for (let ey = -1; ey <= 1; ++ey)
        for (let ex = -1; ex <= 1; ++ex)
          if (at(x + ex, y + ey) === rgb) near = true;
      if (!near) ++wrong;
    }
  done(wrong);
}, err => done('the screenshot could not be read: ' + err));
'''


def native(work, replay, steps):
    frames = os.path.join(work, 'frames')
    os.makedirs(frames, exist_ok=True)
    with open(os.path.join(work, 'journey'), 'w') as f:
        f.write(replay_script(steps + [('ended', [('click', *QUIT)])]))
    run = subprocess.run([replay, os.path.join(work, 'journey'), frames], cwd=work,
                         capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        raise AssertionError('the native replay failed (%d): %s' % (run.returncode, run.stderr))
    return frames


def tap(driver, x, y):
    """A click at the middle of screen pixel (x, y), in fractions of CSS
    pixels where a screen pixel is smaller than one."""
    r = driver.execute_script(
        'return document.getElementById("screen").getBoundingClientRect().toJSON()')
    at = {'x': r['left'] + (x + 0.5) * r['width'] / SCREEN_W,
          'y': r['top'] + (y + 0.5) * r['height'] / SCREEN_H}
    for kind, buttons in (('mouseMoved', 0), ('mousePressed', 1), ('mouseReleased', 0)):
        driver.execute_cdp_cmd('Input.dispatchMouseEvent', dict(
            at, type=kind, button='left' if kind != 'mouseMoved' else 'none', buttons=buttons,
            clickCount=1 if kind != 'mouseMoved' else 0))


def sizes(work, page_dir, replay):
    failures = []
    frames = native(work, replay, [('closed', [('click', 5, 450)]),
                                   ('zoomed', [('click', *ZOOM_IN)])])
    with browser.served(page_dir) as url, browser.chromium(os.path.join(work, 'dl')) as driver:
        for width, height, dpr, phone in SIZES:
            size = '%dx%d at %g' % (width, height, dpr)
            driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': dpr, 'mobile': phone})
            driver.get(url + 'index.html')
            wait_idle(driver)
            stage, r = driver.execute_script(
                'return ["stage", "screen"].map(id =>'
                '  document.getElementById(id).getBoundingClientRect().toJSON())')
            room_w, room_h = (stage['width'] - 2 * RING) * dpr, (stage['height'] - 2 * RING) * dpr
            scale = min(room_w / SCREEN_W, room_h / SCREEN_H)
            w, h = r['width'] * dpr, r['height'] * dpr
            left = (r['left'] - stage['left'] - RING) * dpr
            top = (r['top'] - stage['top'] - RING) * dpr
            # Within the few device pixels that put its edges on device pixels.
            if abs(w - SCREEN_W * scale) > 5 or abs(h - SCREEN_H * scale) > 5:
                failures.append('at %s the screen is %gx%g device pixels, not %gx%g'
                                % (size, w, h, SCREEN_W * scale, SCREEN_H * scale))
            if abs(left - (room_w - w) / 2) > 5 or abs(top - (room_h - h) / 2) > 5:
                failures.append('at %s the screen is at %g, %g in a room of %gx%g'
                                % (size, left, top, room_w, room_h))
            if r['left'] < 0 or r['top'] < 0 or r['right'] > width or r['bottom'] > height:
                failures.append('at %s the screen is not all in the window: %r' % (size, r))
            if phone and r['width'] < width - 2 * RING - 1:
                failures.append('at %s the screen is %g wide' % (size, r['width']))
            shot = driver.execute_cdp_cmd('Page.captureScreenshot', {'format': 'png'})['data']
            wrong = driver.execute_async_script(
                BLOCKS, shot, round(r['left'] * dpr), round(r['top'] * dpr), round(w), round(h))
            if wrong:
                failures.append('at %s %s device pixels are not the colour of their screen pixel'
                                % (size, wrong))
            for name, (x, y) in (('closed', (5, 450)), ('zoomed', ZOOM_IN)):
                tap(driver, x, y)
                wait_idle(driver)
                diff = browser.differences(browser.canvas_colours(driver),
                                           read(os.path.join(frames, name + '.fb')))
                if diff:
                    failures.append('at %s, after "%s": %s' % (size, name, diff))
            print('%s: %gx%g+%g+%g' % (size, w, h, left, top), flush=True)
    return failures


def focus(work, page_dir, replay):
    failures = []
    data = b'1 2 3 4\n'
    with open(os.path.join(work, 'f.dat'), 'wb') as f:
        f.write(data)
    frames = native(work, replay, [('closed', [('click', 5, 450)]),
                                   ('opened', [('open', 'f.dat')])])
    with browser.served(page_dir) as url, browser.chromium(os.path.join(work, 'dl')) as driver:
        driver.get(url + 'index.html')
        wait_idle(driver)
        screen = browser.Screen(driver)
        screen.click(5, 450)
        wait_idle(driver)
        browser.open_files(driver, [os.path.join(work, 'f.dat')])
        browser.wait_idle(driver)
        opened = read(os.path.join(frames, 'opened.fb'))
        # The focus is on the Open control: a press on Z+ only takes it back.
        driver.execute_script('document.getElementById("open").focus()')
        screen.click(*ZOOM_IN)
        wait_idle(driver)
        diff = browser.differences(browser.canvas_colours(driver), opened)
        if diff:
            failures.append('the press that gave the focus ran a command: ' + diff)
        if not driver.execute_script(
                'return document.activeElement === document.getElementById("screen")'):
            failures.append('a press on the screen did not give it the focus')
        ring = driver.execute_script(
            'return getComputedStyle(document.getElementById("screen")).outlineStyle')
        if ring != 'solid':
            failures.append('the focused screen shows the outline %r' % ring)

        # With nothing focused the keys go to the entry, and focus the screen.
        screen.click(*LOAD)
        wait_idle(driver)
        driver.execute_script('document.activeElement.blur()')
        screen.keys('f.dat' + Keys.ENTER)
        wait_idle(driver)
        if not driver.execute_script(
                'return document.activeElement === document.getElementById("screen")'):
            failures.append('a key typed with nothing focused did not focus the screen')
        screen.click(*SAVE)
        wait_idle(driver)
        screen.keys('g.dat' + Keys.ENTER)
        wait_idle(driver)
        got = browser.stored(driver, 'g.dat')
        if got != b'1.000000 2.000000 3.000000 4.000000\n':
            failures.append('after keys typed with nothing focused, g.dat holds %r' % got)
    return failures


class Screen(browser.PageTest):
    def test_sizes(self):
        self.check(sizes, 'SAGIX_WEB_REPLAY')

    def test_focus(self):
        self.check(focus, 'SAGIX_WEB_REPLAY')


if __name__ == '__main__':
    unittest.main()
