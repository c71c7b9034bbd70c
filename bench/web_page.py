#!/usr/bin/env python3
"""The browser page in headless Chromium on this machine: load to the first
frame of the panel (ten fresh loads, the browser cache off), with an empty
store and with 180 MB stored, the size of everything the page loads, and the
processor time while it waits for a click.

  python3 bench/web_page.py [build-web/site]    (build-web comes from make web)"""

import os
import shutil
import statistics
import sys
import tempfile

# No compiled copy of browser.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import browser  # noqa: E402

SIZES = '''
const all = performance.getEntriesByType('navigation').concat(
    performance.getEntriesByType('resource'));
return all.map(e => [e.name.split('/').pop(), e.encodedBodySize]);
'''


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    page_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'build-web', 'site')
    with browser.served(page_dir) as url, \
            tempfile.TemporaryDirectory(prefix='sagix-bench-') as downloads, \
            browser.chromium(downloads) as driver:
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})

        def loads():
            times = []
            for _ in range(10):
                driver.get(url + 'index.html')
                times.append(browser.wait_for('the first frame', lambda: (
                    lambda t: t if t >= 0 else None)(
                        driver.execute_script('return page.first_paint()'))))
            return times
        empty = loads()
        sizes = driver.execute_script(SIZES)
        browser.wait_idle(driver)
        idle = browser.page_cpu(driver, 5)
        work = tempfile.mkdtemp(prefix='sagix-bench-store-')
        paths = [os.path.join(work, 'big%d.dat' % k) for k in range(3)]
        for path in paths:
            with open(path, 'wb') as f:
                f.truncate(60 * 1000 * 1000)
        browser.open_files(driver, paths)
        full = loads()
        shutil.rmtree(work)
    for what, times in (('an empty store', empty), ('180 MB stored', full)):
        print('load to the first frame of the panel, %s: median %.0f ms, slowest %.0f ms'
              ' (10 loads)' % (what, statistics.median(times), max(times)))
    print('page size: %.0f KB in all (%s)' % (
        sum(s for _, s in sizes) / 1024, ', '.join('%s %.0f KB' % (n, s / 1024) for n, s in sizes)))
    print('waiting for a click: %.2f %% of a core over 5 s' % (idle / 5 * 100))


if __name__ == '__main__':
    main()
