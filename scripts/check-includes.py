#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the program's include graph: no two files and no two folders include each other,
directly or round a longer circle, and every layer includes only the layers below it.

    scripts/check-includes.py [--graph]     (from anywhere; --graph prints the layer graph)
"""
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ("platform", "game", "session", "about", "app", "report")
# The layers, each a CMake target or a folder's windows, by where their files lie; the first
# that matches a file's path is its layer.
LAYERS = (
    ("system", "platform/system/"),
    ("runtime", "platform/runtime/"),
    ("widgets", "platform/widgets/"),
    ("printing", "platform/printing/"),
    ("game model", "game/GameModel."),
    ("game model", "game/Symbols."),
    ("session format", "session/SessionLogFormat."),
    ("session", "session/Session."),
    ("game windows", "game/"),
    ("session windows", "session/"),
    ("about", "about/"),
    ("app", "app/"),
    ("report system", "report/system/"),
    ("report", "report/"),
)
PLATFORM = {"system", "runtime", "widgets", "printing"}
# Each layer may include itself and the layers listed for it: the platform's system code at the
# bottom, the runtime on Qt Core above it and the widgets and the printer above that; the game
# model and the session on the runtime alone; the windows above them, the wiring at the top.
# The report is a program of its own that reads the session log's format.
ALLOWED = {
    "system": set(),
    "runtime": {"system"},
    "widgets": {"runtime", "system"},
    "printing": {"runtime", "system"},
    "game model": {"runtime"},
    "session format": set(),
    "session": {"session format", "game model", "runtime", "system"},
    "game windows": {"game model"} | PLATFORM,
    "session windows": {"session", "session format", "game windows", "game model"} | PLATFORM,
    "about": PLATFORM,
    "app": {"about", "session windows", "session", "session format", "game windows",
            "game model"} | PLATFORM,
    "report system": {"system"},
    "report": {"report system", "session format", "runtime", "system"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources():
    for folder in FOLDERS:
        for root, _, names in os.walk(os.path.join(TOP, folder)):
            for name in names:
                if name.endswith((".h", ".cpp", ".h.in")):
                    path = os.path.join(root, name)
                    yield os.path.relpath(path, TOP)


def folder_of(path):
    return path.split("/", 1)[0]


def layer_of(path):
    for layer, prefix in LAYERS:
        if path.startswith(prefix):
            return layer
    return None


def cycles(graph):
    """Every strongly connected part with more than one node, by Tarjan's method."""
    index, low, stack, on_stack, parts = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in graph.get(node, ()):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            part = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                part.append(other)
                if other == node:
                    break
            if len(part) > 1:
                parts.append(sorted(part))

    sys.setrecursionlimit(10000)
    for node in list(graph):
        if node not in index:
            visit(node)
    return parts


def main():
    files, folders, layers, faults = {}, {}, {}, []
    for path in sources():
        with open(os.path.join(TOP, path), encoding="utf-8") as source:
            included = INCLUDE.findall(source.read())
        # A header and its source are one unit: a file may include its own header.
        unit = re.sub(r"\.(h|cpp|h\.in)$", "", path)
        layer = layer_of(path)
        for target in included:
            target_layer = layer_of(target)
            if target_layer is None:
                continue
            target_unit = re.sub(r"\.(h|cpp|h\.in)$", "", target)
            if target_unit != unit:
                files.setdefault(unit, set()).add(target_unit)
            if folder_of(target) != folder_of(path):
                folders.setdefault(folder_of(path), set()).add(folder_of(target))
            if target_layer != layer:
                layers.setdefault(layer, set()).add(target_layer)
                if target_layer not in ALLOWED[layer]:
                    faults.append(f"{path} includes {target}: the {layer} may not include "
                                  f"the {target_layer}")
    for part in cycles(folders):
        faults.append("folders include each other: " + " <-> ".join(part))
    for part in cycles(files):
        faults.append("files include each other: " + " <-> ".join(part))
    if "--graph" in sys.argv[1:]:
        for layer in sorted(layers):
            print(f"{layer} -> {', '.join(sorted(layers[layer]))}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
