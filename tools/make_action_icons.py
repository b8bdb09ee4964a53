#!/usr/bin/python3
"""Draws the main window's icon and the pictures of its tool-bar commands.

Each picture is drawn large and scaled down to 32 x 32 pixels for smooth
edges. Run by hand when the pictures change; the results are committed:

    /usr/bin/python3 tools/make_action_icons.py data/images/system
"""
import math
import sys

from PIL import Image, ImageDraw, ImageFont

BIG = 128
SIZE = 32
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

NAVY = (18, 42, 84, 255)
BLUE = (40, 110, 200, 255)
TEAL = (0, 128, 128, 255)
GREEN = (30, 140, 60, 255)
AMBER = (240, 170, 30, 255)
RED = (200, 40, 40, 255)
GREY = (120, 130, 145, 255)
LIGHT = (235, 240, 248, 255)
WHITE = (255, 255, 255, 255)


def canvas():
    img = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def arrow(d, x, y0, y1, colour, width=26):
    """A vertical arrow from y0 to y1 (pointing at y1), centred on x."""
    head = 30
    sign = 1 if y1 > y0 else -1
    d.rectangle([x - width // 2, min(y0, y1 - sign * head), x + width // 2, max(y0, y1 - sign * head)],
                fill=colour)
    d.polygon([(x - 2 * width // 2 - 14, y1 - sign * head), (x + 2 * width // 2 + 14, y1 - sign * head),
               (x, y1)], fill=colour)


def chip(d, box, colour=NAVY):
    x0, y0, x1, y1 = box
    for i in range(4):
        px = x0 + 10 + i * (x1 - x0 - 20) // 3
        d.rectangle([px - 4, y0 - 10, px + 4, y1 + 10], fill=GREY)
    d.rounded_rectangle(box, radius=8, fill=colour)


def project():
    img, d = canvas()
    d.rounded_rectangle([8, 24, 60, 46], radius=8, fill=(215, 160, 40, 255))
    d.rounded_rectangle([8, 36, 120, 112], radius=10, fill=AMBER, outline=(170, 110, 10, 255), width=4)
    d.rectangle([24, 56, 104, 62], fill=(255, 230, 160, 255))
    return img


def save():
    img, d = canvas()
    d.rounded_rectangle([12, 12, 116, 116], radius=10, fill=BLUE)
    d.rectangle([34, 12, 94, 50], fill=LIGHT)
    d.rectangle([76, 18, 88, 44], fill=BLUE)
    d.rounded_rectangle([28, 68, 100, 116], radius=4, fill=WHITE)
    for y in (80, 92, 104):
        d.line([38, y, 90, y], fill=GREY, width=3)
    return img


def manu():
    img, d = canvas()
    d.rectangle([18, 20, 34, 70], fill=GREY)
    d.rectangle([44, 34, 58, 70], fill=GREY)
    d.polygon([(10, 112), (10, 66), (46, 84), (46, 66), (82, 84), (82, 66), (118, 84), (118, 112)], fill=TEAL)
    for x in (24, 56, 88):
        d.rectangle([x, 92, x + 16, 104], fill=(255, 230, 120, 255))
    d.ellipse([20, 6, 36, 18], fill=(180, 185, 195, 255))
    return img


def substation():
    """The default manufacturer picture: a transmission tower over a busbar."""
    img, d = canvas()
    d.polygon([(64, 6), (96, 112), (82, 112), (64, 40), (46, 112), (32, 112)], fill=NAVY)
    for y, half in ((34, 30), (58, 40)):
        d.rectangle([64 - half, y, 64 + half, y + 6], fill=NAVY)
        for x in (64 - half, 64 + half):
            d.line([x, y + 6, x, y + 16], fill=GREY, width=4)
    d.line([44, 78, 84, 100], fill=NAVY, width=5)
    d.line([84, 78, 44, 100], fill=NAVY, width=5)
    d.rectangle([6, 112, 122, 122], fill=TEAL)
    d.polygon([(70, 64), (56, 88), (66, 88), (58, 108), (80, 80), (68, 80), (76, 64)], fill=AMBER)
    return img


def devicemanage():
    img, d = canvas()
    cx = cy = 64
    teeth = 8
    points = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        r = 56 if i % 2 == 0 else 44
        for da in (-0.12, 0.12):
            points.append((cx + r * math.cos(a + da), cy + r * math.sin(a + da)))
    d.polygon(points, fill=GREY)
    d.ellipse([cx - 42, cy - 42, cx + 42, cy + 42], fill=GREY)
    d.ellipse([cx - 18, cy - 18, cx + 18, cy + 18], fill=LIGHT)
    return img


def reports():
    img, d = canvas()
    d.polygon([(22, 8), (84, 8), (108, 32), (108, 120), (22, 120)], fill=WHITE, outline=NAVY)
    d.line([(22, 8), (84, 8), (108, 32), (108, 120), (22, 120), (22, 8)], fill=NAVY, width=5)
    d.polygon([(84, 8), (84, 32), (108, 32)], fill=(190, 200, 215, 255))
    for i, y in enumerate(range(46, 110, 14)):
        d.line([36, y, 94 if i % 2 else 80, y], fill=BLUE, width=6)
    return img


def excel():
    img, d = canvas()
    d.rounded_rectangle([30, 10, 120, 118], radius=8, fill=WHITE, outline=GREEN, width=5)
    for x in (60, 90):
        d.line([x, 14, x, 114], fill=(150, 200, 160, 255), width=3)
    for y in (38, 64, 90):
        d.line([34, y, 116, y], fill=(150, 200, 160, 255), width=3)
    d.rounded_rectangle([6, 30, 70, 98], radius=6, fill=GREEN)
    font = ImageFont.truetype(DEJAVU_BOLD, 52)
    d.text((38, 64), "X", font=font, fill=WHITE, anchor="mm")
    return img


def downparam():
    img, d = canvas()
    chip(d, [24, 80, 104, 116])
    arrow(d, 64, 4, 76, BLUE)
    return img


def downkernel():
    img, d = canvas()
    chip(d, [24, 24, 104, 104], NAVY)
    d.arc([40, 40, 88, 88], 30, 320, fill=AMBER, width=9)
    d.polygon([(84, 30), (100, 56), (72, 56)], fill=AMBER)
    return img


def uploadparam():
    img, d = canvas()
    chip(d, [24, 80, 104, 116])
    arrow(d, 64, 76, 4, GREEN)
    return img


def realwatch():
    img, d = canvas()
    d.rounded_rectangle([8, 14, 120, 96], radius=8, fill=NAVY)
    d.rectangle([16, 22, 112, 88], fill=(10, 30, 40, 255))
    d.line([(18, 60), (38, 60), (48, 34), (60, 80), (72, 46), (82, 60), (110, 60)], fill=(60, 230, 110, 255),
           width=6, joint="curve")
    d.rectangle([54, 96, 74, 110], fill=GREY)
    d.rounded_rectangle([34, 108, 94, 118], radius=4, fill=GREY)
    return img


def help_():
    img, d = canvas()
    d.ellipse([8, 8, 120, 120], fill=BLUE)
    font = ImageFont.truetype(DEJAVU_BOLD, 84)
    d.text((64, 68), "?", font=font, fill=WHITE, anchor="mm")
    return img


def exit_():
    img, d = canvas()
    d.arc([16, 18, 112, 114], 300, 240, fill=RED, width=14)
    d.rounded_rectangle([57, 6, 71, 66], radius=6, fill=RED)
    return img


def icon():
    img, d = canvas()
    d.rounded_rectangle([4, 14, 124, 114], radius=10, fill=NAVY)
    for i in range(6):
        x = 14 + i * 18
        d.rectangle([x, 26, x + 14, 102], fill=(70, 90, 130, 255), outline=(150, 170, 200, 255))
        d.ellipse([x + 3, 32, x + 11, 40], fill=AMBER if i % 3 == 0 else (60, 220, 90, 255))
    return img


def folder():
    img, d = canvas()
    d.polygon([(10, 34), (50, 34), (60, 46), (118, 46), (118, 110), (10, 110)], fill=AMBER)
    d.rectangle([10, 56, 118, 110], fill=(250, 196, 70, 255))
    return img


def sheet(d, colour=LIGHT):
    d.polygon([(26, 8), (82, 8), (104, 30), (104, 120), (26, 120)], fill=colour, outline=GREY)
    d.polygon([(82, 8), (82, 30), (104, 30)], fill=(200, 208, 220, 255))


def new():
    img, d = canvas()
    sheet(d)
    d.rectangle([70, 70, 84, 114], fill=GREEN)
    d.rectangle([55, 85, 99, 99], fill=GREEN)
    return img


def export():
    img, d = canvas()
    sheet(d)
    d.rectangle([40, 60, 90, 76], fill=BLUE)
    d.polygon([(86, 44), (120, 68), (86, 92)], fill=BLUE)
    return img


def import_():
    img, d = canvas()
    sheet(d)
    d.rectangle([6, 60, 56, 76], fill=GREEN)
    d.polygon([(52, 44), (86, 68), (52, 92)], fill=GREEN)
    return img


def file_cut():
    img, d = canvas()
    d.line([(40, 10), (84, 86)], fill=GREY, width=10)
    d.line([(88, 10), (44, 86)], fill=GREY, width=10)
    d.ellipse([18, 80, 58, 120], outline=RED, width=10)
    d.ellipse([70, 80, 110, 120], outline=RED, width=10)
    return img


def file_copy():
    img, d = canvas()
    d.rectangle([14, 8, 74, 88], fill=LIGHT, outline=GREY, width=4)
    d.rectangle([50, 40, 112, 120], fill=WHITE, outline=BLUE, width=4)
    for y in (60, 76, 92):
        d.line([(62, y), (100, y)], fill=BLUE, width=4)
    return img


def clipboard():
    img, d = canvas()
    d.rectangle([16, 18, 100, 120], fill=(170, 120, 70, 255))
    d.rectangle([40, 8, 76, 28], fill=GREY)
    return img, d


def file_paste():
    img, d = clipboard()
    d.rectangle([50, 44, 114, 124], fill=WHITE, outline=BLUE, width=4)
    for y in (64, 80, 96):
        d.line([(60, y), (104, y)], fill=BLUE, width=4)
    return img


def paste():
    """Covering paste of the point tables: a clipboard whose sheet is a grid
    of cells."""
    img, d = clipboard()
    d.rectangle([44, 40, 116, 124], fill=WHITE, outline=BLUE, width=4)
    for y in (60, 80, 100):
        d.line([(44, y), (116, y)], fill=BLUE, width=3)
    d.line([(72, 40), (72, 124)], fill=BLUE, width=3)
    d.rectangle([74, 62, 114, 78], fill=(150, 190, 240, 255))
    return img


def file_add():
    """Drag picture of the point tables' add drag: a sheet with a plus."""
    img, d = canvas()
    sheet(d)
    d.ellipse([60, 60, 122, 122], fill=GREEN)
    d.rectangle([86, 70, 96, 112], fill=WHITE)
    d.rectangle([70, 86, 112, 96], fill=WHITE)
    return img


def check():
    img, d = canvas()
    d.line([(18, 66), (50, 100), (112, 26)], fill=GREEN, width=18)
    return img


PICTURES = {
    "icon.png": icon,
    "project.png": project,
    "save.png": save,
    "manu.png": manu,
    "substation.png": substation,
    "devicemanage.png": devicemanage,
    "reports.png": reports,
    "excel.png": excel,
    "downparam.png": downparam,
    "downkernel.png": downkernel,
    "uploadparam.png": uploadparam,
    "realwatch.png": realwatch,
    "help.png": help_,
    "exit.png": exit_,
    "folder.png": folder,
    "new.png": new,
    "export.png": export,
    "import.png": import_,
    "file_cut.png": file_cut,
    "file_copy.png": file_copy,
    "file_paste.png": file_paste,
    "check.png": check,
    "paste.png": paste,
    "file_add.png": file_add,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "data/images/system"
    for name, draw in PICTURES.items():
        draw().resize((SIZE, SIZE), Image.LANCZOS).save(f"{folder}/{name}", "PNG")


if __name__ == "__main__":
    main()
