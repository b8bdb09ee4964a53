#!/usr/bin/python3
"""Fails when a translatable text of the sources has no Persian entry, or
an entry that drops part of its source.

    tools/check_translations.py SOURCE_DIR

Runs lupdate over the sources into a scratch copy of Zandrel_fa.ts and
lists every message left without a finished translation, and every
translation that does not keep each line break (LF and CR) and each %1..%99
placeholder of its source as many times as the source has it.
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from tstext import text_of


def kept(text):
    """The line breaks and placeholders a translation keeps, with their counts."""
    marks = collections.Counter(re.findall(r"%(?:[1-9][0-9]?)", text))
    marks["LF"] = text.count("\n")
    marks["CR"] = text.count("\r")
    return +marks


root = sys.argv[1] if len(sys.argv) > 1 else "."
with tempfile.TemporaryDirectory() as tmp:
    ts = os.path.join(tmp, "Zandrel_fa.ts")
    shutil.copy(os.path.join(root, "translations", "Zandrel_fa.ts"), ts)
    subprocess.run(["/usr/lib/qt6/bin/lupdate", "-silent", "-locations", "none", "-no-obsolete",
                    os.path.join(root, "src"), "-ts", ts], check=True)
    missing = []
    broken = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            tr = message.find("translation")
            source = text_of(message.find("source"))
            translation = text_of(tr)
            if tr is None or not translation.strip() or tr.get("type") == "unfinished":
                missing.append(f"{name}: {source!r}")
                continue
            lost = kept(source) - kept(translation)
            if lost:
                broken.append(f"{name}: {source!r} loses {sorted(lost.elements())}")
    for m in missing:
        print("no Persian entry:", m)
    for b in broken:
        print("incomplete Persian entry:", b)
    print(f"{len(missing)} texts without a Persian entry, {len(broken)} entries incomplete")
    sys.exit(1 if missing or broken else 0)
