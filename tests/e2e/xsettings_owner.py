#!/usr/bin/env python3
# A desktop settings daemon in small: owns the screen's XSETTINGS selection and publishes the
# settings given as NAME=VALUE (a number: an integer setting, else a string) until it is killed. Prints "ready" once they can be read.
import ctypes
import ctypes.util
import signal
import struct
import sys


def settings_bytes(pairs):
    body = b""
    for name, value in pairs:
        encoded = name.encode()
        padded = encoded + b"\0" * (-len(encoded) % 4)
        if value.lstrip("-").isdigit():
            body += struct.pack("<BxH", 0, len(encoded)) + padded + struct.pack("<Ii", 0, int(value))
        else:
            text = value.encode()
            body += struct.pack("<BxH", 1, len(encoded)) + padded + struct.pack("<II", 0, len(text)) + text + \
                b"\0" * (-len(text) % 4)
    return struct.pack("<B3xII", 0, 1, len(pairs)) + body


def main():
    pairs = [tuple(arg.split("=", 1)) for arg in sys.argv[1:]]
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("xsettings_owner: cannot open the display")
    window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    atom = x11.XInternAtom(display, b"_XSETTINGS_SETTINGS", 0)
    data = settings_bytes(pairs)
    x11.XChangeProperty(display, window, atom, atom, 8, 0, data, len(data))  # PropModeReplace
    x11.XSetSelectionOwner(display, x11.XInternAtom(display, b"_XSETTINGS_S0", 0), window, 0)  # CurrentTime
    x11.XSync(display, 0)
    print("ready", flush=True)
    signal.pause()


main()
