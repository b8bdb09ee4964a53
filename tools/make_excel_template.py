#!/usr/bin/python3
"""Writes the workbook template of the Excel export, data/init/csExcel_en.conf.

The template is an ordinary .xlsx workbook under the .conf name. The export
fills its cells; everything else the sheets show comes from here:

  Title            the cover: fixed labels, the cells B4, B5, J4, J5, A27,
                   A34, A35, A36, A43 and A47 left for the project's texts.
  AI/DI/DO/ACC     rows 1 to 8: logo room, title and column heads; the points
  List             go to rows 9 on. The columns carry the row format (column
                   styles), so a written cell looks like a table cell while
                   empty rows print nothing.
  DNP3.0 Protocol  rows 1 to 8: title and heads; row 9 is the formatting row
                   that each inserted protocol row copies; a closing note
                   follows it.

Usage: /usr/bin/python3 tools/make_excel_template.py [output]
"""
import sys

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side
from openpyxl.utils import get_column_letter

THIN = Side(style="thin", color="000000")
BOX = Border(left=THIN, right=THIN, top=THIN, bottom=THIN)
HEAD_FILL = PatternFill("solid", fgColor="DCE6F1")
HEAD_FONT = Font(name="DejaVu Sans", size=9, bold=True)
CELL_FONT = Font(name="DejaVu Sans", size=9)
TITLE_FONT = Font(name="DejaVu Sans", size=14, bold=True, color="1F3864")
CENTER_WRAP = Alignment(horizontal="center", vertical="center", wrap_text=True)
LEFT_WRAP = Alignment(horizontal="left", vertical="center", wrap_text=True)
FOOTER_RIGHT = "Page &P of &N"

LISTS = [
    ("AI List", "ANALOG INPUTS POINT LIST", [
        ("Point Type", 12), ("Index", 7), ("Object", 7), ("Var.", 6), ("Variation Description", 18),
        ("Event Object", 7), ("Var.", 6), ("Event Variation Description", 18), ("Class", 10),
        ("Signal Name", 28), ("Deadband", 9), ("Type", 9), ("Scaling", 16), ("Slot / Channel", 20)]),
    ("DI List", "BINARY INPUTS POINT LIST", [
        ("Point Type", 12), ("Index", 7), ("Object", 7), ("Var.", 6), ("Variation Description", 18),
        ("Event Object", 7), ("Var.", 6), ("Event Variation Description", 18), ("Class", 10),
        ("Signal Name", 28), ("Type", 10), ("Slot / Channel", 20)]),
    ("DO List", "BINARY OUTPUTS POINT LIST", [
        ("Point Type", 12), ("Index", 7), ("Object", 7), ("Var.", 6), ("Variation Description", 18),
        ("Control Object", 8), ("Var.", 6), ("Control Description", 10), ("Attribute", 10),
        ("Signal Name", 28), ("Time", 9), ("Type", 9), ("Slot / Channel", 20)]),
    ("ACC List", "COUNTERS POINT LIST", [
        ("Point Type", 12), ("Index", 7), ("Object", 7), ("Var.", 6), ("Variation Description", 18),
        ("Frozen Object", 7), ("Var.", 6), ("Frozen Variation Description", 18), ("Class", 10),
        ("Frozen Class", 10), ("Signal Name", 28), ("Deadband", 9), ("Type", 9), ("Scaling", 16),
        ("Slot / Channel", 20)]),
]


def page_setup(ws, landscape):
    ws.page_setup.orientation = "landscape" if landscape else "portrait"
    ws.page_setup.paperSize = ws.PAPERSIZE_A4
    ws.page_setup.fitToWidth = 1
    ws.page_setup.fitToHeight = 0
    ws.sheet_properties.pageSetUpPr.fitToPage = True
    ws.oddFooter.right.text = FOOTER_RIGHT
    ws.page_margins.left = ws.page_margins.right = 0.4


def plain_rows(ws, rows, columns):
    """Gives the head rows explicit plain cells, so that the column styles of
    the table below do not draw boxes into them."""
    for r in rows:
        for c in range(1, columns + 1):
            ws.cell(row=r, column=c).font = CELL_FONT


def title_sheet(ws):
    page_setup(ws, landscape=False)
    for c in range(1, 12):
        ws.column_dimensions[get_column_letter(c)].width = 15 if c >= 10 else 8
    plain_rows(ws, range(1, 50), 11)
    ws.row_dimensions[1].height = 42
    # Left-aligned also for right-to-left names, which overflow to the right.
    for cell in ("B4", "B5"):
        ws[cell].font = Font(name="DejaVu Sans", size=10, bold=True)
        ws[cell].alignment = Alignment(horizontal="left")
    ws["A4"] = "Company:"
    ws["A5"] = "Project:"
    for cell in ("J4", "J5"):
        ws[cell].font = CELL_FONT
        ws[cell].alignment = Alignment(horizontal="right")
    ws.merge_cells("J4:K4")
    ws.merge_cells("J5:K5")
    centred = {
        16: ("SOFTWARE DOCUMENTATION", Font(name="DejaVu Sans", size=22, bold=True, color="5500FF")),
        19: ("DNP3.0 Device Profile / Interoperability Guide for the",
             Font(name="DejaVu Sans", size=14, bold=True, color="00007F")),
        20: ("Ostrale Product Series", Font(name="DejaVu Sans", size=16, bold=True, italic=True, color="AA00FF")),
        25: ("In device created by:", CELL_FONT),
        27: (None, Font(name="DejaVu Sans", size=16, bold=True, color="AA0000")),
        32: ("For project of:", Font(name="DejaVu Sans", size=10, underline="single")),
        34: (None, Font(name="DejaVu Sans", size=14, bold=True, color="005500")),
        # Upright: the oblique face has no Arabic script for Persian texts.
        35: (None, Font(name="DejaVu Sans", size=11, color="404040")),
        36: (None, Font(name="DejaVu Sans", size=11, color="404040")),
        41: ("Developed by:", CELL_FONT),
        43: (None, Font(name="DejaVu Sans", size=12, bold=True, color="00007F")),
        45: ("Department:", CELL_FONT),
        47: (None, Font(name="DejaVu Sans", size=12, bold=True, color="00007F")),
    }
    for row, (text, font) in centred.items():
        ws.merge_cells(start_row=row, start_column=1, end_row=row, end_column=11)
        cell = ws.cell(row=row, column=1)
        if text is not None:
            cell.value = text
        cell.font = font
        cell.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
        ws.row_dimensions[row].height = 30 if font.sz and font.sz >= 14 else 18


def list_sheet(ws, title, heads):
    page_setup(ws, landscape=True)
    columns = len(heads)
    plain_rows(ws, range(1, 9), columns)
    ws.row_dimensions[1].height = 42
    # Two lines of the table's font: the slot cell shows its channel below.
    ws.sheet_format.defaultRowHeight = 24
    ws.sheet_format.customHeight = True
    # Not merged: a merged cell without a format of its own would show the
    # column's table format.
    ws.cell(row=6, column=1, value=title).font = TITLE_FONT
    ws.row_dimensions[8].height = 36
    for c, (head, width) in enumerate(heads, start=1):
        letter = get_column_letter(c)
        cell = ws.cell(row=8, column=c, value=head)
        cell.font = HEAD_FONT
        cell.fill = HEAD_FILL
        cell.border = BOX
        cell.alignment = CENTER_WRAP
        dim = ws.column_dimensions[letter]
        dim.width = width
        # The table format of the rows below the heads.
        dim.font = CELL_FONT
        dim.border = BOX
        dim.alignment = LEFT_WRAP if head in ("Signal Name", "Slot / Channel", "Scaling") else CENTER_WRAP


def protocol_sheet(ws):
    page_setup(ws, landscape=False)
    widths = [6, 10, 10, 10, 12, 12, 10, 10, 10, 10, 10]
    for c, width in enumerate(widths, start=1):
        ws.column_dimensions[get_column_letter(c)].width = width
    plain_rows(ws, range(1, 9), 11)
    ws.row_dimensions[1].height = 42
    ws.merge_cells("A6:K6")
    ws["A6"] = "DNP3.0 Detail CPU Configuration List"
    ws["A6"].font = TITLE_FONT
    ws["A6"].alignment = Alignment(horizontal="center")
    heads = [("A8", "A8", "No."), ("B8", "D8", "Parameter"), ("E8", "F8", "Value"), ("G8", "K8", "Description")]
    for first, last, text in heads:
        if first != last:
            ws.merge_cells(f"{first}:{last}")
        ws[first] = text
    for c in range(1, 12):
        cell = ws.cell(row=8, column=c)
        cell.font = HEAD_FONT
        cell.fill = HEAD_FILL
        cell.border = BOX
        cell.alignment = CENTER_WRAP
    # The formatting row: every protocol row is inserted above it with its
    # formats, and the export removes it at the end.
    for c in range(1, 12):
        cell = ws.cell(row=9, column=c)
        cell.font = CELL_FONT
        cell.border = BOX
        cell.alignment = CENTER_WRAP if c == 1 else LEFT_WRAP
    ws.merge_cells("A11:K11")
    ws["A11"] = "Values as configured in the project; see the device profile for their meaning."
    ws["A11"].font = Font(name="DejaVu Sans", size=8, italic=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data/init/csExcel_en.conf"
    wb = Workbook()
    title = wb.active
    title.title = "Title"
    title_sheet(title)
    for name, heading, heads in LISTS:
        list_sheet(wb.create_sheet(name), heading, heads)
    protocol_sheet(wb.create_sheet("DNP3.0 Protocol"))
    wb.properties.creator = "Zandrel"
    wb.save(out)


if __name__ == "__main__":
    main()
