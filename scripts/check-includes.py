#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the program's include graph: no two files and no two folders include each other,
directly or round a longer circle, and every folder includes only the folders below it.

    scripts/check-includes.py [--graph]     (from anywhere; --graph prints the folder graph)
"""
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Each folder may include itself and the folders listed after it: platform at the bottom, the
# game's model and windows above it, the wiring at the top. The report is a program of its own
# that reads the session log's format.
ALLOWED = {
    "platform": {"platform"},
    "game": {"game", "platform"},
    "session": {"session", "game", "platform"},
    "about": {"about", "platform"},
    "app": {"app", "about", "session", "game", "platform"},
    "report": {"report", "session", "platform"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources():
    for folder in ALLOWED:
        for root, _, names in os.walk(os.path.join(TOP, folder)):
            for name in names:
                if name.endswith((".h", ".cpp", ".h.in")):
                    path = os.path.join(root, name)
                    yield os.path.relpath(path, TOP)


def folder_of(path):
    return path.split("/", 1)[0]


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
    files, folders, faults = {}, {}, []
    for path in sources():
        with open(os.path.join(TOP, path), encoding="utf-8") as source:
            included = INCLUDE.findall(source.read())
        # A header and its source are one unit: a file may include its own header.
        unit = re.sub(r"\.(h|cpp|h\.in)$", "", path)
        for target in included:
            target_folder = folder_of(target)
            if target_folder not in ALLOWED:
                continue
            target_unit = re.sub(r"\.(h|cpp|h\.in)$", "", target)
            if target_unit != unit:
                files.setdefault(unit, set()).add(target_unit)
            if target_folder != folder_of(path):
                folders.setdefault(folder_of(path), set()).add(target_folder)
            if target_folder not in ALLOWED[folder_of(path)]:
                faults.append(f"{path} includes {target}: {folder_of(path)}/ may not include "
                              f"{target_folder}/")
    for part in cycles(folders):
        faults.append("folders include each other: " + " <-> ".join(part))
    for part in cycles(files):
        faults.append("files include each other: " + " <-> ".join(part))
    if "--graph" in sys.argv[1:]:
        for folder in sorted(folders):
            print(f"{folder} -> {', '.join(sorted(folders[folder]))}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
