#!/usr/bin/python3
"""Draws the program's own pictures: logos, splash, login banner, about picture.

Run by hand when the pictures change; the results are committed.
"""
from PIL import Image, ImageDraw, ImageFont

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
NAZLI = "/usr/share/fonts/truetype/farsiweb/nazli.ttf"

NAVY = (18, 42, 84)
TEAL = (0, 128, 128)
AMBER = (240, 170, 30)


def gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGB", size)
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        d.line([(0, y), (w, y)], fill=c)
    return img


def rack_icon(d, x, y, scale=1.0):
    """A small RTU rack: a frame with card slots and LEDs."""
    w, h = int(110 * scale), int(80 * scale)
    d.rectangle([x, y, x + w, y + h], outline=(220, 220, 220), width=2, fill=(40, 60, 100))
    slots = 8
    sw = (w - 10) / slots
    for i in range(slots):
        sx = int(x + 5 + i * sw)
        d.rectangle([sx + 1, y + 6, int(sx + sw - 2), y + h - 6], fill=(70, 90, 130), outline=(150, 170, 200))
        d.ellipse([sx + 3, y + 10, sx + 7, y + 14], fill=(60, 220, 90) if i % 3 else AMBER)


def logo(path, persian):
    img = gradient((426, 252), (245, 248, 252), (200, 214, 232))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, 425, 38], fill=NAVY)
    d.text((14, 7), "ZANDREL", font=ImageFont.truetype(DEJAVU_BOLD, 22), fill=(255, 255, 255))
    d.text((150, 13), "RTU Configuration & Maintenance", font=ImageFont.truetype(DEJAVU, 13), fill=(200, 220, 255))
    rack_icon(d, 24, 70, 1.3)
    if persian:
        font = ImageFont.truetype(NAZLI, 24)
        d.text((400, 60), "زاندرل", font=font, fill=NAVY, anchor="ra", direction="rtl")
        d.text((400, 160), "پیکربندی و نگهداری پایانه‌های دوردست", font=ImageFont.truetype(NAZLI, 16),
               fill=TEAL, anchor="ra", direction="rtl")
    else:
        d.text((190, 66), "Ostrale RTU series", font=ImageFont.truetype(DEJAVU_BOLD, 15), fill=NAVY)
        d.text((190, 90), "Kolbrin power meters", font=ImageFont.truetype(DEJAVU, 13), fill=TEAL)
        d.text((190, 160), "Configuration and maintenance tool", font=ImageFont.truetype(DEJAVU, 12), fill=NAVY)
    d.rectangle([0, 232, 425, 251], fill=TEAL)
    d.text((14, 235), "Substation automation", font=ImageFont.truetype(DEJAVU, 11), fill=(255, 255, 255))
    img.save(path, "BMP")


def banner(path):
    img = gradient((320, 58), NAVY, (40, 90, 150))
    d = ImageDraw.Draw(img)
    rack_icon(d, 8, 6, 0.55)
    d.text((82, 10), "ZANDREL", font=ImageFont.truetype(DEJAVU_BOLD, 20), fill=(255, 255, 255))
    d.text((82, 36), "RTU Configuration & Maintenance", font=ImageFont.truetype(DEJAVU, 10), fill=(200, 220, 255))
    img.save(path, "PNG")


def about(path):
    img = gradient((426, 252), (235, 240, 248), (180, 196, 220))
    d = ImageDraw.Draw(img)
    rack_icon(d, 30, 60, 1.5)
    d.text((220, 60), "ZANDREL", font=ImageFont.truetype(DEJAVU_BOLD, 26), fill=NAVY)
    img.save(path, "PNG")


if __name__ == "__main__":
    import os
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    logo(os.path.join(root, "data/images/system/logo_en.bmp"), False)
    logo(os.path.join(root, "data/images/system/logo_fa.bmp"), True)
    banner(os.path.join(root, "src/app/images/login_banner.png"))
    about(os.path.join(root, "src/app/images/about_builtin.png"))
