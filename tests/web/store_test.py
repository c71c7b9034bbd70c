#!/usr/bin/env python3
"""The page's store of files in headless Chromium. Run by unittest, with
the page in SAGIX_PAGE_DIR and the native build's assets in SAGIX_ASSET_DIR:

  Store.test_tabs    two tabs: each lists what the other writes and keeps
      it; of two writes of one name the last stays
  Store.test_store   files read only when used; the bound on the whole
      store; the shipped files not shadowed by the user's
  Store.test_names   names made typable, names up to 255 bytes loaded, longer
      ones refused
"""

import os
import sys
import unittest

# No compiled copy of browser.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import listed, open_files, read, stored, wait_for, wait_idle  # noqa: E402
from journey_test import BMP, LOAD, SAVE  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

A = [(1.5, 2, 0.5, 1), (3, 4, -1, 0.5)]
B = [(6, 7.25, 0.75, -1.5)]


def text(records):
    return ''.join('%f %f %f %f\n' % r for r in records).encode()


def write(path, data, size=None):
    with open(path, 'wb') as f:
        f.write(data)
        if size is not None:
            f.truncate(size)


def entry(screen, where, name):
    """A command that asks for a file name, and the name typed."""
    screen.click(*where)
    wait_idle(screen.driver)
    screen.keys(name + Keys.ENTER)
    wait_idle(screen.driver)


def started(driver, url):
    """The page loaded and past its splash."""
    driver.get(url + 'index.html')
    wait_idle(driver)
    screen = browser.Screen(driver)
    screen.click(5, 450)
    wait_idle(driver)
    return screen


def tabs(work, page_dir):
    failures = []
    for name, records in (('a.txt', A), ('b.txt', B)):
        write(os.path.join(work, name), text(records))
    with browser.served(page_dir) as url, browser.chromium(os.path.join(work, 'dl')) as driver:
        first = driver.current_window_handle
        a = started(driver, url)
        driver.switch_to.new_window('window')
        second = driver.current_window_handle
        b = started(driver, url)

        def at(handle):
            driver.switch_to.window(handle)
            return driver

        def lists(handle, *names):
            for name in names:
                wait_for('%s listed in %s' % (name, 'A' if handle == first else 'B'),
                         lambda: name in listed(at(handle)))

        open_files(at(first), [os.path.join(work, 'a.txt')])
        open_files(at(second), [os.path.join(work, 'b.txt')])
        lists(first, 'a.txt', 'b.txt')
        lists(second, 'a.txt', 'b.txt')

        at(first)
        entry(a, LOAD, 'a.txt')
        entry(a, SAVE, 'fromA.txt')
        lists(second, 'fromA.txt')
        # A write in B keeps what A wrote, and every tab's next visit finds all.
        at(second)
        entry(b, LOAD, 'b.txt')
        entry(b, SAVE, 'fromB.txt')
        lists(first, 'fromB.txt')
        for handle in (first, second):
            at(handle).refresh()
            wait_idle(driver)
            have = sorted(listed(driver))
            if have != ['a.txt', 'b.txt', 'fromA.txt', 'fromB.txt']:
                failures.append('after a reload %s lists %s'
                                % ('A' if handle == first else 'B', have))

        # One name written by A, then by B: B's file stays, and A lists it.
        a = started(at(first), url)
        entry(a, LOAD, 'a.txt')
        entry(a, SAVE, 'same.txt')
        b = started(at(second), url)
        entry(b, LOAD, 'b.txt')
        entry(b, SAVE, 'same.txt')
        got = stored(driver, 'same.txt')
        if got != text(B):
            failures.append('same.txt holds %r, not the last write' % got)
        want = '(%d bytes)' % len(text(B))
        wait_for('A to list the last same.txt', lambda: want in listed(at(first))['same.txt'])
        # A reads the store, not a copy of its own: its LOAD finds B's file.
        entry(a, LOAD, 'same.txt')
        entry(a, SAVE, 'again.txt')
        if stored(driver, 'again.txt') != text(B):
            failures.append('A loaded a same.txt that is not the last one written')
    return failures


def store(work, page_dir, asset_dir):
    failures = []
    big = 60 * 1000 * 1000
    names = ['big%d.dat' % k for k in range(3)]
    for name in names:
        write(os.path.join(work, name), b'', big)
    write(os.path.join(work, 'fill.dat'), b'', 64 * 1024 * 1024)
    write(os.path.join(work, 'over.dat'), b'', 64 * 1024 * 1024)
    write(os.path.join(work, 'small.dat'), text(A))
    downloads = os.path.join(work, 'dl')
    with browser.served(page_dir) as url, browser.chromium(downloads) as driver:
        screen = started(driver, url)
        splash_shown = None
        open_files(driver, [os.path.join(work, n) for n in names])
        # The next visit lists the stored files but reads none of them.
        driver.refresh()
        wait_idle(driver)
        splash_shown = browser.canvas_colours(driver)
        if sorted(listed(driver)) != names:
            failures.append('with 180 MB stored the page lists %s' % sorted(listed(driver)))
        held = driver.execute_script(
            'return FS.readdir(FS.cwd()).filter(n => n !== "." && n !== "..")')
        if held:
            failures.append('the page starts holding %s' % held)

        # 180 MB and 64 MB fit in the 256 MB; 64 MB more does not.
        open_files(driver, [os.path.join(work, 'fill.dat')])
        driver.find_element('id', 'open').send_keys(os.path.join(work, 'over.dat'))
        note = wait_for('the note on over.dat', lambda: driver.find_element('id', 'note').text)
        if note != 'over.dat is not kept: the files would pass 256 MB in all; delete some first.':
            failures.append('over the store\'s bound the page says %r' % note)
        if 'over.dat' in listed(driver):
            failures.append('a file over the store\'s bound is listed')
        # The next file kept clears the note.
        driver.find_element('xpath', '//li[@data-name="fill.dat"]/a[text()="delete"]').click()
        wait_for('fill.dat deleted', lambda: 'fill.dat' not in listed(driver))
        open_files(driver, [os.path.join(work, 'small.dat')])
        if driver.find_element('id', 'note').text:
            failures.append('after a file kept the page still says %r'
                            % driver.find_element('id', 'note').text)

        # The user's BMP.HDR and sagix.bmp are theirs; the page's own stay.
        # The delete link has the focus: the first click only takes it.
        screen = browser.Screen(driver)
        screen.click(5, 450)
        screen.click(5, 450)
        wait_idle(driver)
        entry(screen, LOAD, 'small.dat')
        for name in ('BMP.HDR', 'sagix.bmp'):
            entry(screen, SAVE, name)
            if stored(driver, name) != text(A):
                failures.append('SAVE as %s kept %r' % (name, stored(driver, name)))
        entry(screen, BMP, 'PICTURE')
        picture = wait_for('PICTURE.BMP downloaded',
                           lambda: browser.downloaded(downloads, 'PICTURE.BMP'))
        header = read(os.path.join(asset_dir, 'BMP.HDR'))
        if len(picture) != 115318 or picture[:len(header)] != header:
            failures.append('after SAVE as BMP.HDR the picture starts %r' % picture[:16])
        driver.refresh()
        wait_idle(driver)
        diff = browser.differences(browser.canvas_colours(driver), splash_shown)
        if diff:
            failures.append('with a sagix.bmp stored the splash changed: ' + diff)
    return failures


DROP_ONE = """
const t = new DataTransfer();
t.items.add(new File([arguments[1]], arguments[0]));
document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: t, bubbles: true,
                                                   cancelable: true}));
"""


def names(work, page_dir):
    failures = []
    long_name = 'n' * 196 + '.txt'
    cases = [
        # name opened (dropped: too long for a file on this disk), name
        # listed (None: refused), the note
        ('données été.txt', 'donn_es _t_.txt', ''),
        ('x' * 36 + '.txt', 'x' * 36 + '.txt', ''),
        ('y' * 32 + '.txt', 'y' * 32 + '.txt', ''),
        ('tab\tand\u2028.dat', 'tab_and_.dat', ''),
        (long_name, long_name, ''),
        ('z' * 251 + '.txt', 'z' * 251 + '.txt', ''),
        ('z' * 252 + '.txt', None,
         'z' * 252 + '.txt has a name longer than 255 characters, more than sagix can type: '
         'not opened.'),
        # 404 bytes of UTF-8, 204 as the program types it.
        ('\u00e9' * 200 + '.txt', '_' * 200 + '.txt', ''),
    ]
    with browser.served(page_dir) as url, browser.chromium(os.path.join(work, 'dl')) as driver:
        driver.get(url + 'index.html')
        wait_idle(driver)
        for opened, name, note in cases:
            data = text(B if opened == long_name else A)
            if len(opened.encode()) <= 255:
                path = os.path.join(work, opened)
                write(path, data)
                driver.find_element('id', 'open').send_keys(path)
            else:
                driver.execute_script(DROP_ONE, opened, data.decode())
            if name:
                got = wait_for(name + ' listed', lambda: listed(driver).get(name))
                told = '' if name == opened else ', opened as ' + opened
                want = '%s (%d bytes%s) download delete' % (name, len(data), told)
                if got != want:
                    failures.append('%r is listed as %r, not %r' % (opened, got, want))
            else:
                wait_for('the note on ' + opened, lambda: driver.find_element('id', 'note').text)
                if opened in listed(driver):
                    failures.append('%r is listed' % opened)
            said = driver.find_element('id', 'note').text
            if said != note:
                failures.append('after %r the page says %r, not %r' % (opened, said, note))
        # A mapped name is one the program loads, and so is one of 200 bytes,
        # clicked in the list.
        screen = started(driver, url)
        entry(screen, LOAD, 'donn_es _t_.txt')
        entry(screen, SAVE, 'back.txt')
        if stored(driver, 'back.txt') != text(A):
            failures.append('the file listed as donn_es _t_.txt did not load')
        entry(screen, LOAD, 'y' * 32 + '.txt')
        driver.find_element('xpath', '//li[@data-name="%s"]/a[1]' % long_name).click()
        wait_idle(driver)
        entry(screen, SAVE, 'long.txt')
        if stored(driver, 'long.txt') != text(B):
            failures.append('the file of a 200-byte name did not load')
    return failures


class Store(browser.PageTest):
    def test_tabs(self):
        self.check(tabs)

    def test_store(self):
        self.check(store, 'SAGIX_ASSET_DIR')

    def test_names(self):
        self.check(names)


if __name__ == '__main__':
    unittest.main()
