#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the game's windows as a screen reader finds them on the AT-SPI bus:
role, name, description, text and label of every object, hidden ones marked.

Usage: atspi-walk.py [application name]   (default: glaveur)
Needs the Debian package python3-pyatspi and a running accessibility bus."""
import sys
import pyatspi


def describe(acc):
    name = acc.name or ""
    role = acc.getRoleName()
    parts = [f"{role} «{name}»"]
    if acc.description:
        parts.append(f"({acc.description})")
    try:
        value = acc.queryText().getText(0, -1)
        if value and value != name:
            parts.append(f"text={value!r}")
    except NotImplementedError:
        pass  # no text interface
    for rel in acc.getRelationSet():
        if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            parts.append("labelled-by «" + rel.getTarget(0).name + "»")
    states = acc.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        parts.append("[hidden]")
    if states.contains(pyatspi.STATE_FOCUSED):
        parts.append("[focused]")
    return " ".join(parts)


def walk(acc, depth, limit):
    print("  " * depth + describe(acc))
    if depth >= limit:
        return
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, limit)


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else "glaveur"
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and wanted in (app.name or ""):
            walk(app, 0, 6)
            return 0
    print("no application named", wanted, "on the bus:", [a.name for a in desktop if a])
    return 1


sys.exit(main())
