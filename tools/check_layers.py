#!/usr/bin/python3
"""Checks that each library of src/ includes only headers of the libraries
below it.

    tools/check_layers.py SRC_DIR

A quoted #include is looked up among the headers of every folder of SRC_DIR;
one found in a folder that the including folder may not use is a fault.
Prints each fault and exits 1 when there is any.
"""
import os
import re
import sys

# What each library may include besides its own headers.
ALLOWED = {
    "core": set(),
    "db": {"core"},
    "comm": {"core", "db"},
    "model": {"core", "db"},
    "project": {"core", "db", "model"},
    "config": {"core", "db", "model", "project"},
    "doc": {"core", "db", "model", "project", "config", "comm"},
    "app": {"core", "db", "model", "project", "config", "comm", "doc"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else "src"
    owner = {}
    for folder in ALLOWED:
        path = os.path.join(src, folder)
        for name in os.listdir(path) if os.path.isdir(path) else []:
            if name.endswith(".h"):
                owner.setdefault(name, set()).add(folder)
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
    for fault in faults:
        print(fault)
    if not faults:
        print("every library includes only the libraries below it")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
