"""Reads and writes the texts of a Qt Linguist .ts file as the program sees them.

lupdate writes a carriage return, which XML would fold into the line break
that follows, as a <byte value="xd"/> element inside the text; these helpers
turn such elements into characters and back.
"""
import xml.etree.ElementTree as ET


def text_of(element):
    """The whole text of a <source> or <translation>, bytes included."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def set_text(element, text):
    """Sets the text of element, writing each carriage return as lupdate does."""
    for child in list(element):
        element.remove(child)
    pieces = text.split("\r")
    element.text = pieces[0]
    for piece in pieces[1:]:
        byte = ET.SubElement(element, "byte", value="xd")
        byte.tail = piece
