# Drops a file on a window as a file manager does, by the XDND protocol:
# enter, position, drop, then the file's URI handed over through the
# XdndSelection when the window asks for it.
# Usage: python3 xdnd_drop.py WINDOW ROOT_X ROOT_Y PATH
import ctypes
import sys
import time
import urllib.parse

x = ctypes.CDLL("libX11.so.6")
vp, ul, c_int, c_long = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long
x.XOpenDisplay.restype = vp
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ul
x.XInternAtom.argtypes = [vp, ctypes.c_char_p, c_int]
x.XDefaultRootWindow.restype = ul
x.XDefaultRootWindow.argtypes = [vp]
x.XCreateSimpleWindow.restype = ul
x.XCreateSimpleWindow.argtypes = [vp, ul, c_int, c_int, ctypes.c_uint, ctypes.c_uint,
                                  ctypes.c_uint, ul, ul]
x.XSetSelectionOwner.argtypes = [vp, ul, ul, ul]
x.XFlush.argtypes = [vp]
x.XPending.argtypes = [vp]
x.XChangeProperty.argtypes = [vp, ul, ul, ul, c_int, c_int, ctypes.c_char_p, c_int]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", ul), ("send_event", c_int), ("display", vp),
                ("window", ul), ("message_type", ul), ("format", c_int), ("data", c_long * 5)]


class SelectionRequest(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", ul), ("send_event", c_int), ("display", vp),
                ("owner", ul), ("requestor", ul), ("selection", ul), ("target", ul),
                ("property", ul), ("time", ul)]


class SelectionNotify(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", ul), ("send_event", c_int), ("display", vp),
                ("requestor", ul), ("selection", ul), ("target", ul), ("property", ul),
                ("time", ul)]


class XEvent(ctypes.Union):
    _fields_ = [("type", c_int), ("xclient", ClientMessage), ("xselectionrequest", SelectionRequest),
                ("xselection", SelectionNotify), ("pad", c_long * 24)]


x.XSendEvent.argtypes = [vp, ul, c_int, c_long, ctypes.POINTER(XEvent)]
x.XNextEvent.argtypes = [vp, ctypes.POINTER(XEvent)]

target, root_x, root_y, path = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
d = x.XOpenDisplay(None)
if not d:
    sys.exit("no display")
atom = lambda name: x.XInternAtom(d, name.encode(), 0)
source = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
uri_list = atom("text/uri-list")
x.XSetSelectionOwner(d, atom("XdndSelection"), source, 0)


def send(kind, *data):
    ev = XEvent()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = target
    ev.xclient.message_type = atom(kind)
    ev.xclient.format = 32
    for k, value in enumerate(data):
        ev.xclient.data[k] = value
    x.XSendEvent(d, target, 0, 0, ctypes.byref(ev))
    x.XFlush(d)


send("XdndEnter", source, 5 << 24, uri_list, 0, 0)
send("XdndPosition", source, 0, (root_x << 16) | root_y, 0, atom("XdndActionCopy"))
uri = ("file://" + urllib.parse.quote(path) + "\r\n").encode()
dropped = False
end = time.time() + 5
while time.time() < end:
    if not x.XPending(d):
        time.sleep(0.01)
        continue
    ev = XEvent()
    x.XNextEvent(d, ctypes.byref(ev))
    if ev.type == 33 and ev.xclient.message_type == atom("XdndStatus") and not dropped:
        send("XdndDrop", source, 0, 0)
        dropped = True
    elif ev.type == 30:  # SelectionRequest: the window asks for the dropped data
        r = ev.xselectionrequest
        x.XChangeProperty(d, r.requestor, r.property, r.target, 8, 0, uri, len(uri))
        answer = XEvent()
        answer.xselection.type = 31  # SelectionNotify
        answer.xselection.requestor = r.requestor
        answer.xselection.selection = r.selection
        answer.xselection.target = r.target
        answer.xselection.property = r.property
        answer.xselection.time = r.time
        x.XSendEvent(d, r.requestor, 0, 0, ctypes.byref(answer))
        x.XFlush(d)
    elif ev.type == 33 and ev.xclient.message_type == atom("XdndFinished"):
        sys.exit(0)
sys.exit("the window did not finish the drop")
