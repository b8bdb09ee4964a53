#!/usr/bin/python3
"""Checks that each library of src/ includes only headers of the libraries
below it, and calls only the members of the application object that those
libraries define.

    tools/check_layers.py SRC_DIR

A library is a folder of SRC_DIR (the communication subsystem's rooms are
folders of comm/). A quoted #include is looked up among the headers of every
library; one found in a library that the including one may not use is a
fault.
core/gglobal.h groups the member functions of GGlobal in blocks headed
"// ===== <library> ..."; a call of one of them (gGlobal->name( or
GGlobal::name(, or a bare name( inside the GGlobal members a library defines)
from a library that may not use the block's library is a fault too.
The libraries without widgets (WIDGET_FREE) must not link Qt Widgets, not
even through a library they link: their CMakeLists.txt's
target_link_libraries lines are followed, PRIVATE ones too (a static library
hands them on to whatever links it).
Every message box is made through GMessageBox (widgets/gmessagebox.h), which
shows its texts as plain text unless the box says it carries markup: a use of
QMessageBox anywhere else in SRC_DIR is a fault.
Prints each fault and exits 1 when there is any.
"""
import os
import re
import sys

# The rooms of the communication subsystem, from the ground up.
COMM = ["comm/link", "comm/image", "comm/monitor/engine", "comm/monitor/window", "comm/download"]

# What each library (a folder of SRC_DIR) may include besides its own headers.
ALLOWED = {
    "core": set(),
    "db": {"core"},
    "widgets": set(),
    "comm/link": {"core"},
    "comm/image": {"core", "db", "comm/link"},
    "comm/monitor/engine": {"core", "comm/link"},
    "comm/monitor/window": {"core", "db", "widgets", "comm/link", "comm/image", "comm/monitor/engine"},
    "comm/download": {"core", "db", "widgets", "comm/link", "comm/image"},
    "model": {"core", "db", "widgets"},
    "project": {"core", "db", "widgets", "model"},
    "config": {"core", "db", "widgets", "model", "project"},
    "doc": {"core", "db", "widgets", "model", "project", "config", *COMM},
    "app": {"core", "db", "widgets", "model", "project", "config", *COMM, "doc"},
}

# The libraries that tests drive without a window, and that link no widgets.
WIDGET_FREE = ["core", "db", "comm/link", "comm/image", "comm/monitor/engine"]
WIDGETS = "Qt6::Widgets"


def within(library, block):
    """Whether a library is the one a block of GGlobal names or one of its
    rooms ("comm" covers "comm/link")."""
    return library == block or library.startswith(block + "/")

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
BLOCK = re.compile(r"^\s*// =+ (\w+)")
DECLARED = re.compile(r"^\s*(?:static\s+|virtual\s+)?[\w:<>,*& ]+?[\s*&](\w+)\s*\(")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def global_members(src):
    """Maps each member function named in core/gglobal.h to its library."""
    members = {}
    library = "core"
    with open(os.path.join(src, "core", "gglobal.h"), encoding="utf-8") as f:
        for line in f:
            block = BLOCK.match(line)
            if block:
                library = block.group(1)
                continue
            if line.lstrip().startswith("//"):
                continue
            declared = DECLARED.match(line)
            if declared and declared.group(1) != "GGlobal":
                members[declared.group(1)] = library
    return members


def member_calls(text, members):
    """Names of the GGlobal member functions the text calls."""
    text = COMMENT.sub("", text)
    calls = set(re.findall(r"(?:gGlobal->|GGlobal::)(\w+)\s*\(", text))
    if re.search(r"\bGGlobal::\w+\s*\([^;{]*\)\s*(?:const\s*)?\{", text):
        # Inside its own GGlobal members a library calls the others bare.
        calls |= {name for name in members if re.search(r"(?<![\w.>:])%s\s*\(" % name, text)}
    return {name for name in calls if name in members}


ADD_LIBRARY = re.compile(r"add_library\(\s*(\w+)")
LINK = re.compile(r"target_link_libraries\(\s*(\w+)([^)]*)\)")
CMAKE_COMMENT = re.compile(r"#[^\n]*")


def link_graph(src):
    """Maps each library target of SRC_DIR to the targets it links, and each
    library folder to its target."""
    links = {}
    targets = {}
    for root, _dirs, files in os.walk(src):
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
            text = CMAKE_COMMENT.sub("", f.read())
        for target in ADD_LIBRARY.findall(text):
            targets.setdefault(os.path.relpath(root, src), target)
        for target, args in LINK.findall(text):
            names = [a for a in args.split() if a not in ("PUBLIC", "PRIVATE", "INTERFACE")]
            links.setdefault(target, set()).update(names)
    return links, targets


def widget_faults(src):
    """The widget-free libraries that link Qt Widgets, with the way they do."""
    links, targets = link_graph(src)
    faults = []
    for folder in WIDGET_FREE:
        start = targets.get(folder)
        if not start:
            continue
        way = {start: [start]}
        todo = [start]
        while todo:
            target = todo.pop()
            for linked in sorted(links.get(target, ())):
                if linked not in way:
                    way[linked] = way[target] + [linked]
                    todo.append(linked)
        if WIDGETS in way:
            faults.append("%s links %s" % (folder, " -> ".join(way[WIDGETS])))
    return faults


# The one place that makes message boxes from QMessageBox.
MESSAGE_BOX = os.path.join("widgets", "gmessagebox")
QMESSAGEBOX = re.compile(r"\bQMessageBox\b")


def message_box_faults(src):
    """The lines outside GMessageBox that use QMessageBox."""
    faults = []
    for root, _dirs, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(root, name)
            relative = os.path.relpath(path, src)
            if not name.endswith((".h", ".cpp")) or os.path.splitext(relative)[0] == MESSAGE_BOX:
                continue
            with open(path, encoding="utf-8") as f:
                # Comments give way to their line breaks, so that lines keep their numbers.
                text = COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), f.read())
            for number, line in enumerate(text.split("\n"), 1):
                if QMESSAGEBOX.search(line):
                    faults.append("%s:%d uses QMessageBox; message boxes are made through GMessageBox"
                                  % (relative, number))
    return faults


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else "src"
    owner = {}
    for folder in ALLOWED:
        path = os.path.join(src, folder)
        for name in os.listdir(path) if os.path.isdir(path) else []:
            if name.endswith(".h"):
                owner.setdefault(name, set()).add(folder)
    members = global_members(src)
    faults = []
    for folder, allowed in ALLOWED.items():
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(path, name), encoding="utf-8") as f:
                text = f.read()
            for header in INCLUDE.findall(text):
                homes = owner.get(os.path.basename(header), set())
                if not homes or folder in homes:
                    continue
                if not homes & allowed:
                    faults.append("%s/%s includes %s of %s"
                                  % (folder, name, header, ", ".join(sorted(homes))))
            for call in sorted(member_calls(text, members)):
                home = members[call]
                if not within(folder, home) and not any(within(a, home) for a in allowed):
                    faults.append("%s/%s calls GGlobal::%s of %s" % (folder, name, call, home))
    faults += widget_faults(src)
    faults += message_box_faults(src)
    for fault in faults:
        print(fault)
    if not faults:
        print("every library includes and calls only the libraries below it, "
              "the libraries without widgets link none, "
              "and every message box is made through GMessageBox")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
