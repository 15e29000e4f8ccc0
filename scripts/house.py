#!/usr/bin/env python3
"""The house of the program drawn from its own #include lines: its folders on floors, each
including only what stands on a floor below it or beside it on its own, and no circle of
folders or of files. Prints the floors with the arrows out of each folder, then every
include that runs upwards or closes a circle; exits 1 when there is one.

    scripts/house.py [SOURCE_DIR]

A file and the header of the same name are one unit (viewer/net.cpp and viewer/net.h): two
units whose files include each other's headers are a circle, as two folders are. Programs
beside the house (tools/, tests/, fuzz/) may include any of it; nothing in it includes them.
"""
import os
import re
import sys

# From the ground up. A folder includes folders of lower floors, and others of its own floor
# as long as no circle closes; platform/linux and platform/windows are platform.
FLOORS = [
    ("base", ["base"]),
    ("platform", ["platform"]),
    ("shared state", ["state", "settings"]),
    ("render", ["render"]),
    ("journal", ["journal"]),
    ("screens", ["menu", "lessons", "viewer", "quiz", "overlays"]),
    ("app", ["app"]),
]
BESIDE = ["tools", "tests", "fuzz"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_ENDINGS = (".h", ".cpp")


def floor_of(folder):
    for number, (_, folders) in enumerate(FLOORS):
        if folder in folders:
            return number
    return None


def folder_of(path):
    return path.split("/", 1)[0]


def unit_of(path):
    return os.path.splitext(path)[0]


def read_includes(root):
    """(file, included file) for every quoted include of the house and the programs beside it."""
    edges = []
    for top in [f for _, folders in FLOORS for f in folders] + BESIDE:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    for line in source:
                        match = INCLUDE.match(line)
                        if match:
                            edges.append((path, match.group(1)))
    return edges


def find_circle(graph):
    """One circle of the graph (its nodes in order, the first again at the end), or None."""
    state = {}
    for start in sorted(graph):
        if state.get(start):
            continue
        stack = [(start, iter(sorted(graph[start])))]
        path = [start]
        state[start] = "open"
        while stack:
            node, targets = stack[-1]
            target = next(targets, None)
            if target is None:
                state[node] = "done"
                stack.pop()
                path.pop()
            elif state.get(target) == "open":
                return path[path.index(target):] + [target]
            elif target not in state:
                state[target] = "open"
                path.append(target)
                stack.append((target, iter(sorted(graph.get(target, ())))))
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    edges = read_includes(root)
    faults = []
    arrows = {}
    units = {}
    for source, target in edges:
        source_folder, target_folder = folder_of(source), folder_of(target)
        if source_folder in BESIDE:
            continue
        if target_folder in BESIDE:
            faults.append(f"{source} includes {target}: the program never includes what stands beside it")
            continue
        source_floor, target_floor = floor_of(source_folder), floor_of(target_folder)
        if target_floor is None:
            faults.append(f"{source} includes {target}: {target_folder}/ stands on no floor of the house")
            continue
        if target_folder != source_folder:
            arrows.setdefault(source_folder, {}).setdefault(target_folder, 0)
            arrows[source_folder][target_folder] += 1
            if target_floor > source_floor:
                faults.append(f"{source} includes {target}: from the {FLOORS[source_floor][0]} floor up to the "
                              f"{FLOORS[target_floor][0]} floor")
        if unit_of(source) != unit_of(target):
            units.setdefault(unit_of(source), set()).add(unit_of(target))

    # Circles: of folders, and of units.
    folders = {}
    for source, target in edges:
        a, b = folder_of(source), folder_of(target)
        if a in BESIDE or b in BESIDE or a == b:
            continue
        folders.setdefault(a, set()).add(b)
    for graph, what in ((folders, "folders"), (units, "files")):
        circle = find_circle(graph)
        if circle:
            faults.append(f"a circle of {what}: " + " -> ".join(circle))

    print("The house, from the top floor down (a folder -> the folders it includes, with the count):")
    for name, floor_folders in reversed(FLOORS):
        print(f"  {name}:")
        for folder in floor_folders:
            targets = arrows.get(folder, {})
            listed = ", ".join(f"{t} {n}" for t, n in sorted(targets.items(), key=lambda item: (floor_of(item[0]), item[0])))
            print(f"    {folder}/ -> {listed if listed else '(nothing of the house)'}")
    if faults:
        print(f"{len(faults)} fault(s):")
        for fault in faults:
            print(f"  {fault}")
        return 1
    print("No include runs upwards and none closes a circle.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
