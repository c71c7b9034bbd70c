"""The browser build in headless Chromium: a local server for the page, a
driver with downloads going to a directory, the canvas read back as colour
numbers, the page's list of files and its processor time. Shared by the
browser tests and the browser benchmarks."""

import base64
import contextlib
import json
import math
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

SCREEN_W, SCREEN_H = 640, 480


def _tables():
    """The palette and the button points the C++ tests use, written by
    web_tables at build time: SAGIX_WEB_TABLES, else the native build's."""
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.environ.get('SAGIX_WEB_TABLES') or os.path.join(here, '..', '..', 'build',
                                                              'web_tables.json')
    with open(path) as f:
        return json.load(f)


_TABLES = _tables()
PALETTE = _TABLES['palette']
# Where a test presses a button, by the label setup draws on it: 'LOAD', 'Z+'.
BUTTONS = {label: tuple(p) for label, p in _TABLES['buttons'].items()}


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


@contextlib.contextmanager
def served(directory):
    """The directory on http://127.0.0.1:PORT/, for as long as the block runs."""
    port = free_port()
    server = subprocess.Popen(
        [sys.executable, '-m', 'http.server', '-d', directory, str(port), '--bind', '127.0.0.1'],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 10
        while True:
            with contextlib.suppress(OSError), socket.create_connection(('127.0.0.1', port), 1):
                break
            if time.monotonic() > deadline:
                raise RuntimeError('the page server did not start')
            time.sleep(0.05)
        yield 'http://127.0.0.1:%d/' % port
    finally:
        server.terminate()
        server.wait()


def find_program(setting, *names):
    path = os.environ.get(setting)
    if path:
        return path
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    raise RuntimeError('none of %s found (or set %s)' % (', '.join(names), setting))


@contextlib.contextmanager
def chromium(downloads, width=1400, height=1100):
    """Headless Chromium with a fresh profile, saving downloads in downloads."""
    profile = tempfile.mkdtemp(prefix='sagix-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = find_program('CHROMIUM', 'chromium', 'chromium-browser')
    for flag in ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update',
                 '--disable-sync', '--user-data-dir=' + profile,
                 '--window-size=%d,%d' % (width, height)]:
        options.add_argument(flag)
    # Chromium refuses to start as root inside its sandbox.
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    # What the page writes to the console, for the tests that read it.
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    options.add_experimental_option('prefs', {
        'download.default_directory': downloads,
        'download.prompt_for_download': False,
        'profile.default_content_setting_values.automatic_downloads': 1,
    })
    service = Service(find_program('CHROMEDRIVER', 'chromedriver'))
    driver = webdriver.Chrome(service=service, options=options)
    try:
        driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                               {'behavior': 'allow', 'downloadPath': downloads})
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def wait_for(what, check, timeout=20):
    deadline = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError('timed out waiting for ' + what)
        time.sleep(0.02)


def wait_idle(driver, timeout=20):
    """Until the program waits for the user and the canvas shows its screen,
    twice in a row, so that a pause between two events does not count."""
    def settled():
        if not driver.execute_script('return typeof page !== "undefined" && page.idle()'):
            return False
        time.sleep(0.1)
        return driver.execute_script('return page.idle()')
    wait_for('the program to wait for the user', settled, timeout)


READ_CANVAS = '''
const c = document.getElementById('screen');
const rgba = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
const colours = arguments[0], index = new Map();
colours.forEach((rgb, k) => index.set(rgb, k));
const out = new Uint8Array(c.width * c.height);
for (let p = 0; p < out.length; ++p) {
  const rgb = rgba[4 * p] << 16 | rgba[4 * p + 1] << 8 | rgba[4 * p + 2];
  out[p] = index.has(rgb) ? index.get(rgb) : 255;
}
let text = '';
for (let p = 0; p < out.length; p += 8192)
  text += String.fromCharCode.apply(null, out.subarray(p, p + 8192));
return btoa(text);
'''



def canvas_colours(driver):
    """The canvas as colour numbers, one byte a pixel, 255 for a colour that is
    not in the palette."""
    return base64.b64decode(driver.execute_script(READ_CANVAS, PALETTE))


def differences(got, want, limit=8):
    """A description of the first pixels where two screens differ, or ''."""
    if got == want:
        return ''
    if len(got) != len(want):
        return '%d bytes where %d were expected' % (len(got), len(want))
    diff = [k for k in range(len(got)) if got[k] != want[k]]
    shown = ', '.join('(%d, %d) is %d, not %d' % (k % SCREEN_W, k // SCREEN_W, got[k], want[k])
                      for k in diff[:limit])
    return '%d pixels differ: %s' % (len(diff), shown)


class Screen:
    """The canvas as a 640 x 480 screen: pointer and keys in screen pixels."""

    def __init__(self, driver):
        self.driver = driver
        self.canvas = driver.find_element('id', 'screen')

    def move(self, x, y):
        # To the middle of the screen pixel, in whole CSS pixels of the page.
        r = self.driver.execute_script('return arguments[0].getBoundingClientRect().toJSON()',
                                       self.canvas)
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(
            math.floor(r['left'] + (x + 0.5) * r['width'] / SCREEN_W),
            math.floor(r['top'] + (y + 0.5) * r['height'] / SCREEN_H))
        actions.perform()

    def nudge(self, dx, dy):
        """A move by so many screen pixels from where the pointer is."""
        size = self.canvas.size
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_by(round(dx * size['width'] / SCREEN_W),
                                       round(dy * size['height'] / SCREEN_H))
        actions.perform()

    def press(self):
        """A click where the pointer is."""
        ActionChains(self.driver).click().perform()

    def click(self, x, y):
        self.move(x, y)
        self.press()

    def keys(self, text):
        ActionChains(self.driver).send_keys(text).perform()


def open_files(driver, paths, expected=None):
    """The files chosen with the Open control; waits until the expected ones,
    all by default, are listed."""
    driver.find_element('id', 'open').send_keys('\n'.join(paths))
    for name in expected or [os.path.basename(p) for p in paths]:
        wait_for(name + ' in the list', lambda: listed(driver).get(name))


def listed(driver):
    """The page's list of files: name to the text of its entry."""
    return driver.execute_script(
        'const out = {};'
        'for (const li of document.querySelectorAll("#files li")) out[li.dataset.name] = li.textContent;'
        'return out;')


def stored(driver, name):
    """The bytes of a file in the page's store, or None."""
    got = driver.execute_async_script(
        'const done = arguments[arguments.length - 1];'
        'files.saved().then(() => files.read(arguments[0]))'
        '  .then(b => done(b && Array.from(b)), () => done(null));', name)
    return None if got is None else bytes(got)


def downloaded(directory, name):
    path = os.path.join(directory, name)
    if os.path.exists(path) and not os.path.exists(path + '.crdownload'):
        with open(path, 'rb') as f:
            return f.read()
    return None


def page_cpu(driver, seconds):
    """The page's processor time over the next seconds, in seconds, once the
    work of the last step has died down."""
    time.sleep(1)
    driver.execute_cdp_cmd('Performance.enable', {})

    def process_time():
        metrics = driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
        return next(m['value'] for m in metrics if m['name'] == 'ProcessTime')
    start = process_time()
    time.sleep(seconds)
    return process_time() - start


def read(path):
    with open(path, 'rb') as f:
        return f.read()


class PageTest(unittest.TestCase):
    """A browser test: check runs one of its module's tests with a fresh work
    directory, the page built in SAGIX_PAGE_DIR and the settings it names,
    and fails with that test's failures. The directory stays when it fails."""

    def check(self, test, *settings):
        missing = [s for s in ('SAGIX_PAGE_DIR',) + settings if not os.environ.get(s)]
        if missing:
            self.skipTest('set ' + ', '.join(missing))
        work = tempfile.mkdtemp(prefix='sagix-%s-' % test.__name__)
        failures = test(work, *[os.environ[s] for s in ('SAGIX_PAGE_DIR',) + settings])
        if failures:
            self.fail('\n'.join(failures) + '\nits files are kept in ' + work)
        shutil.rmtree(work)
