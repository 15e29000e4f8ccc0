#!/usr/bin/env python3
"""Zips a folder for Windows: windows-zip.py FOLDER ZIPFILE.

The entries sit under the folder's own name. A name that is not ASCII (ЧИТАЙТЕ.txt) is
stored as Windows' own zip folders read it, in the OEM code page of a Russian Windows
(CP866, what Explorer uses for an entry without the UTF-8 flag, on Windows 7 as on later
ones), and once more in UTF-8 in the Info-ZIP Unicode path field, which 7-Zip, WinRAR and
unzip read on any system. The zip is written beside its final name and renamed at the end.
"""
import os
import time
import struct
import sys
import zipfile
import zlib

UNICODE_PATH_FIELD = 0x7075


class WindowsZipInfo(zipfile.ZipInfo):
    def _encodeFilenameFlags(self):
        try:
            return self.filename.encode("ascii"), self.flag_bits
        except UnicodeEncodeError:
            return self.filename.encode("cp866"), self.flag_bits & ~0x800


def entry(name, mtime, is_folder):
    info = WindowsZipInfo(name + ("/" if is_folder else ""), date_time=mtime)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.create_system = 0  # MS-DOS attributes, as a Windows tool writes them
    info.external_attr = 0x10 if is_folder else 0x20
    if not name.isascii():
        raw = info.filename.encode("cp866")
        utf8 = info.filename.encode("utf-8")
        info.extra = struct.pack("<HHBI", UNICODE_PATH_FIELD, 5 + len(utf8), 1, zlib.crc32(raw)) + utf8
    return info


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: windows-zip.py FOLDER ZIPFILE")
    folder, target = os.path.abspath(sys.argv[1]), sys.argv[2]
    if not os.path.isdir(folder):
        sys.exit(f"windows-zip.py: no folder {folder}")
    top = os.path.basename(folder)
    partial = target + ".partial"
    with zipfile.ZipFile(partial, "w") as archive:
        for here, folders, files in os.walk(folder):
            folders.sort()
            relative = os.path.relpath(here, os.path.dirname(folder)).replace(os.sep, "/")
            mtime = time.localtime(os.path.getmtime(here))[:6]
            archive.writestr(entry(relative, mtime, True), b"")
            for name in sorted(files):
                path = os.path.join(here, name)
                with open(path, "rb") as f:
                    data = f.read()
                mtime = time.localtime(os.path.getmtime(path))[:6]
                archive.writestr(entry(relative + "/" + name, mtime, False), data)
    os.replace(partial, target)
    print(f"windows-zip.py: {target} ({top})")


if __name__ == "__main__":
    main()
