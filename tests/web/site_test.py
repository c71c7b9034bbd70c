#!/usr/bin/env python3
"""The published page in headless Chromium. Run by unittest, with the site
in SAGIX_PAGE_DIR:

  Site.test_site    the site holds the page's files and no
      others; it installs (manifest, icons) and starts offline after one
      visit; ?file=URL opens a served data file
  Site.test_start   where it cannot start it says why: from
      file://, without WebAssembly
"""

import json
import os
import sys
import time
import unittest

# No compiled copy of browser.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import listed, stored, wait_for, wait_idle  # noqa: E402

PAGE = {'index.html', 'sagix.js', 'sagix.wasm', 'sagix.data', 'manifest.webmanifest', 'sw.js'}
DATA = b'1 2 3 4\n5 6 7 8\n'


def site(work, site_dir):
    failures = []
    have = set()
    for top, _, names in os.walk(site_dir):
        have |= {os.path.relpath(os.path.join(top, n), site_dir) for n in names}
    icons = {n for n in have if n.startswith('icons' + os.sep) and n.endswith('.png')}
    if have - icons != PAGE or not icons:
        failures.append('the site holds %s' % sorted(have))
    with open(os.path.join(site_dir, 'manifest.webmanifest')) as f:
        manifest = json.load(f)
    if {i['src'] for i in manifest['icons']} != {n.replace(os.sep, '/') for n in icons}:
        failures.append('the manifest names the icons %s' % manifest['icons'])

    served = os.path.join(work, 'served')
    os.mkdir(served)
    os.symlink(site_dir, os.path.join(served, 'sagix'))
    os.mkdir(os.path.join(served, 'data'))
    with open(os.path.join(served, 'data', 'linked field.dat'), 'wb') as f:
        f.write(DATA)
    with browser.chromium(os.path.join(work, 'dl')) as driver:
        with browser.served(served) as url:
            driver.get(url + 'sagix/index.html?file=../data/linked%20field.dat')
            wait_idle(driver)
            wait_for('the linked file listed', lambda: 'linked field.dat' in listed(driver))
            if stored(driver, 'linked field.dat') != DATA:
                failures.append('the linked file holds %r' % stored(driver, 'linked field.dat'))
            driver.get(url + 'sagix/index.html?file=../data/missing.dat')
            wait_idle(driver)
            note = wait_for('the note on the missing file',
                            lambda: driver.find_element('id', 'note').text)
            if note != '../data/missing.dat could not be opened: the server answered 404.':
                failures.append('of a link to a missing file the page says %r' % note)
            wait_for('the service worker to hold the page', lambda: driver.execute_script(
                'return !!navigator.serviceWorker.controller'))
            message = driver.find_element('id', 'message').text
            if message:
                failures.append('the started page says %r' % message)
        # The server is gone: the page starts from what the worker keeps.
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
        driver.refresh()
        try:
            wait_idle(driver)
            screen = browser.Screen(driver)
            screen.click(5, 450)
            wait_idle(driver)
            if 'linked field.dat' not in listed(driver):
                failures.append('offline the page lists %s' % sorted(listed(driver)))
        except AssertionError as e:
            failures.append('offline the page did not start: %s' % e)
    return failures


def said(driver, start, timeout=5):
    """The page's message once it starts so, or as it is after the timeout."""
    deadline = time.monotonic() + timeout
    while True:
        message = driver.find_element('id', 'message').text
        if message.startswith(start) or time.monotonic() > deadline:
            return message
        time.sleep(0.05)


def start(work, site_dir):
    failures = []
    with browser.chromium(os.path.join(work, 'dl')) as driver:
        driver.get('file://' + os.path.join(site_dir, 'index.html'))
        message = said(driver, 'sagix cannot start')
        if not message.startswith('sagix cannot start from a file on the disk'):
            failures.append('from file:// the page says %r' % message)
        with browser.served(site_dir) as url:
            driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
                'source': 'delete window.WebAssembly;'})
            driver.get(url + 'index.html')
            message = said(driver, 'sagix cannot start')
            if message != 'sagix cannot start: this browser does not run WebAssembly.':
                failures.append('without WebAssembly the page says %r' % message)
    return failures


class Site(browser.PageTest):
    def test_site(self):
        self.check(site)

    def test_start(self):
        self.check(start)


if __name__ == '__main__':
    unittest.main()
