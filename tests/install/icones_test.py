"""icones_test.py WORK SHEET NAME...: checks the icons icones_test.sh rendered into WORK, as
NAME-SIZE.png, and each program's small drawings, as NAME-SMALL-SIZE.png; with SHEET (not empty),
draws them side by side on the two panels into that PNG."""
import os
import sys
from collections import Counter

from PIL import Image, ImageDraw, ImageFilter

# The panels an icon must stand out on: a dark and a light one, as desktops' menus, docks and
# task bars have.
PANELS = {"dark": (0x26, 0x26, 0x26), "light": (0xF2, 0xF2, 0xF2)}
# The sizes a desktop shows a program's icon at, and those it has a drawing of its own for, on
# whole pixels.
EDGE_SIZES = (16, 22, 24, 32, 48)
SMALL_SIZES = (16, 22, 24)
# How far a small drawing's pixel may lie from the colour its drawing has at the pixel's centre
# (in each channel, out of 255), and the share of its pixels that may: the rounded corners of
# the tile and little more.
BLEND_TOLERANCE = 24
BLEND_SHARE = 0.08
# How far a ground's colour must lie from each panel's (CIE76 ΔE; 2 is a difference just seen):
# a ground the panel's colour leaves the tile drawn by its rim alone.
GROUND_APART = 20


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def lab(rgb):
    """CIE L*a*b* of an sRGB colour, under D65."""
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in rgb)
    xyz = ((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047,
           0.2126 * r + 0.7152 * g + 0.0722 * b,
           (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883)
    fx, fy, fz = (t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in xyz)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def colour_difference(a, b):
    return sum((p - q) ** 2 for p, q in zip(lab(a), lab(b))) ** 0.5


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


failed = False


def fail(message):
    global failed
    print("FAIL: " + message, file=sys.stderr)
    failed = True


def main_colours(image):
    """The ground, the commonest opaque colour, and the share of the canvas it covers; and the
    sign, the commonest other one well inside the icon (3/32 of its side in from its outline),
    where neither a rim nor the smoothed edge reaches."""
    pixels = list(image.getdata())
    counts = Counter(rgba[:3] for rgba in pixels if rgba[3] == 255)
    if not counts:
        return None, 0, None
    ground, ground_count = counts.most_common(1)[0]
    inside = image.getchannel("A").point(lambda a: 255 if a == 255 else 0)
    for _ in range(round(image.width * 3 / 32)):
        inside = inside.filter(ImageFilter.MinFilter(3))
    signs = Counter(rgba[:3] for rgba, keep in zip(pixels, inside.getdata())
                    if keep and rgba[:3] != ground)
    sign = signs.most_common(1)[0][0] if signs else None
    return ground, ground_count / (image.width * image.height), sign


def standing_out(image, panel):
    """The share of the icon's outline where its edge contrasts 2:1 with the panel. The outline
    is its pixels (alpha above 0) beside a transparent one or the canvas's border; the edge at an
    outline pixel is that pixel and its neighbours in the icon, each laid over the panel with its
    alpha, and it stands out if one of them does: the eye takes an edge from its outermost two
    pixels, and one smoothed pixel alone blends into any panel."""
    width, height = image.size
    pixels = image.load()

    def alpha(x, y):
        return pixels[x, y][3] if 0 <= x < width and 0 <= y < height else 0

    def over_panel(x, y):
        r, g, b, a = pixels[x, y]
        return tuple(round((c * a + p * (255 - a)) / 255) for c, p in zip((r, g, b), panel))

    ratios = {}

    def ratio(x, y):
        if (x, y) not in ratios:
            ratios[x, y] = contrast(over_panel(x, y), panel)
        return ratios[x, y]

    outline = [(x, y) for y in range(height) for x in range(width)
               if alpha(x, y) and not all(alpha(x + dx, y + dy)
                                          for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    if not outline:
        return 0.0
    out = sum(1 for x, y in outline
              if any(ratio(x + dx, y + dy) >= 2 for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                     if alpha(x + dx, y + dy)))
    return out / len(outline)


def whole_pixels(image, ground, sign):
    """The pixels of the tile at 16 px, its outer ring and the rounded corners left out: how many,
    how many are the sign's colour, and how many lie between it and the ground's, where an edge
    falls inside a pixel. A sign drawn on whole pixels has almost none of those; a sign drawn for
    larger sizes and scaled down is made of them, and blurs."""
    width, height = image.size
    pixels = image.load()

    def near(a, b):
        return max(abs(p - q) for p, q in zip(a, b)) <= 24

    corner = 3
    cells = [pixels[x, y][:3] for y in range(1, height - 1) for x in range(1, width - 1)
             if pixels[x, y][3] == 255 and not ((x < corner or x >= width - corner)
                                               and (y < corner or y >= height - corner))]
    signs = sum(1 for rgb in cells if near(rgb, sign))
    between = sum(1 for rgb in cells if not near(rgb, sign) and not near(rgb, ground))
    return len(cells), signs, between


def blends(image, large):
    """The share of the visible pixels of IMAGE, a drawing rendered at its size, that are blends:
    those whose colour lies over BLEND_TOLERANCE from that of LARGE, the drawing rendered eight
    times larger, at the pixel's centre. A drawing on whole pixels gives each pixel one colour of
    its own; a drawing off them, or one scaled, shares its edges' pixels between two colours."""
    pixels, centres = image.load(), large.load()
    scale = large.width // image.width

    def weighted(rgba):
        return tuple(c * rgba[3] / 255 for c in rgba[:3]) + (rgba[3],)

    visible = blended = 0
    for y in range(image.height):
        for x in range(image.width):
            if pixels[x, y][3] == 0:
                continue
            visible += 1
            centre = centres[x * scale + scale // 2, y * scale + scale // 2]
            if max(abs(p - c) for p, c in zip(weighted(pixels[x, y]), weighted(centre))) > \
                    BLEND_TOLERANCE:
                blended += 1
    return blended / visible if visible else 1.0


def rendering(work, name, size):
    """The drawing a desktop shows at SIZE: the program's own for that size where it has one."""
    label = f"{name}-{size}" if size in SMALL_SIZES else name
    return label, Image.open(os.path.join(work, f"{label}-{size}.png")).convert("RGBA")


def draw_sheet(path, work, names):
    sizes = EDGE_SIZES
    gap, label_width = 8, 64
    columns = 2
    rows = (len(names) + columns - 1) // columns
    cell = label_width + sum(sizes) + gap * (len(sizes) + 1)
    height = rows * (max(sizes) + gap) + gap
    sheet = Image.new("RGB", (columns * len(PANELS) * cell, height))
    draw = ImageDraw.Draw(sheet)
    for column in range(columns):
        for p, panel in enumerate(PANELS.values()):
            left = (column * len(PANELS) + p) * cell
            draw.rectangle((left, 0, left + cell - 1, height - 1), fill=panel)
    for n, name in enumerate(names):
        column, row = divmod(n, rows)
        top = gap + row * (max(sizes) + gap)
        for p in range(len(PANELS)):
            left = (column * len(PANELS) + p) * cell
            draw.text((left + 4, top + 18), name, fill=(0x80, 0x80, 0x80))
            x = left + label_width
            for size in sizes:
                _, image = rendering(work, name, size)
                sheet.paste(image, (x, top + (max(sizes) - size) // 2), image)
                x += size + gap
    sheet.save(path)


def main():
    work, sheet, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    grounds = {}
    for name in names:
        # Ground and sign: the ground covers 40 % of the canvas at least, the sign reaches 4.5:1
        # against it, no two programs share a ground, the ground lies apart from both panels,
        # and a program's small drawings have its ground.
        ground = small_sign = None
        for label in [name] + [f"{name}-{size}" for size in SMALL_SIZES]:
            image = Image.open(os.path.join(work, f"{label}-256.png")).convert("RGBA")
            colour, share, sign = main_colours(image)
            if colour is None or sign is None:
                fail(f"{label}: no sign on a ground")
                continue
            ratio = contrast(colour, sign)
            print(f"{label}: ground {hex_colour(colour)} ({share:.0%}), "
                  f"sign {hex_colour(sign)}, contrast {ratio:.2f}")
            if share < 0.4:
                fail(f"{label}: its commonest colour {hex_colour(colour)} covers {share:.0%} of "
                     "the canvas, no ground")
            if ratio < 4.5:
                fail(f"{label}: ground {hex_colour(colour)} and sign {hex_colour(sign)} have a "
                     f"contrast of {ratio:.2f}, under 4.5")
            if ground is None:
                ground = colour
                if colour in grounds:
                    fail(f"{label}: same ground {hex_colour(colour)} as {grounds[colour]}")
                grounds.setdefault(colour, label)
                for panel_name, panel in PANELS.items():
                    apart = colour_difference(colour, panel)
                    if apart < GROUND_APART:
                        fail(f"{label}: ground {hex_colour(colour)} lies {apart:.1f} from a "
                             f"{panel_name} panel {hex_colour(panel)}, under {GROUND_APART}: "
                             "only its rim shows the tile there")
            elif colour != ground:
                fail(f"{label}: ground {hex_colour(colour)}, not its large icon's "
                     f"{hex_colour(ground)}")
            elif label == f"{name}-16":
                small_sign = sign

        # The sign at 16 px, as a desktop shows it: on whole pixels, 10 % of the tile at least,
        # and no more than a tenth of its pixels blends of sign and ground.
        if ground is not None and small_sign is not None:
            label, image = rendering(work, name, 16)
            cells, signs, between = whole_pixels(image, ground, small_sign)
            print(f"{label} at 16 px: sign {signs} of {cells} pixels, {between} between")
            if signs < 0.1 * cells:
                fail(f"{label} at 16 px: its sign {hex_colour(small_sign)} covers {signs} of "
                     f"the tile's {cells} pixels, under 10 %")
            if between > 0.1 * (signs + between):
                fail(f"{label} at 16 px: {between} of its sign's {signs + between} pixels lie "
                     "between sign and ground, over 10 %: the sign is not on whole pixels")

        # The 22 and 24 px drawings on whole pixels: few of their pixels are blends.
        for size in (22, 24):
            label, image = rendering(work, name, size)
            large = Image.open(os.path.join(work, f"{label}-{size * 8}.png")).convert("RGBA")
            share = blends(image, large)
            print(f"{label} at {size} px: {share:.1%} of its pixels are blends")
            if share > BLEND_SHARE:
                fail(f"{label} at {size} px: {share:.0%} of its pixels are blends, over "
                     f"{BLEND_SHARE:.0%}: it is not drawn on the whole pixels of its size")

        # The edge: over 80 % of the outline stands out 2:1 on each panel, at each size.
        for size in EDGE_SIZES:
            label, image = rendering(work, name, size)
            for panel_name, panel in PANELS.items():
                share = standing_out(image, panel)
                if share < 0.8:
                    fail(f"{label} at {size} px: its edge stands out 2:1 from a {panel_name} "
                         f"panel {hex_colour(panel)} on {share:.0%} of its outline, under 80 %")
    if sheet:
        draw_sheet(sheet, work, names)
        print(f"sheet: {sheet}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
