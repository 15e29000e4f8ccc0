#!/usr/bin/env python3
"""The resources of the Windows program read back from its .exe, as Windows reads them: the
icon (in the sizes Explorer and the shortcuts take), the manifest (DPI-aware, Windows 7 and
later), and the version information (name, version, copyright).

    tests/windows/resources_test.py PROGRAM.exe VERSION
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
WINDOWS_7 = "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def resources(image):
    """{type: {name: bytes}} of the PE file's resource section (first language of each)."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    magic = struct.unpack_from("<H", image, pe + 24)[0]
    directories = pe + 24 + (96 if magic == 0x10B else 112)
    rsrc_rva, rsrc_size = struct.unpack_from("<II", image, directories + 2 * 8)
    if rsrc_size == 0:
        return {}
    table = pe + 24 + optional_size
    for i in range(sections):
        _, virtual_size, rva, raw_size, raw = struct.unpack_from("<8sIIII", image, table + 40 * i)
        if rva <= rsrc_rva < rva + max(virtual_size, raw_size):
            base = raw + rsrc_rva - rva
            delta = rva - raw
            break
    else:
        raise ValueError("no section holds the resources")

    def entries(offset):
        named, numbered = struct.unpack_from("<12xHH", image, base + offset)
        for k in range(named + numbered):
            name, target = struct.unpack_from("<II", image, base + offset + 16 + 8 * k)
            yield name, target

    found = {}
    for kind, kind_target in entries(0):
        for name, name_target in entries(kind_target & 0x7FFFFFFF):
            _, language_target = next(entries(name_target & 0x7FFFFFFF))
            data_rva, size = struct.unpack_from("<II", image, base + language_target)
            found.setdefault(kind, {})[name] = image[data_rva - delta:data_rva - delta + size]
    return found


def version_strings(block):
    """The StringFileInfo values of a VS_VERSIONINFO block, by key."""
    values = {}

    def walk(offset, end):
        while offset + 6 <= end:
            length, value_length, kind = struct.unpack_from("<HHH", block, offset)
            if length == 0:
                break
            key_end = block.index(b"\0\0", offset + 6)
            while (key_end - offset) % 2:
                key_end = block.index(b"\0\0", key_end + 1)
            key = block[offset + 6:key_end].decode("utf-16-le")
            value_at = (key_end + 2 + 3) & ~3
            if kind == 1 and value_length:
                text = block[value_at:value_at + 2 * value_length].decode("utf-16-le").rstrip("\0")
                values[key] = text
                children = value_at + 2 * value_length
            else:
                children = value_at + (value_length if kind == 0 else 2 * value_length)
            walk((children + 3) & ~3, offset + length)
            offset = (offset + length + 3) & ~3

    walk(0, len(block))
    return values


def main():
    program, version = sys.argv[1], sys.argv[2]
    with open(program, "rb") as file:
        found = resources(file.read())
    faults = []

    groups = found.get(RT_GROUP_ICON, {})
    if not groups:
        faults.append("no icon")
    else:
        group = next(iter(groups.values()))
        count = struct.unpack_from("<H", group, 4)[0]
        sizes = set()
        for k in range(count):
            width, _, _, _, _, _, _, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * k)
            sizes.add(width or 256)
            if icon_id not in found.get(RT_ICON, {}):
                faults.append(f"icon image {icon_id} missing")
        for size in (16, 32, 48, 256):
            if size not in sizes:
                faults.append(f"no {size} x {size} icon (has {sorted(sizes)})")

    manifest = found.get(RT_MANIFEST, {}).get(1)
    if manifest is None:
        faults.append("no manifest of the process (RT_MANIFEST 1)")
    else:
        root = ElementTree.fromstring(manifest)
        texts = {element.tag.split("}")[-1]: (element.text or "").strip() for element in root.iter()}
        if texts.get("dpiAware", "").lower() != "true":
            faults.append("the manifest does not say the program is DPI-aware")
        systems = {element.get("Id") for element in root.iter() if element.tag.endswith("supportedOS")}
        for system, name in ((WINDOWS_7, "Windows 7"), (WINDOWS_10, "Windows 10 and 11")):
            if system not in systems:
                faults.append(f"the manifest does not name {name}")
        if any(element.tag.endswith("dependency") for element in root.iter()):
            faults.append("the manifest asks for an assembly (the common controls are not needed)")

    block = found.get(RT_VERSION, {}).get(1)
    if block is None:
        faults.append("no version information")
    else:
        strings = version_strings(block)
        for key, expected in (("ProductName", "Vellomir"), ("FileVersion", version), ("ProductVersion", version),
                              ("OriginalFilename", "vellomir.exe")):
            if strings.get(key) != expected:
                faults.append(f"{key} is {strings.get(key)!r}, not {expected!r}")
        if "Vellomir authors" not in strings.get("LegalCopyright", ""):
            faults.append(f"LegalCopyright is {strings.get('LegalCopyright')!r}")

    for fault in faults:
        print(f"resources_test: {program}: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
