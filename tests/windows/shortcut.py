#!/usr/bin/env python3
"""Prints the target, the working folder and the arguments of a Windows shortcut (.lnk), one a
line: shortcut.py FILE.lnk. Read from the shell link's own fields: the local base path of its
link information, its working-folder string and its arguments string."""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS = 0x1, 0x2, 0x4, 0x8, 0x10, 0x20
IS_UNICODE = 0x80


def main():
    data = open(sys.argv[1], "rb").read()
    if len(data) < 76 or struct.unpack_from("<I", data, 0)[0] != 76:
        sys.exit("shortcut.py: not a shell link")
    flags = struct.unpack_from("<I", data, 20)[0]
    at = 76
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size, header = struct.unpack_from("<II", data, at)
        info_flags, _, local_offset = struct.unpack_from("<III", data, at + 8)
        if info_flags & 1:
            if header >= 0x24:
                unicode_offset = struct.unpack_from("<I", data, at + 28)[0]
                end = data.index(b"\0\0", at + unicode_offset)
                end += (end - at - unicode_offset) % 2
                target = data[at + unicode_offset:end].decode("utf-16-le")
            else:
                end = data.index(b"\0", at + local_offset)
                target = data[at + local_offset:end].decode("mbcs" if sys.platform == "win32" else "latin-1")
        at += size
    wide = bool(flags & IS_UNICODE)

    def string():
        nonlocal at
        count = struct.unpack_from("<H", data, at)[0]
        at += 2
        length = count * 2 if wide else count
        text = data[at:at + length].decode("utf-16-le" if wide else "latin-1")
        at += length
        return text

    working = arguments = ""
    if flags & HAS_NAME:
        string()
    if flags & HAS_RELATIVE_PATH:
        string()
    if flags & HAS_WORKING_DIR:
        working = string()
    if flags & HAS_ARGUMENTS:
        arguments = string()
    print(target)
    print(working)
    print(arguments)


if __name__ == "__main__":
    main()
