#!/usr/bin/env python3
"""Files loaded from the page's side in headless Chromium, against the
native program on the scripted backend (web_replay), where each is a file
dropped on the window. Run by unittest, with the page in SAGIX_PAGE_DIR and
web_replay in SAGIX_WEB_REPLAY:

  Load.test_load   a file dropped alone is loaded at once, and one clicked
      in the list; of several dropped at once none is; a drop while the
      program reads a name, or asks whether to load over records not saved,
      waits for the entry or the answer
"""

import os
import sys
import unittest

# No compiled copy of browser.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import read, wait_idle  # noqa: E402
from journey_test import LOAD, act  # noqa: E402
from screen_test import native  # noqa: E402

FILES = {
    'a.dat': b'1 1 1 0\n2 2 0 1\n',
    'b.dat': b'3 1 -1 0\n',
    'c.dat': b'1 3 0.5 0.5\n4 4 1 1\n',
    'd.dat': b'2 5 1 -1\n',
    'e.dat': b'5 2 -0.5 0.5\n',
}

STEPS = [
    ('closed', [('click', 5, 450)]),
    ('dropped', [('drop', 'a.dat')]),
    ('several', [('drop', 'b.dat', 'c.dat')]),
    ('listed', [('list', 'b.dat')]),
    ('entry', [('click', *LOAD), ('drop', 'c.dat'), ('key', 27)]),
    ('drawn', [('click', 300, 200), ('move', 340, 160), ('click', 360, 150)]),
    ('asked', [('drop', 'd.dat')]),
    ('answered', [('drop', 'e.dat'), ('click', *LOAD)]),
]
# The drops that come while the program reads a name or asks a question:
# (step, action), which leave the screen as it was.
WAITING = {('entry', 1), ('answered', 0)}


def load(work, page_dir, replay):
    failures = []
    for name, data in FILES.items():
        with open(os.path.join(work, name), 'wb') as f:
            f.write(data)
    frames = native(work, replay, STEPS)
    with browser.served(page_dir) as url, browser.chromium(os.path.join(work, 'dl')) as driver:
        driver.get(url + 'index.html')
        wait_idle(driver)
        screen = browser.Screen(driver)
        for name, actions in STEPS:
            for k, (verb, *args) in enumerate(actions):
                before = browser.canvas_colours(driver)
                act(driver, screen, verb, *args, files=work)
                wait_idle(driver)
                if (name, k) in WAITING:
                    diff = browser.differences(browser.canvas_colours(driver), before)
                    if diff:
                        failures.append('in "%s" the drop did not wait: %s' % (name, diff))
            diff = browser.differences(browser.canvas_colours(driver),
                                       read(os.path.join(frames, name + '.fb')))
            if diff:
                failures.append('after "%s" the canvas is not the native screen: %s'
                                % (name, diff))
    return failures


class Load(browser.PageTest):
    def test_load(self):
        self.check(load, 'SAGIX_WEB_REPLAY')


if __name__ == '__main__':
    unittest.main()
