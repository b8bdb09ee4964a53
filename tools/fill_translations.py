#!/usr/bin/python3
"""Fills the Persian entries of translations/Zandrel_fa.ts from a glossary.

    tools/fill_translations.py GLOSSARY.tsv

The glossary has one entry a line: the English source text, a tab, the
Persian text (\\n and \\t escapes allowed). Every unfinished message whose
source is in the glossary gets that translation, in any context.
Prints the sources still without a translation.
"""
import sys
import xml.etree.ElementTree as ET

from tstext import set_text, text_of

TS = "translations/Zandrel_fa.ts"


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t").replace("\\r", "\r")


def main():
    glossary = {}
    if len(sys.argv) > 1:
        with open(sys.argv[1], encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or "\t" not in line:
                    continue
                src, dst = line.split("\t", 1)
                glossary[unescape(src)] = unescape(dst)
    tree = ET.parse(TS)
    missing = []
    for message in tree.iter("message"):
        source = text_of(message.find("source"))
        tr = message.find("translation")
        if tr is None:
            tr = ET.SubElement(message, "translation")
        if tr.get("type") in ("obsolete", "vanished"):
            continue
        if text_of(tr) and tr.get("type") != "unfinished":
            continue
        if source in glossary:
            set_text(tr, glossary[source])
            tr.attrib.pop("type", None)
        else:
            missing.append(source)
    tree.write(TS, encoding="utf-8", xml_declaration=True)
    # keep the DOCTYPE line lupdate writes
    with open(TS, encoding="utf-8") as f:
        text = f.read()
    if "<!DOCTYPE TS>" not in text:
        text = text.replace("?>\n", "?>\n<!DOCTYPE TS>\n", 1)
    with open(TS, "w", encoding="utf-8") as f:
        f.write(text)
    for m in sorted(set(missing)):
        print(m.replace("\n", "\\n"))


if __name__ == "__main__":
    main()
