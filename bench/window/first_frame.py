# Starts a program and times it under the X display of DISPLAY: prints its
# process id, the milliseconds (to a tenth) from start until its window
# named "sagix" exists, and until the window's pixel (2, 2), which lies on the
# title button at any scale, shows the button's light grey. It reads that
# pixel every fifth of a millisecond: a start takes some 20 ms, and whole
# milliseconds would be steps of 5 % in its figures. Used by
# bench/window_idle.sh and bench/window_start.sh.
# Usage: python3 bench/window/first_frame.py BINARY
import ctypes, subprocess, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                         ctypes.POINTER(ctypes.c_uint)]
x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x.XGetImage.restype = ctypes.c_void_p
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x.XGetPixel.restype = ctypes.c_ulong
x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x.XSetErrorHandler(ignore)
d = x.XOpenDisplay(None)

def find():
    root, parent, n = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
    kids = ctypes.POINTER(ctypes.c_ulong)()
    x.XQueryTree(d, x.XDefaultRootWindow(d), root, parent, kids, n)
    for k in range(n.value):
        name = ctypes.c_char_p()
        if x.XFetchName(d, kids[k], ctypes.byref(name)) and name.value == b"sagix":
            return kids[k]
    return None

start = time.monotonic()
app = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
ms = lambda: (time.monotonic() - start) * 1000
win = None
while win is None and ms() < 10000:
    win = find()
    if win is None:
        time.sleep(0.0002)  # the X server is the program's too
found = ms()
while ms() < 10000:
    img = x.XGetImage(d, win, 2, 2, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
    if img and x.XGetPixel(img, 0, 0) & 0xFFFFFF == 0xAAAAAA:
        break
    if not img:  # not mapped yet, or replaced by a window of its own kind
        win = find() or win
    time.sleep(0.0002)
print(app.pid, "%.1f" % found, "%.1f" % ms())
