#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the program's include graph: no two files and no two folders include each other,
directly or round a longer circle, and every file includes only its own layer and the layers
that its layer links. The layers and their links are the CMake targets' own, as the build
writes them to layers.json (cmake/Layers.cmake): the links are where the rules are written.

    scripts/check-includes.py BUILD/layers.json [--graph]     (--graph prints the layer graph)

A file that this system's build leaves out (a Windows twin on Linux) belongs to the layer of
the other files of its folder, when they are all of one layer.
"""
import json
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ("platform", "game", "session", "about", "app", "report")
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


def read_layers(path):
    """The layer of every file, and what each layer may include: itself and every layer it
    links, directly or through another."""
    with open(path, encoding="utf-8") as source:
        targets = json.load(source)
    layer_of_file, layers_of_folder = {}, {}
    for target, entry in targets.items():
        for name in entry["files"]:
            layer_of_file[name] = target
            layers_of_folder.setdefault(os.path.dirname(name), set()).add(target)
    allowed = {}
    for target in targets:
        reach, todo = set(), [target]
        while todo:
            for linked in targets[todo.pop()]["links"]:
                if linked not in reach:
                    reach.add(linked)
                    todo.append(linked)
        allowed[target] = reach

    def layer_of(name):
        if name in layer_of_file:
            return layer_of_file[name]
        folder_layers = layers_of_folder.get(os.path.dirname(name), set())
        return next(iter(folder_layers)) if len(folder_layers) == 1 else None

    return layer_of, allowed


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
    arguments = [argument for argument in sys.argv[1:] if argument != "--graph"]
    if len(arguments) != 1:
        print(__doc__)
        return 2
    layer_of, allowed = read_layers(arguments[0])
    files, folders, layers, faults = {}, {}, {}, []
    for path in sources():
        with open(os.path.join(TOP, path), encoding="utf-8") as source:
            included = INCLUDE.findall(source.read())
        # A header and its source are one unit: a file may include its own header.
        unit = re.sub(r"\.(h|cpp|h\.in)$", "", path)
        layer = layer_of(path)
        for target in included:
            target_layer = layer_of(target)
            if target_layer is None and target.endswith(".h"):
                target_layer = layer_of(target + ".in")  # a header the build makes
            if target_layer is None:
                continue
            target_unit = re.sub(r"\.(h|cpp|h\.in)$", "", target)
            if target_unit != unit:
                files.setdefault(unit, set()).add(target_unit)
            if folder_of(target) != folder_of(path):
                folders.setdefault(folder_of(path), set()).add(folder_of(target))
            if layer is not None and target_layer != layer:
                layers.setdefault(layer, set()).add(target_layer)
                if target_layer not in allowed[layer]:
                    faults.append(f"{path} includes {target}: {layer} does not link "
                                  f"{target_layer}")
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
