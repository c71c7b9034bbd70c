#!/usr/bin/env python3
"""The browser build in headless Chromium, from a user's point of view.

  page_test.py journey PAGE_DIR WEB_REPLAY   a user's journey; after every step
      the canvas equals the screen the native program shows after the same
      input, and the files downloaded equal the files it writes
  page_test.py held PAGE_DIR WEB_REPLAY      a held button repeats its command
  page_test.py files PAGE_DIR                the page's files: open, drop,
      delete, the size limit, and what stays for the next visit
  page_test.py no_canvas PAGE_DIR            a page without a 2-D canvas
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

DATA = b'1.5 2 0.5 1\n3 4 -1 0.5\n6 7.25 0.75 -1.5\n8 2 -0.5 -0.5\n'

LOAD, SAVE, REC = (60, 32), (100, 32), (130, 32)
BMP, QUIT, ZOOM_IN, PAN = (100, 45), (140, 45), (49, 62), (79, 77)


def typed(*entries):
    """Each entry typed and ended with Enter."""
    actions = []
    for text in entries:
        if text:
            actions.append(('keys', text))
        actions.append(('key', 13))
    return actions


JOURNEY = [
    ('splash', []),
    ('closed', [('click', 5, 450)]),
    ('opened', [('open', 'field.dat')]),
    ('loaded', [('click', *LOAD), ('elsewhere', 'zz'), ('keys', 'field.datq'), ('key', 8)] +
     typed('')),
    ('zoomed', [('click', *ZOOM_IN)]),
    ('drawn', [('click', 300, 200), ('move', 340, 160), ('click', 360, 150)]),
    # The pan parks the pointer at the centre and follows its movement from
    # there; where the page's pointer is when the pan ends is its own, so the
    # step ends with a move to a known place.
    ('panned', [('click', *PAN), ('parked', 320, 240)] + [('nudge', 6, 4)] * 3 +
     [('press',), ('move', 5, 450)]),
    ('typed', [('click', *REC)] + typed('0.5', '-1.5', '2', '3', '')),
    ('saved', [('click', *SAVE)] + typed('out.dat')),
    ('exported', [('click', *BMP)] + typed('PICTURE')),
    ('ended', [('click', *QUIT)]),
]
DOWNLOADS = {'saved': 'out.dat', 'exported': 'PICTURE.BMP'}


def replay_script(journey):
    """The journey as web_replay reads it, in screen positions: a nudge is a
    move from where the pointer was, a press a click where it is, and where
    the program parks the pointer its next reading finds it, as in a window.
    Files are put in its directory beforehand."""
    lines, x, y = [], 0, 0
    for name, actions in journey:
        lines.append('step ' + name)
        for verb, *args in actions:
            if verb in ('click', 'move', 'parked'):
                x, y = args
            if verb == 'nudge':
                x, y = x + args[0], y + args[1]
            if verb in ('nudge', 'parked'):
                lines.append('move %d %d' % (x, y))
            elif verb == 'press':
                lines.append('click %d %d' % (x, y))
            elif verb not in ('open', 'elsewhere'):
                lines.append(' '.join([verb] + [str(a) for a in args]))
    return '\n'.join(lines) + '\n'


def act(driver, screen, verb, *args, files=None):
    if verb == 'click':
        screen.click(*args)
    elif verb == 'move':
        screen.move(*args)
    elif verb == 'nudge':
        screen.nudge(*args)
    elif verb == 'press':
        screen.press()
    elif verb == 'keys':
        screen.keys(args[0])
    elif verb == 'key':
        screen.keys({13: Keys.ENTER, 8: Keys.BACK_SPACE}[args[0]])
    elif verb == 'open':
        open_files(driver, [os.path.join(files, name) for name in args])
    elif verb == 'elsewhere':
        # Typed while the page, not the screen, has the focus: not the
        # program's. The focus comes back without a click, which the program
        # would read as a press.
        driver.execute_script('document.activeElement.blur()')
        ActionChains(driver).send_keys(args[0]).perform()
        driver.execute_script('document.getElementById("screen").focus()')


def open_files(driver, paths, expected=None):
    """The files chosen with the Open control; waits until the expected ones,
    all by default, are listed."""
    driver.find_element('id', 'open').send_keys('\n'.join(paths))
    for name in expected or [os.path.basename(p) for p in paths]:
        browser.wait_for(name + ' in the list', lambda: listed(driver).get(name))


def listed(driver):
    """The page's list of files: name to the text of its entry."""
    return driver.execute_script(
        'const out = {};'
        'for (const li of document.querySelectorAll("#files li")) out[li.dataset.name] = li.textContent;'
        'return out;')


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


def journey(page_dir, replay):
    failures = []
    work = tempfile.mkdtemp(prefix='sagix-journey-')
    native, frames, downloads, files = (os.path.join(work, d)
                                        for d in ('native', 'frames', 'downloads', 'files'))
    for d in (native, frames, downloads, files):
        os.mkdir(d)
    for d in (native, files):
        with open(os.path.join(d, 'field.dat'), 'wb') as f:
            f.write(DATA)
    with open(os.path.join(work, 'journey'), 'w') as f:
        f.write(replay_script(JOURNEY))
    run = subprocess.run([replay, os.path.join(work, 'journey'), frames], cwd=native,
                         capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        return ['the native replay failed (%d): %s' % (run.returncode, run.stderr)]

    # A window with room for the screen at twice its size.
    with browser.served(page_dir) as url, browser.chromium(downloads, 1400, 1400) as driver:
        driver.get(url + 'index.html')
        screen = browser.Screen(driver)
        for name, actions in JOURNEY:
            browser.wait_idle(driver)
            for verb, *args in actions:
                act(driver, screen, verb, *args, files=files)
                browser.wait_idle(driver)
            shown = browser.canvas_colours(driver)
            diff = browser.differences(shown, read(os.path.join(frames, name + '.fb')))
            if diff:
                # Both screens stay in the work directory for a look.
                with open(os.path.join(frames, name + '.web.fb'), 'wb') as f:
                    f.write(shown)
                failures.append('after "%s" the canvas is not the native screen (%s.fb in %s): %s'
                                % (name, name, frames, diff))
                print(failures[-1], flush=True)
            r = driver.execute_script('return arguments[0].getBoundingClientRect().toJSON()',
                                      screen.canvas)
            if (r['width'], r['height']) != (1280, 960) or r['left'] % 1 or r['top'] % 1:
                failures.append('after "%s" the screen is shown at %gx%g+%g+%g' % (
                    name, r['width'], r['height'], r['left'], r['top']))
            hidden = int(read(os.path.join(frames, name + '.cursor'))) < 0
            cursor = driver.execute_script('return document.getElementById("screen").style.cursor')
            if (cursor == 'none') != hidden:
                failures.append('after "%s" the cursor is "%s" where the native one is %s'
                                % (name, cursor, 'hidden' if hidden else 'shown'))
            print('after "%s": %s' % (name, 'checked' if not diff else 'DIFFERENT'), flush=True)
            if name == 'closed':
                cpu = page_cpu(driver, 5)
                print('waiting for a click: %.4f s of processor time in 5 s' % cpu)
                if cpu >= 0.05:
                    failures.append('waiting for a click took %.3f s of processor time in 5 s' % cpu)
            if name in DOWNLOADS:
                file = DOWNLOADS[name]
                got = browser.wait_for(file + ' downloaded', lambda: downloaded(downloads, file))
                if got != read(os.path.join(native, file)):
                    failures.append('the downloaded %s is not the file the native program writes'
                                    % file)
        message = driver.find_element('id', 'message').text
        if not message.startswith('sagix has ended.'):
            failures.append('after QUIT the page says: ' + message)

        # The files stay for the next visit, and the program starts again.
        driver.find_element('id', 'restart').click()
        browser.wait_for('the page to start again',
                         lambda: driver.execute_script('return !document.getElementById("restart")'))
        browser.wait_idle(driver)
        diff = browser.differences(browser.canvas_colours(driver),
                                   read(os.path.join(frames, 'splash.fb')))
        if diff:
            failures.append('started again, the canvas is not the splash: ' + diff)
        want = {'field.dat': len(DATA), 'out.dat': os.path.getsize(os.path.join(native, 'out.dat')),
                'PICTURE.BMP': 115318}
        have = listed(driver)
        for file, size in want.items():
            if '%s (%d bytes)' % (file, size) not in have.get(file, ''):
                failures.append('on the next visit %s is listed as %r' % (file, have.get(file)))
    return failures


def held(page_dir, replay):
    """Z+ held down for a second and a half repeats: the canvas is then the
    native screen after some number of Z+ clicks, more than one."""
    work = tempfile.mkdtemp(prefix='sagix-held-')
    frames = os.path.join(work, 'frames')
    os.mkdir(frames)
    clicks = 60
    steps = [('closed', [('click', 5, 450)])] + [
        ('zoomed%d' % k, [('click', *ZOOM_IN)]) for k in range(1, clicks + 1)]
    with open(os.path.join(work, 'journey'), 'w') as f:
        f.write(replay_script(steps + [('ended', [('click', *QUIT)])]))
    run = subprocess.run([replay, os.path.join(work, 'journey'), frames], cwd=work,
                         capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        return ['the native replay failed (%d): %s' % (run.returncode, run.stderr)]
    with browser.served(page_dir) as url, \
            browser.chromium(os.path.join(work, 'downloads')) as driver:
        driver.get(url + 'index.html')
        screen = browser.Screen(driver)
        browser.wait_idle(driver)
        screen.click(5, 450)
        browser.wait_idle(driver)
        screen.move(*ZOOM_IN)
        ActionChains(driver).click_and_hold().perform()
        time.sleep(1.5)
        ActionChains(driver).release().perform()
        browser.wait_idle(driver)
        shown = browser.canvas_colours(driver)
    for k in range(1, clicks + 1):
        if shown == read(os.path.join(frames, 'zoomed%d.fb' % k)):
            print('held for 1.5 s: as %d clicks' % k)
            return [] if k > 1 else ['a held Z+ did not repeat']
    return ['after Z+ held, the canvas is not the native screen after 1 to %d clicks' % clicks]


def write(path, data, size=None):
    with open(path, 'wb') as f:
        f.write(data)
        if size is not None:
            f.truncate(size)


def files(page_dir):
    """Open, drop, replace, delete, download again, the size limit, and what
    the next visit finds."""
    failures = []
    work = tempfile.mkdtemp(prefix='sagix-files-')
    downloads, first, second = (os.path.join(work, d) for d in ('downloads', 'first', 'second'))
    for d in (downloads, first, second):
        os.mkdir(d)
    largest = 64 * 1024 * 1024
    write(os.path.join(first, 'a.dat'), b'1 2 3 4\n')
    write(os.path.join(first, 'limit.dat'), b'', largest)
    write(os.path.join(first, 'over.dat'), b'', largest + 1)
    write(os.path.join(second, 'a.dat'), DATA)

    def check(what, ok):
        if not ok:
            failures.append(what)
            print('FAIL:', what, flush=True)

    def in_files(name):
        return driver.execute_script(
            'try { return Array.from(FS.readFile(FS.cwd() + "/" + arguments[0])); }'
            'catch (e) { return null; }', name)

    with browser.served(page_dir) as url, browser.chromium(downloads) as driver:
        driver.get(url + 'index.html')
        browser.wait_idle(driver)
        open_files(driver, [os.path.join(first, n) for n in ('a.dat', 'over.dat', 'limit.dat')],
                   ['a.dat', 'limit.dat'])
        have = listed(driver)
        check('a file over 64 MB is put in the files', 'over.dat' not in have)
        message = driver.find_element('id', 'message').text
        check('the page says of the file over 64 MB: ' + message,
              'over.dat' in message and '64 MB' in message)
        check('a file of 64 MB is listed as %r' % have.get('limit.dat'),
              '(%d bytes)' % largest in have.get('limit.dat', ''))

        open_files(driver, [os.path.join(second, 'a.dat')])
        check('the second a.dat does not replace the first', bytes(in_files('a.dat')) == DATA)
        check('a.dat is listed as %r' % listed(driver).get('a.dat'),
              '(%d bytes)' % len(DATA) in listed(driver).get('a.dat', ''))

        driver.execute_script(
            'const t = new DataTransfer();'
            't.items.add(new File(["5 6 7 8\\n"], "dropped.dat"));'
            'document.body.dispatchEvent(new DragEvent("drop", {dataTransfer: t, bubbles: true,'
            '                                                   cancelable: true}));')
        browser.wait_for('dropped.dat in the list', lambda: listed(driver).get('dropped.dat'))
        check('the dropped file holds %r' % in_files('dropped.dat'),
              bytes(in_files('dropped.dat') or []) == b'5 6 7 8\n')

        def entry_link(name, text):
            return driver.find_element(
                'xpath', '//ul[@id="files"]/li[@data-name="%s"]/a[text()="%s"]' % (name, text))
        entry_link('dropped.dat', 'delete').click()
        check('a deleted file is still listed', 'dropped.dat' not in listed(driver))
        check('a deleted file is still in the files', in_files('dropped.dat') is None)

        entry_link('a.dat', 'download').click()
        got = browser.wait_for('a.dat downloaded', lambda: downloaded(downloads, 'a.dat'))
        check('the downloaded a.dat is not the file', got == DATA)

        # The next visit: the files as they were left.
        driver.refresh()
        browser.wait_idle(driver)
        have = listed(driver)
        check('the next visit lists %s' % sorted(have), sorted(have) == ['a.dat', 'limit.dat'])
        check('the next visit finds a.dat holding %r' % in_files('a.dat'),
              bytes(in_files('a.dat') or []) == DATA)
    return failures


def no_canvas(page_dir):
    """A browser that gives the page no 2-D canvas: the graphics start fails."""
    with browser.served(page_dir) as url, \
            browser.chromium(tempfile.mkdtemp(prefix='sagix-nocanvas-')) as driver:
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'HTMLCanvasElement.prototype.getContext = () => null;'})
        driver.get(url + 'index.html')
        browser.wait_for('the program to end', lambda: driver.execute_script(
            'return !!document.getElementById("restart")'))
        output = driver.find_element('id', 'output').text
        message = driver.find_element('id', 'message').text
    failures = []
    if output != 'Graphics error ...':
        failures.append('the page shows %r as the program\'s output' % output)
    if not message.startswith('sagix has ended (status 1).'):
        failures.append('the page says ' + message)
    return failures


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ('journey', 'held', 'files', 'no_canvas'):
        print(__doc__)
        return 2
    failures = globals()[sys.argv[1]](*sys.argv[2:])
    for f in failures:
        print('FAIL:', f)
    if not failures:
        print(sys.argv[1] + ': ok')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
