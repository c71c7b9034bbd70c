#!/usr/bin/env python3
"""The full repaint of the benchmark field in the browser build against the
native build, in one run: the native sagix_bench, then the same repaint
compiled for the browser in headless Chromium.

  python3 bench/web_repaint.py [build/bench/sagix_bench] [build-web]

The browser benchmark is built first (cmake --build build-web --target
repaint_web); build-web comes from make web."""

import json
import os
import subprocess
import sys
import tempfile

# No compiled copy of browser.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import browser  # noqa: E402


def native(bench):
    run = subprocess.run([bench, '--benchmark_filter=BM_repaint', '--benchmark_repetitions=10',
                          '--benchmark_report_aggregates_only=true', '--benchmark_format=json'],
                         check=True, capture_output=True, text=True)
    out = {}
    for b in json.loads(run.stdout)['benchmarks']:
        if b.get('aggregate_name') == 'median':
            name = b['run_name'].replace('BM_', '')
            out[name] = b['real_time'] * {'us': 1, 'ms': 1000, 'ns': 0.001}[b['time_unit']]
    return out


def web(page_dir):
    subprocess.run(['cmake', '--build', page_dir, '--target', 'repaint_web'], check=True,
                   capture_output=True, env=dict(os.environ, NODE_PATH='/usr/share/nodejs'))
    with browser.served(os.path.join(page_dir, 'bench')) as url, \
            tempfile.TemporaryDirectory(prefix='sagix-bench-') as downloads, \
            browser.chromium(downloads) as driver:
        driver.get(url + 'repaint.html')
        text = browser.wait_for('the benchmark', lambda: (
            lambda t: t if t.count('\n') >= 2 else None)(
                driver.execute_script('return document.getElementById("output").textContent')),
            timeout=120)
    return {name: float(us) for name, us in (line.split() for line in text.splitlines())}


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    bench = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'build', 'bench', 'sagix_bench')
    page_dir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, 'build-web')
    n, w = native(bench), web(page_dir)
    print('%-16s %12s %12s %8s' % ('repaint', 'native us', 'browser us', 'ratio'))
    for name in sorted(n):
        print('%-16s %12.1f %12.1f %7.2fx' % (name, n[name], w[name], w[name] / n[name]))


if __name__ == '__main__':
    main()
