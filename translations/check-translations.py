#!/usr/bin/env python3
"""Checks the translation files against the texts in the code.

    check-translations.py LUPDATE FOLDER... -- FILE.ts...

Extracts the texts of the code in the FOLDERs with lupdate, as the update
target does, and fails
(listing every fault) when a file misses one of them, leaves one unfinished or
empty, or translates one with other %1-style arguments, @MARKERS@ or a
different keyboard accelerator than its source has.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ARGUMENT = re.compile(r"%L?(?:\d{1,2}|n)")
MARKER = re.compile(r"@[A-Z_]+@")
ACCELERATOR = re.compile(r"&(?=[^&\s])")


def messages(ts_path):
    """{(context, source, disambiguation): <message> element}"""
    found = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def translations_of(message):
    """The translation's texts: one, or one a plural form."""
    t = message.find("translation")
    if t is None:
        return None, []
    forms = t.findall("numerusform")
    return t, [f.text or "" for f in forms] if forms else [t.text or ""]


def faults_in(ts_path, wanted):
    have = messages(ts_path)
    faults = []
    for key in sorted(wanted):
        context, source, _ = key
        where = f"{context}: {source!r}"
        message = have.get(key)
        if message is None:
            faults.append(f"missing {where}")
            continue
        element, texts = translations_of(message)
        kind = element.get("type") if element is not None else None
        if element is None or kind in ("unfinished", "obsolete", "vanished"):
            faults.append(f"unfinished {where}")
            continue
        for text in texts:
            if not text.strip():
                faults.append(f"empty {where}")
            elif sorted(set(ARGUMENT.findall(text))) != sorted(set(ARGUMENT.findall(source))):
                faults.append(f"arguments differ in {where}: {text!r}")
            elif sorted(MARKER.findall(text)) != sorted(MARKER.findall(source)):
                faults.append(f"markers differ in {where}: {text!r}")
            elif bool(ACCELERATOR.search(text)) != bool(ACCELERATOR.search(source)):
                faults.append(f"accelerator differs in {where}: {text!r}")
    return faults


def main():
    if "--" not in sys.argv[2:]:
        sys.exit(__doc__)
    split = sys.argv.index("--", 2)
    lupdate, folders, ts_files = sys.argv[1], sys.argv[2:split], sys.argv[split + 1:]
    with tempfile.TemporaryDirectory() as tmp:
        reference = os.path.join(tmp, "reference.ts")
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                        *folders, "-ts", reference],
                       check=True)
        wanted = set(messages(reference))
    if not wanted:
        sys.exit("lupdate found no texts in the code")
    failed = False
    for ts in ts_files:
        faults = faults_in(ts, wanted)
        for fault in faults:
            print(f"{os.path.basename(ts)}: {fault}")
        failed = failed or bool(faults)
    print(f"{len(wanted)} texts checked in {len(ts_files)} files")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
