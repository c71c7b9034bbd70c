#!/usr/bin/env python3
"""A user's journey through the browser build in headless Chromium, against
the native program on the scripted backend (web_replay) fed the same input.
Run by unittest, with the page in SAGIX_PAGE_DIR and web_replay in
SAGIX_WEB_REPLAY:

  Journey.test_journey   after every step the canvas equals the native
      screen, and the files downloaded equal the files it writes
  Journey.test_held      a held button repeats its command as clicks do
"""

import math
import os
import subprocess
import sys
import time
import unittest

# No compiled copy of browser.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import downloaded, listed, open_files, page_cpu, read  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

DATA = b'1.5 2 0.5 1\n3 4 -1 0.5\n6 7.25 0.75 -1.5\n8 2 -0.5 -0.5\n'

LOAD, SAVE, REC = browser.BUTTONS['LOAD'], browser.BUTTONS['SAVE'], browser.BUTTONS['REC']
BMP, QUIT = browser.BUTTONS['.BMP'], browser.BUTTONS['QUIT']
ZOOM_IN, PAN = browser.BUTTONS['Z+'], browser.BUTTONS['[]']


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
    # The left arrow is the two codes 0 and 75, which the field takes as a K.
    ('loaded', [('click', *LOAD), ('elsewhere', 'zz'), ('keys', 'field.datq'), ('key', 0, 75),
                ('key', 8), ('key', 8)] + typed('')),
    ('zoomed', [('click', *ZOOM_IN)]),
    # Keys outside an entry run the panel's commands, and the wheel zooms
    # about the pointer, which then goes back to a known place.
    ('keyed', [('shortcut', 'Right'), ('shortcut', '-'), ('shortcut', 'Up'), ('shortcut', '+')]),
    ('wheeled', [('wheel', 400, 300, 1), ('wheel', 250, 120, -2), ('move', 5, 450)]),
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
# A key outside an entry: what the browser is sent, and the code and modifiers
# the program's shortcut table knows it by.
SHORTCUTS = {'Right': (Keys.ARROW_RIGHT, 256 + 77, 0), 'Up': (Keys.ARROW_UP, 256 + 72, 0),
             'Left': (Keys.ARROW_LEFT, 256 + 75, 0),
             '+': ('+', ord('+'), 0), '-': ('-', ord('-'), 0)}


def replay_script(journey):
    """The journey as web_replay reads it, in screen positions: a nudge is a
    move from where the pointer was, a press a click where it is, and where
    the program parks the pointer its next reading finds it, as in a window.
    Files are put in its directory beforehand; one file opened on the page,
    dropped on it or clicked in its list is a file dropped on the window,
    several opened are none."""
    lines, x, y = [], 0, 0
    for name, actions in journey:
        lines.append('step ' + name)
        for verb, *args in actions:
            if verb in ('click', 'move', 'parked'):
                x, y = args
            if verb == 'wheel':
                x, y = args[:2]
            if verb == 'nudge':
                x, y = x + args[0], y + args[1]
            if verb in ('nudge', 'parked'):
                lines.append('move %d %d' % (x, y))
            elif verb == 'press':
                lines.append('click %d %d' % (x, y))
            elif verb == 'key':
                lines += ['key %d' % code for code in args]
            elif verb == 'shortcut':
                lines.append('shortcut %d %d' % SHORTCUTS[args[0]][1:])
            elif verb in ('open', 'drop', 'list'):
                if len(args) == 1:
                    lines.append('drop ' + args[0])
            elif verb != 'elsewhere':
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
    elif verb == 'shortcut':
        screen.keys(SHORTCUTS[args[0]][0])
    elif verb == 'wheel':
        x, y, notches = args
        r = driver.execute_script('return arguments[0].getBoundingClientRect().toJSON()',
                                  screen.canvas)
        # From the middle of the canvas, in whole CSS pixels; a notch is 100.
        origin = ScrollOrigin.from_element(
            screen.canvas, math.floor((x + 0.5) * r['width'] / 640 - r['width'] / 2),
            math.floor((y + 0.5) * r['height'] / 480 - r['height'] / 2))
        ActionChains(driver).scroll_from_origin(origin, 0, -100 * notches).perform()
    elif verb == 'key':
        screen.keys({(13,): Keys.ENTER, (8,): Keys.BACK_SPACE, (27,): Keys.ESCAPE,
                     (0, 75): Keys.LEFT}[tuple(args)])
    elif verb == 'open':
        open_files(driver, [os.path.join(files, name) for name in args])
    elif verb == 'drop':
        drop_files(driver, files, *args)
    elif verb == 'list':
        driver.find_element(
            'xpath', '//ul[@id="files"]/li[@data-name="%s"]/a[1]' % args[0]).click()
    elif verb == 'elsewhere':
        # Typed in one of the page's own controls: not the program's. The
        # focus comes back without a click.
        driver.execute_script('document.getElementById("open").focus()')
        ActionChains(driver).send_keys(args[0]).perform()
        driver.execute_script('document.getElementById("screen").focus()')


DROP = '''
const [names, contents] = arguments;
const t = new DataTransfer();
names.forEach((name, k) => t.items.add(new File([new Uint8Array(contents[k])], name)));
document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: t, bubbles: true,
                                                   cancelable: true}));
'''


def drop_files(driver, directory, *names):
    """The files of directory dropped on the page at once; waits until they
    are listed."""
    driver.execute_script(DROP, names, [list(read(os.path.join(directory, n))) for n in names])
    for name in names:
        browser.wait_for(name + ' in the list', lambda: listed(driver).get(name))


def journey(work, page_dir, replay):
    failures = []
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

    # A window whose stage, inside the room for the focus ring, is as wide
    # as the screen at twice its size.
    with browser.served(page_dir) as url, browser.chromium(downloads, 1286, 1400) as driver:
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
        errors = [e['message'] for e in driver.get_log('browser') if e['level'] == 'SEVERE']
        if errors:
            failures.append('the console shows %s' % errors)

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


def held(work, page_dir, replay):
    """Z+ held down for a second and a half repeats: the canvas is then the
    native screen after some number of Z+ clicks, more than one."""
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


class Journey(browser.PageTest):
    def test_journey(self):
        self.check(journey, 'SAGIX_WEB_REPLAY')

    def test_held(self):
        self.check(held, 'SAGIX_WEB_REPLAY')


if __name__ == '__main__':
    unittest.main()
