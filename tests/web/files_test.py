#!/usr/bin/env python3
"""The page's own side in headless Chromium. Run by unittest, with the page
in SAGIX_PAGE_DIR:

  Files.test_files       open, drop, replace, delete, download again, the
      size limit, and what the next visit finds
  Files.test_no_canvas   a browser without a 2-D canvas
  Files.test_old_store   the files an earlier page kept, in the store it kept
      them in, moved into today's store
"""

import os
import sys
import unittest

# No compiled copy of browser.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from browser import downloaded, listed, open_files  # noqa: E402

DATA = b'1.5 2 0.5 1\n3 4 -1 0.5\n'


def write(path, data, size=None):
    with open(path, 'wb') as f:
        f.write(data)
        if size is not None:
            f.truncate(size)


def files(work, page_dir):
    """Open, drop, replace, delete, download again, the size limit, and what
    the next visit finds."""
    failures = []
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
        return browser.stored(driver, name)

    with browser.served(page_dir) as url, browser.chromium(downloads) as driver:
        driver.get(url + 'index.html')
        browser.wait_idle(driver)
        open_files(driver, [os.path.join(first, n) for n in ('a.dat', 'over.dat', 'limit.dat')],
                   ['a.dat', 'limit.dat'])
        have = listed(driver)
        check('a file over 64 MB is put in the files', 'over.dat' not in have)
        message = driver.find_element('id', 'note').text
        check('the page says of the file over 64 MB: ' + message,
              'over.dat' in message and '64 MB' in message)
        check('a file of 64 MB is listed as %r' % have.get('limit.dat'),
              '(%d bytes)' % largest in have.get('limit.dat', ''))

        open_files(driver, [os.path.join(second, 'a.dat')])
        browser.wait_for('the second a.dat listed', lambda: '(%d bytes)' % len(DATA) in
                         listed(driver).get('a.dat', ''))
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
        browser.wait_for('dropped.dat gone from the list',
                         lambda: 'dropped.dat' not in listed(driver))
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


def no_canvas(work, page_dir):
    """A browser that gives the page no 2-D canvas: the graphics start fails."""
    with browser.served(page_dir) as url, \
            browser.chromium(work) as driver:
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


# The store of earlier pages: one database named after the directory, one
# entry a path, a file's entry holding its mode and bytes.
OLD_STORE = '''
const [files, done] = [arguments[0], arguments[arguments.length - 1]];
const gone = indexedDB.deleteDatabase('sagix-files');
gone.onsuccess = () => {
  const asked = indexedDB.open('/home/web_user/sagix', 21);
  asked.onupgradeneeded = () => asked.result.createObjectStore('FILE_DATA');
  asked.onsuccess = () => {
    const tx = asked.result.transaction('FILE_DATA', 'readwrite');
    const store = tx.objectStore('FILE_DATA');
    store.put({timestamp: new Date(), mode: 16877}, '/home/web_user/sagix');
    for (const [name, bytes] of files)
      store.put({timestamp: new Date(), mode: 33188, contents: new Uint8Array(bytes)},
                '/home/web_user/sagix/' + name);
    tx.oncomplete = () => { asked.result.close(); done(true); };
  };
};
'''


def old_store(work, page_dir):
    failures = []
    kept = {'old.dat': DATA, 'PICTURE.BMP': bytes(range(256))}
    with browser.served(page_dir) as url, browser.chromium(work) as driver:
        driver.get(url + 'index.html')
        browser.wait_idle(driver)
        driver.execute_async_script(OLD_STORE, [[n, list(b)] for n, b in kept.items()])
        driver.refresh()
        browser.wait_idle(driver)
        have = listed(driver)
        if sorted(have) != sorted(kept):
            failures.append('the files of the earlier store are listed as %s' % sorted(have))
        for name, data in kept.items():
            if browser.stored(driver, name) != data:
                failures.append('%s moved as %r' % (name, browser.stored(driver, name)))
        left = driver.execute_async_script(
            'const done = arguments[0];'
            'indexedDB.databases().then(all => done(all.map(d => d.name)));')
        if '/home/web_user/sagix' in left:
            failures.append('the earlier store is still there: %s' % left)
    return failures


class Files(browser.PageTest):
    def test_files(self):
        self.check(files)

    def test_no_canvas(self):
        self.check(no_canvas)

    def test_old_store(self):
        self.check(old_store)


if __name__ == '__main__':
    unittest.main()
