#!/usr/bin/python3
"""Fails when a translatable text of the sources has no Persian entry, or
when a Persian entry loses a line break or a %n placeholder of its source.

    tools/check_translations.py SOURCE_DIR

Runs lupdate over the sources into a scratch copy of Zandrel_fa.ts and
lists every message left without a finished translation and every
translation whose line breaks or placeholders differ from its source's.
"""
import os
import re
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
    unlike = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            tr = message.find("translation")
            if tr is None or not (tr.text or "").strip() or tr.get("type") == "unfinished":
                missing.append(f"{name}: {message.findtext('source')}")
                continue
            source = "".join(message.find("source").itertext())
            text = "".join(tr.itertext())
            if source.count("\n") != text.count("\n") or \
                    sorted(re.findall(r"%(?:\d+|n)", source)) != sorted(re.findall(r"%(?:\d+|n)", text)):
                unlike.append(f"{name}: {source}")
    for m in missing:
        print("no Persian entry:", m)
    for u in unlike:
        print("line breaks or placeholders not kept:", u)
    print(f"{len(missing)} texts without a Persian entry, {len(unlike)} entries that lose a line or a placeholder")
    sys.exit(1 if missing or unlike else 0)
