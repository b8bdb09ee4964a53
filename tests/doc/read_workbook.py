#!/usr/bin/python3
"""Reads a workbook with openpyxl and prints what the tests check as JSON:

  {"sheets": [names],
   "<sheet>": {"cells": {"A1": [value, data type, boxed]}, "merges": [...],
               "footer": [left, centre, right], "images": [[row, col, width pt, height pt, width px, height px]],
               "max_row": n}}

A cell is listed when it holds a value; boxed tells whether it has a left
border (the format of the table rows).
"""
import json
import sys

from openpyxl import load_workbook

EMU_PER_POINT = 12700


def image_box(image):
    anchor = image.anchor
    start = anchor._from
    ext = anchor.ext
    # openpyxl gives the picture's own size in pixels.
    return [start.row, start.col, ext.width / EMU_PER_POINT, ext.height / EMU_PER_POINT, image.width, image.height]


def main():
    book = load_workbook(sys.argv[1])
    out = {"sheets": book.sheetnames}
    for ws in book.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for cell in row:
                if cell.value is not None and cell.value != "":
                    cells[cell.coordinate] = [cell.value, cell.data_type, bool(cell.border.left.style)]
        footer = ws.oddFooter
        out[ws.title] = {
            "cells": cells,
            "merges": sorted(str(r) for r in ws.merged_cells.ranges),
            "footer": [footer.left.text or "", footer.center.text or "", footer.right.text or ""],
            "images": [image_box(i) for i in ws._images],
            "max_row": ws.max_row,
        }
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
