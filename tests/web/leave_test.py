#!/usr/bin/env python3
"""The browser's leave-page question in headless Chromium. Run by unittest,
with the page in SAGIX_PAGE_DIR:

  Leave.test_leave   armed exactly while records are not saved
"""

import os
import sys
import unittest

# No compiled copy of browser.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

# Whether leaving the page now would make the browser ask: a handler of
# beforeunload that cancels it.
WOULD_ASK = '''
const e = new Event('beforeunload', {cancelable: true});
window.dispatchEvent(e);
return e.defaultPrevented;
'''


def leave(work, page_dir):
    """Not armed at start, armed once a vector is drawn, not armed once the
    records are saved."""
    failures = []

    def check(what, ok):
        if not ok:
            failures.append(what)
            print('FAIL:', what, flush=True)

    with browser.served(page_dir) as url, browser.chromium(work) as driver:
        driver.get(url + 'index.html')
        browser.wait_idle(driver)
        screen = browser.Screen(driver)
        screen.click(5, 450)  # the splash closed on the panel's dead spot
        browser.wait_idle(driver)
        check('the page asks before it is left with no records',
              not driver.execute_script(WOULD_ASK))

        screen.click(208, 96)  # a vector from data (1, 2) to (2, 1)
        browser.wait_idle(driver)
        screen.move(256, 48)
        browser.wait_idle(driver)
        screen.click(256, 48)
        browser.wait_idle(driver)
        check('the page does not ask before it is left with a vector not saved',
              driver.execute_script(WOULD_ASK))

        screen.click(*browser.BUTTONS['SAVE'])
        browser.wait_idle(driver)
        screen.keys('out.txt\n')
        browser.wait_idle(driver)
        check('the page asks before it is left with every record saved',
              not driver.execute_script(WOULD_ASK))
    return failures


class Leave(browser.PageTest):
    def test_leave(self):
        self.check(leave)


if __name__ == '__main__':
    unittest.main()
