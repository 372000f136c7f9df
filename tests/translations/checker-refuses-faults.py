#!/usr/bin/env python3
"""The translation checker passes a complete file and refuses each kind of fault.

    checker-refuses-faults.py CHECKER LUPDATE
"""
import os
import subprocess
import sys
import tempfile

CODE = r'''
#include <QCoreApplication>
QString a() { return QCoreApplication::translate("KnobPanel", "&Reset"); }
QString b() { return QCoreApplication::translate("PictureFiles", "%1: it is empty, not a picture"); }
'''

def ts(reset, empty, reset_type=""):
    kind = f' type="{reset_type}"' if reset_type else ""
    return f'''<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context><name>KnobPanel</name>
<message><source>&amp;Reset</source><translation{kind}>{reset}</translation></message>
</context>
<context><name>PictureFiles</name>
<message><source>%1: it is empty, not a picture</source><translation>{empty}</translation></message>
</context>
</TS>
'''

CASES = [
    # (what, file, should pass)
    ("a complete file", ts("&amp;Zurücksetzen", "%1: leer, kein Bild"), True),
    ("a text marked unfinished", ts("&amp;Zurücksetzen", "%1: leer", "unfinished"), False),
    ("an empty translation", ts("", "%1: leer"), False),
    ("a lost argument", ts("&amp;Zurücksetzen", "leer, kein Bild"), False),
    ("a lost accelerator", ts("Zurücksetzen", "%1: leer"), False),
    ("a missing text", ts("&amp;Zurücksetzen", "%1: leer").replace(
        "<message><source>%1: it is empty", "<message><source>%1: other"), False),
]

def main():
    checker, lupdate = sys.argv[1], sys.argv[2]
    failures = 0
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, "Code.cpp"), "w") as f:
            f.write(CODE)
        for what, text, should_pass in CASES:
            path = os.path.join(root, "lumivane_de.ts")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            run = subprocess.run([sys.executable, checker, lupdate, os.path.join(root, "Code.cpp"), "--", path],
                                 capture_output=True, text=True)
            if (run.returncode == 0) != should_pass:
                failures += 1
                print(f"FAIL: {what}: the checker {'refused' if should_pass else 'passed'} it\n{run.stdout}{run.stderr}")
    sys.exit(1 if failures else 0)

if __name__ == "__main__":
    main()
