#!/usr/bin/env python3
"""The full repaint of the benchmark field in the browser build against the
native build, interleaved in one run: ROUNDS rounds (default 7), each a
round of the native sagix_bench and a round of the same repaint compiled
for the browser in headless Chromium, the two in turn (which goes first
alternates). The native benchmark runs on one core and Chromium on others of
its own, so that neither waits for the other; the Python driving them waits
on Chromium's cores.

  python3 bench/web_repaint.py [--rounds N] [--native-core C] [--browser-cores LIST]
                               [build/bench/sagix_bench] [build-web]

LIST is as taskset takes it ("2-4" or "2,3,4"). By default the native core is
the second core this process may use and Chromium has the three after it. Each
figure is the median of the rounds with the fastest and slowest round beside
it; the ratio is taken round by round. The browser benchmark is built first
(cmake --build build-web --target repaint_web); build-web comes from make
web."""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

# No compiled copy of browser.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import browser  # noqa: E402

MODES = ['repaint_plane', 'repaint_radial']


def core_list(text):
    cores = set()
    for part in text.split(','):
        lo, _, hi = part.partition('-')
        cores.update(range(int(lo), int(hi or lo) + 1))
    return sorted(cores)


def native_round(bench, core):
    run = subprocess.run(['taskset', '-c', str(core), bench,
                          '--benchmark_filter=^BM_repaint_(plane|radial)$',
                          '--benchmark_repetitions=5', '--benchmark_min_time=0.2',
                          '--benchmark_report_aggregates_only=true', '--benchmark_format=json'],
                         check=True, capture_output=True, text=True)
    out = {}
    for b in json.loads(run.stdout)['benchmarks']:
        if b.get('aggregate_name') == 'median':
            name = b['run_name'].replace('BM_', '')
            out[name] = b['real_time'] * {'us': 1, 'ms': 1000, 'ns': 0.001}[b['time_unit']]
    return out


def browser_round(driver):
    return {name: driver.execute_script('return Module._repaint_round(arguments[0])', mode)
            for mode, name in enumerate(MODES)}


def spread(values, form):
    return (form + ' (' + form + ' to ' + form + ')') % (statistics.median(values), min(values),
                                                        max(values))


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    allowed = sorted(os.sched_getaffinity(0))
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--rounds', type=int, default=7)
    parser.add_argument('--native-core', type=int,
                        default=allowed[1] if len(allowed) > 1 else allowed[0])
    parser.add_argument('--browser-cores', type=core_list, default=None)
    parser.add_argument('bench', nargs='?',
                        default=os.path.join(here, 'build', 'bench', 'sagix_bench'))
    parser.add_argument('page_dir', nargs='?', default=os.path.join(here, 'build-web'))
    args = parser.parse_args()
    others = ([c for c in allowed if c > args.native_core] +
              [c for c in allowed if c < args.native_core])
    cores = args.browser_cores or others[:3] or allowed
    if args.native_core in cores:
        print('warning: Chromium shares core %d with the native benchmark' % args.native_core)

    subprocess.run(['cmake', '--build', args.page_dir, '--target', 'repaint_web'], check=True,
                   capture_output=True, env=dict(os.environ, NODE_PATH='/usr/share/nodejs'))
    # Chromium and everything it starts inherit this process's cores.
    os.sched_setaffinity(0, cores)
    native = {name: [] for name in MODES}
    web = {name: [] for name in MODES}
    with browser.served(os.path.join(args.page_dir, 'bench')) as url, \
            tempfile.TemporaryDirectory(prefix='sagix-bench-') as downloads, \
            browser.chromium(downloads) as driver:
        driver.set_script_timeout(120)
        driver.get(url + 'repaint.html')
        browser.wait_for('the page to warm up', lambda: 'ready' in driver.execute_script(
            'return document.getElementById("output").textContent'), timeout=120)
        for k in range(args.rounds):
            steps = [lambda: native_round(args.bench, args.native_core),
                     lambda: browser_round(driver)]
            if k % 2:
                steps.reverse()
            for step, into in zip(steps, [native, web] if k % 2 == 0 else [web, native]):
                for name, us in step().items():
                    if name in into:
                        into[name].append(us)

    print('%d rounds, native on core %d, Chromium on cores %s; median (fastest to slowest)' %
          (args.rounds, args.native_core, ','.join(map(str, cores))))
    print('%-16s %-26s %-26s %s' % ('repaint', 'native us', 'browser us', 'browser / native'))
    for name in MODES:
        ratios = [w / n for w, n in zip(web[name], native[name])]
        print('%-16s %-26s %-26s %s' % (name, spread(native[name], '%.1f'),
                                        spread(web[name], '%.1f'), spread(ratios, '%.2f')))


if __name__ == '__main__':
    main()
