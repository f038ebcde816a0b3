#!/usr/bin/env python3
"""Prints the target and the working folder of a Windows shortcut (.lnk), read from the file
itself in the Shell Link Binary File Format: shell_link.py FILE gives target=... and workdir=...
lines."""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS, \
    HAS_ICON_LOCATION, IS_UNICODE = (1 << bit for bit in range(8))


def read_link(data):
    header_size, = struct.unpack_from("<I", data, 0)
    if header_size != 0x4C or data[4:20] != bytes.fromhex("0114020000000000c000000000000046"):
        raise ValueError("not a shell link")
    flags, = struct.unpack_from("<I", data, 0x14)
    offset = header_size
    if flags & HAS_ID_LIST:
        size, = struct.unpack_from("<H", data, offset)
        offset += 2 + size
    target = None
    if flags & HAS_LINK_INFO:
        size, info_header, info_flags, _, base_offset, _, _ = struct.unpack_from("<7I", data, offset)
        if info_flags & 1:  # VolumeIDAndLocalBasePath
            if info_header >= 0x24:
                unicode_offset, = struct.unpack_from("<I", data, offset + 0x1C)
                start = offset + unicode_offset
                end = start
                while data[end:end + 2] != b"\0\0":
                    end += 2
                target = data[start:end].decode("utf-16-le")
            else:
                start = offset + base_offset
                target = data[start:data.index(b"\0", start)].decode("cp1252")
        offset += size
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION):
        if flags & flag:
            count, = struct.unpack_from("<H", data, offset)
            offset += 2
            if flags & IS_UNICODE:
                strings[flag] = data[offset:offset + 2 * count].decode("utf-16-le")
                offset += 2 * count
            else:
                strings[flag] = data[offset:offset + count].decode("cp1252")
                offset += count
    workdir = strings.get(HAS_WORKING_DIR)
    return target, workdir.rstrip("\0") if workdir is not None else None


def main():
    with open(sys.argv[1], "rb") as file:
        target, workdir = read_link(file.read())
    if target is None or workdir is None:
        sys.exit("the link has no local target path or no working folder")
    print(f"target={target}")
    print(f"workdir={workdir}")


if __name__ == "__main__":
    main()
