#!/usr/bin/python3
"""Draws the pictures of the rack diagram into data/images/system/.

The device pictures are module fronts drawn twice the size the diagram shows
them (a card slot is 49 x 318.5 there); each leaves a light band near its
foot where the diagram writes the device's caption. The small pictures are
the menu icons, the window icon and the two port symbols of the CPU card;
the "Save As Model" and download entries use the tool bar's save.png and
downparam.png (tools/make_action_icons.py).

Run by hand when the pictures change; the results are committed.
"""
import os
from PIL import Image, ImageDraw, ImageFont

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

PANEL = (232, 229, 214)
PANEL_EDGE = (172, 168, 153)
DARK = (64, 70, 82)
TERMINAL = (88, 92, 100)
SCREW = (190, 190, 196)

KIND_COLOURS = {
    "di": (46, 139, 87), "do": (200, 60, 50), "ai": (50, 100, 190), "ao": (130, 70, 170),
    "acc": (230, 140, 30), "aci": (0, 128, 128), "acv": (0, 150, 170), "cpu": (25, 45, 110),
    "ps": (210, 170, 20), "charger": (220, 120, 20), "modem": (40, 150, 200), "pm": (70, 75, 85),
    "device": (120, 130, 150),
}

H = 637          # twice 318.5
CAPTION_TOP = 529  # twice 264.6, where the diagram writes the caption


def font(size, bold=False):
    return ImageFont.truetype(DEJAVU_BOLD if bold else DEJAVU, size)


def screw(d, cx, cy, r=6):
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=SCREW, outline=(120, 120, 128))
    d.line([cx - r + 2, cy, cx + r - 2, cy], fill=(110, 110, 118), width=2)


def panel(width, kind, label):
    img = Image.new("RGB", (width, H), PANEL)
    d = ImageDraw.Draw(img)
    for y in range(H):   # a soft vertical shade
        t = y / H
        c = tuple(int(PANEL[i] - 10 * t) for i in range(3))
        d.line([(0, y), (width, y)], fill=c)
    d.rectangle([0, 0, width - 1, H - 1], outline=PANEL_EDGE, width=2)
    d.line([(3, 3), (width - 4, 3)], fill=(250, 250, 244), width=2)
    screw(d, width // 2, 16)
    screw(d, width // 2, H - 18)
    colour = KIND_COLOURS[kind]
    d.rectangle([8, 34, width - 9, 62], fill=colour)
    f = font(20 if len(label) <= 4 else 15, bold=True)
    d.text((width // 2, 48), label, font=f, fill=(255, 255, 255), anchor="mm")
    # the band where the diagram writes the caption in its light line colour
    d.rectangle([6, CAPTION_TOP - 2, width - 7, CAPTION_TOP + 72], fill=(70, 76, 90), outline=(50, 54, 64))
    return img, d


def leds(d, width, count, top, pitch, colour=(60, 200, 90), labels=None):
    for i in range(count):
        y = top + i * pitch
        d.ellipse([14, y, 26, y + 12], fill=colour, outline=(40, 40, 40))
        text = labels[i] if labels else str(i + 1)
        d.text((34, y + 6), text, font=font(12), fill=DARK, anchor="lm")


def terminals(d, width, top, count, pitch=22):
    d.rectangle([8, top - 6, width - 9, top + count * pitch], fill=TERMINAL)
    columns = (width - 24) // 22
    left = (width - columns * 22 + 8) // 2
    for i in range(count):
        y = top + i * pitch
        for x in range(left, left + columns * 22, 22):
            d.rectangle([x, y, x + 14, y + 14], fill=(150, 154, 160))
            d.line([x + 3, y + 7, x + 11, y + 7], fill=(60, 60, 66), width=2)


def card(kind, label, channels, path):
    img, d = panel(98, kind, label)
    leds(d, 98, channels, 84, min(30, 240 // max(1, channels)))
    terminals(d, 98, 350, 7)
    img.save(path)


def cpu(path):
    img, d = panel(98, "cpu", "CPU")
    leds(d, 98, 4, 84, 26, labels=["RUN", "ERR", "TX", "RX"])
    # serial port (DB9) and LAN port (RJ45)
    d.polygon([(20, 210), (78, 210), (72, 250), (26, 250)], fill=DARK)
    for i in range(5):
        d.ellipse([27 + i * 9, 220, 32 + i * 9, 225], fill=SCREW)
    for i in range(4):
        d.ellipse([31 + i * 9, 234, 36 + i * 9, 239], fill=SCREW)
    d.text((49, 262), "COM", font=font(11), fill=DARK, anchor="mm")
    d.rectangle([24, 290, 74, 336], fill=DARK)
    d.rectangle([36, 336, 62, 346], fill=DARK)
    for i in range(8):
        d.line([30 + i * 5, 296, 30 + i * 5, 306], fill=(220, 190, 60), width=2)
    d.ellipse([28, 324, 34, 330], fill=(60, 200, 90))
    d.ellipse([64, 324, 70, 330], fill=(240, 170, 30))
    d.text((49, 358), "LAN", font=font(11), fill=DARK, anchor="mm")
    terminals(d, 98, 400, 5)
    img.save(path)


def power_supply(path, kind, label, width):
    img, d = panel(width, kind, label)
    d.ellipse([20, 86, 34, 100], fill=(60, 200, 90), outline=(40, 40, 40))
    d.text((42, 93), "ON", font=font(13), fill=DARK, anchor="lm")
    if kind == "charger":
        # a battery
        d.rectangle([width // 2 - 40, 140, width // 2 + 40, 190], outline=DARK, width=4)
        d.rectangle([width // 2 + 40, 155, width // 2 + 48, 175], fill=DARK)
        for i in range(3):
            d.rectangle([width // 2 - 32 + i * 24, 148, width // 2 - 14 + i * 24, 182], fill=(60, 180, 80))
        d.ellipse([20, 110, 34, 124], fill=(240, 170, 30), outline=(40, 40, 40))
        d.text((42, 117), "CHG", font=font(13), fill=DARK, anchor="lm")
    else:
        # a rocker switch and a fuse holder
        d.rectangle([width // 2 - 18, 140, width // 2 + 18, 200], fill=DARK)
        d.rectangle([width // 2 - 12, 146, width // 2 + 12, 170], fill=(200, 60, 50))
        d.ellipse([width // 2 - 16, 230, width // 2 + 16, 262], fill=DARK)
        d.ellipse([width // 2 - 8, 238, width // 2 + 8, 254], fill=SCREW)
    terminals(d, width, 330, 8)
    img.save(path)


def modem(path):
    img, d = panel(98, "modem", "MDM")
    leds(d, 98, 4, 84, 26, labels=["PWR", "CD", "TX", "RX"])
    d.rectangle([30, 220, 68, 262], fill=DARK)              # phone jack
    d.rectangle([40, 262, 58, 270], fill=DARK)
    d.line([(49, 300), (49, 330)], fill=DARK, width=4)     # antenna socket
    d.ellipse([39, 326, 59, 346], fill=SCREW, outline=DARK, width=3)
    terminals(d, 98, 400, 5)
    img.save(path)


def power_meter(path):
    width = 294
    img, d = panel(width, "pm", "POWER METER")
    d.rectangle([24, 84, width - 25, 200], fill=(30, 40, 36), outline=DARK, width=3)
    d.rectangle([34, 94, width - 35, 190], fill=(140, 200, 160))
    for i, text in enumerate(["U  231.4 V", "I   12.07 A", "P   2.79 kW"]):
        d.text((46, 104 + i * 28), text, font=font(20, bold=True), fill=(20, 50, 30))
    for i in range(4):
        x = 40 + i * 56
        d.rounded_rectangle([x, 222, x + 40, 250], radius=6, fill=DARK)
    terminals(d, width, 330, 8)
    img.save(path)


def ied(path):
    img = Image.new("RGB", (80, 80), PANEL)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, 79, 79], outline=PANEL_EDGE, width=2)
    d.rectangle([8, 8, 71, 34], fill=(30, 40, 36))
    d.rectangle([12, 12, 67, 30], fill=(140, 200, 160))
    d.text((40, 21), "IED", font=font(13, bold=True), fill=(20, 50, 30), anchor="mm")
    for i, c in enumerate([(60, 200, 90), (240, 170, 30), (200, 60, 50)]):
        d.ellipse([12 + i * 14, 44, 22 + i * 14, 54], fill=c, outline=(40, 40, 40))
    for i in range(3):
        d.rounded_rectangle([10 + i * 22, 60, 26 + i * 22, 72], radius=3, fill=DARK)
    img.save(path)


def generic_device(path):
    # Stretched into cards, boxes and meters alike: a plain shaded panel.
    img = Image.new("RGB", (64, 64), PANEL)
    d = ImageDraw.Draw(img)
    for y in range(64):
        c = tuple(int(PANEL[i] + 10 - 22 * y / 63) for i in range(3))
        d.line([(0, y), (63, y)], fill=c)
    d.rectangle([0, 0, 63, 63], outline=PANEL_EDGE, width=1)
    d.rectangle([2, 2, 61, 61], outline=(250, 250, 244), width=1)
    img.save(path)


def rack(path):
    img = Image.new("RGBA", (96, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle([2, 6, 93, 60], fill=PANEL, outline=PANEL_EDGE, width=2)
    d.rectangle([2, 6, 12, 60], fill=(214, 210, 196))
    d.rectangle([83, 6, 93, 60], fill=(214, 210, 196))
    colours = ["ps", "cpu", "di", "do", "ai", "ao", "acc"]
    for i, kind in enumerate(colours):
        x = 14 + i * 10
        d.rectangle([x, 10, x + 8, 56], fill=(244, 242, 232), outline=PANEL_EDGE)
        d.rectangle([x + 1, 14, x + 7, 19], fill=KIND_COLOURS[kind])
    img.save(path)


# --- small pictures -----------------------------------------------------------

def icon(size=16):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def menu_icon(root, name, draw):
    """Drawn at 128 pixels and scaled to 32, like the tool bar's pictures."""
    img = Image.new("RGBA", (128, 128), (0, 0, 0, 0))
    draw(ImageDraw.Draw(img))
    img.resize((32, 32), Image.LANCZOS).save(os.path.join(root, name), "PNG")


def icons(root):
    red, navy, grey, white = (200, 40, 40, 255), (18, 42, 84, 255), (120, 130, 145, 255), (255, 255, 255, 255)

    def delete(d):
        d.line([24, 24, 104, 104], fill=red, width=22)
        d.line([104, 24, 24, 104], fill=red, width=22)

    def printer(d):
        d.rectangle([34, 10, 94, 50], fill=white, outline=navy, width=6)
        d.rounded_rectangle([8, 44, 120, 96], radius=12, fill=grey, outline=navy, width=6)
        d.rectangle([34, 76, 94, 120], fill=white, outline=navy, width=6)
        d.line([46, 92, 82, 92], fill=navy, width=5)
        d.line([46, 106, 82, 106], fill=navy, width=5)

    def search(d):
        d.ellipse([10, 10, 80, 80], fill=(220, 235, 250, 255), outline=navy, width=12)
        d.line([72, 72, 116, 116], fill=(120, 80, 40, 255), width=20)

    def gear(d):
        import math
        for k in range(8):
            a = k * math.pi / 4
            cx, cy = 64 + 44 * math.cos(a), 64 + 44 * math.sin(a)
            d.ellipse([cx - 14, cy - 14, cx + 14, cy + 14], fill=grey)
        d.ellipse([20, 20, 108, 108], fill=grey)
        d.ellipse([44, 44, 84, 84], fill=white)

    def clock(d):
        d.ellipse([8, 8, 120, 120], fill=white, outline=(40, 110, 200, 255), width=12)
        d.line([64, 64, 64, 28], fill=navy, width=10)
        d.line([64, 64, 92, 80], fill=navy, width=10)
        d.ellipse([56, 56, 72, 72], fill=navy)

    menu_icon(root, "delete.png", delete)
    menu_icon(root, "print.png", printer)
    menu_icon(root, "search.png", search)
    menu_icon(root, "systemparam.png", gear)
    menu_icon(root, "checktime.png", clock)

    img, d = icon(20)   # serial connector
    d.polygon([(1, 5), (18, 5), (16, 14), (3, 14)], fill=DARK)
    for i in range(4):
        d.point([(5 + i * 3, 8), (6 + i * 3, 11)], fill=SCREW)
    img.save(os.path.join(root, "com.png"))

    img, d = icon(20)   # network socket
    d.rectangle([2, 3, 17, 14], fill=DARK)
    d.rectangle([7, 14, 12, 17], fill=DARK)
    for i in range(4):
        d.line([5 + i * 3, 5, 5 + i * 3, 8], fill=(220, 190, 60))
    img.save(os.path.join(root, "net.png"))

    img, d = icon(32)   # window icon: a small rack with a link
    d.rectangle([2, 6, 29, 25], fill=PANEL, outline=(60, 70, 90), width=2)
    for i in range(5):
        d.rectangle([6 + i * 4, 9, 8 + i * 4, 22], fill=KIND_COLOURS[["cpu", "di", "do", "ai", "acc"][i]])
    d.line([16, 25, 16, 30], fill=(60, 70, 90), width=2)
    d.line([6, 30, 26, 30], fill=(60, 70, 90), width=2)
    img.save(os.path.join(root, "anybus.png"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, "..", "data", "images", "system")
    os.makedirs(root, exist_ok=True)
    for kind, label, channels in [("di", "DI8", 8), ("do", "DO", 8), ("ai", "AI4", 4), ("ao", "AO4", 4),
                                  ("acc", "ACC8", 8), ("aci", "ACI", 6), ("acv", "ACV", 6)]:
        card(kind, label, channels, os.path.join(root, "card_%s.png" % kind))
    cpu(os.path.join(root, "cpu.png"))
    power_supply(os.path.join(root, "power_supply.png"), "ps", "PS", 147)
    power_supply(os.path.join(root, "charger.png"), "charger", "CHG", 196)
    modem(os.path.join(root, "modem.png"))
    power_meter(os.path.join(root, "power_meter.png"))
    ied(os.path.join(root, "ied.png"))
    generic_device(os.path.join(root, "device.png"))
    rack(os.path.join(root, "rack.png"))
    icons(root)


if __name__ == "__main__":
    main()
