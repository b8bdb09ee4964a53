#!/usr/bin/python3
"""Fails when a translatable text of the sources has no Persian entry.

    tools/check_translations.py SOURCE_DIR

Runs lupdate over the sources into a scratch copy of Zandrel_fa.ts and
lists every message left without a finished translation.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

root = sys.argv[1] if len(sys.argv) > 1 else "."
with tempfile.TemporaryDirectory() as tmp:
    ts = os.path.join(tmp, "Zandrel_fa.ts")
    shutil.copy(os.path.join(root, "translations", "Zandrel_fa.ts"), ts)
    subprocess.run(["/usr/lib/qt6/bin/lupdate", "-silent", "-locations", "none", "-no-obsolete",
                    os.path.join(root, "src"), "-ts", ts], check=True)
    missing = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            tr = message.find("translation")
            if tr is None or not (tr.text or "").strip() or tr.get("type") == "unfinished":
                missing.append(f"{name}: {message.findtext('source')}")
    for m in missing:
        print("no Persian entry:", m)
    print(f"{len(missing)} texts without a Persian entry")
    sys.exit(1 if missing else 0)
