#!/usr/bin/env python3
"""Writes seed corpora drawn here, never taken from elsewhere:
- fuzz/corpus/picture: small pictures of every kind a skin folder may hold, each a real file
  of its format;
- fuzz/corpus/skinfolder: whole skin folders in fuzz_skinfolder's input form (one byte for
  the name, two for the length, then the bytes), built from those pictures and skin.ini texts.

The usual encodings come from netpbm (pnmtojpeg, pnmtopng, pamtogif, ppmtobmp: `apt-get
install netpbm`); the BMP headers the budget and header checks must weigh (top-down, RLE,
bit fields, the old OS/2 header, sizes far beyond the limits with no pixels behind them)
are written byte by byte below. Run it again after changing it; the files are committed.
"""
import os
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "picture")
FOLDERS = os.path.join(HERE, "corpus", "skinfolder")


def ppm(width, height):
    """A small P6 picture with a gradient and a few flat colours, so encoders have work."""
    rows = bytearray()
    for y in range(height):
        for x in range(width):
            if (x // 4 + y // 4) % 3 == 0:
                rows += bytes((255, 0, 255))  # the skins' transparent magenta
            else:
                rows += bytes(((x * 37) & 255, (y * 53) & 255, ((x + y) * 11) & 255))
    return b"P6\n%d %d\n255\n" % (width, height) + bytes(rows)


def pgm(width, height):
    return b"P5\n%d %d\n255\n" % (width, height) + bytes(((x * 16 + y * 8) & 255) for y in range(height) for x in range(width))


def pbm(width, height):
    return b"P4\n%d %d\n" % (width, height) + bytes(((0xAA if y % 2 else 0x55) for y in range(height) for _ in range((width + 7) // 8)))


def netpbm(args, data):
    return subprocess.run(args, input=data, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout


def bmp(width, height, bpp, pixels, palette=b"", compression=0, header=40, masks=b"", top_down=False,
        colours_used=0):
    """A BMP file with a BITMAPINFOHEADER (40), V4 (108) or V5 (124) header."""
    info = struct.pack("<IiiHHIIiiII", header, width, -height if top_down else height, 1, bpp, compression,
                       len(pixels), 2835, 2835, colours_used, 0)
    if header > 40:
        info += masks.ljust(16, b"\0") + b"BGRs"  # masks, then the sRGB colour space
        info = info.ljust(header, b"\0")
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + palette + pixels


def rows(width, height, bpp, value=0x5A):
    stride = ((width * bpp + 31) // 32) * 4
    return bytes(((value + y * 7 + x) & 255) for y in range(height) for x in range(stride))


def grey_palette(n):
    return b"".join(bytes((i * 255 // max(n - 1, 1),) * 3 + (0,)) for i in range(n))


def crafted_bmps():
    files = {}
    files["bmp_1bpp.bmp"] = bmp(16, 4, 1, rows(16, 4, 1), grey_palette(2))
    files["bmp_4bpp.bmp"] = bmp(8, 4, 4, rows(8, 4, 4), grey_palette(16))
    files["bmp_8bpp_topdown.bmp"] = bmp(4, 4, 8, rows(4, 4, 8), grey_palette(256), top_down=True)
    files["bmp_16bpp_bitfields.bmp"] = bmp(4, 2, 16, rows(4, 2, 16), compression=3,
                                           palette=struct.pack("<III", 0xF800, 0x07E0, 0x001F))
    files["bmp_32bpp_v5.bmp"] = bmp(4, 2, 32, rows(4, 2, 32), compression=3, header=124,
                                    masks=struct.pack("<IIII", 0xFF0000, 0xFF00, 0xFF, 0xFF000000))
    files["bmp_32bpp_v4.bmp"] = bmp(3, 3, 32, rows(3, 3, 32), header=108)
    # RLE8: a run of 4, an absolute run of 3, end of line, end of picture.
    rle8 = bytes((4, 1, 0, 3, 2, 3, 4, 0, 0, 0, 4, 0, 0, 0, 1))
    files["bmp_rle8.bmp"] = bmp(7, 2, 8, rle8, grey_palette(8), compression=1, colours_used=8)
    rle4 = bytes((6, 0x12, 0, 0, 6, 0x34, 0, 1))
    files["bmp_rle4.bmp"] = bmp(6, 2, 4, rle4, grey_palette(16), compression=2, colours_used=16)
    # The OS/2 header: 12 bytes, 16-bit sizes, three-byte palette entries.
    core = struct.pack("<IHHHH", 12, 4, 2, 1, 24)
    pixels = rows(4, 2, 24)
    files["bmp_os2.bmp"] = b"BM" + struct.pack("<IHHI", 26 + len(pixels), 0, 0, 26) + core + pixels
    # Headers that promise more than any skin may hold, with (almost) nothing behind them.
    files["bmp_1bpp_huge.bmp"] = bmp(4096, 4000, 1, b"\0" * 64, grey_palette(2))
    files["bmp_topdown_huge.bmp"] = bmp(8000, 8000, 24, b"\0" * 64, top_down=True)
    files["bmp_wide_line.bmp"] = bmp(1 << 20, 1, 24, b"\0" * 64)
    files["bmp_zero_height.bmp"] = bmp(4, 0, 24, b"")
    return files


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def crafted_pngs():
    sig = b"\x89PNG\r\n\x1a\n"
    huge = sig + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 30000, 30000, 8, 2, 0, 0, 0)) + png_chunk(
        b"IDAT", zlib.compress(b"\0" * 64)) + png_chunk(b"IEND", b"")
    return {"png_huge_header.png": huge}


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {}
    colour = ppm(12, 9)
    files["jpeg_baseline.jpg"] = netpbm(["pnmtojpeg", "-quality=60"], colour)
    files["jpeg_progressive.jpg"] = netpbm(["pnmtojpeg", "-progressive", "-quality=50"], colour)
    files["jpeg_grey.jpg"] = netpbm(["pnmtojpeg", "-greyscale"], pgm(8, 8))
    files["jpeg_restart.jpg"] = netpbm(["pnmtojpeg", "-restart=1", "-optimize"], ppm(16, 16))
    files["png_rgb.png"] = netpbm(["pnmtopng"], colour)
    files["png_interlaced.png"] = netpbm(["pnmtopng", "-interlace"], colour)
    files["png_grey.png"] = netpbm(["pnmtopng"], pgm(5, 5))
    files["png_mono.png"] = netpbm(["pnmtopng"], pbm(9, 3))
    files["png_palette_transparent.png"] = netpbm(["pnmtopng", "-transparent=rgb:ff/00/ff"],
                                                  netpbm(["pnmquant", "16"], colour))
    files["gif_palette.gif"] = netpbm(["pamtogif"], netpbm(["pnmquant", "16"], colour))
    files["gif_interlaced.gif"] = netpbm(["pamtogif", "-interlace"], netpbm(["pnmquant", "8"], colour))
    files["gif_transparent.gif"] = netpbm(["pamtogif", "-transparent=rgb:ff/00/ff"], netpbm(["pnmquant", "4"], colour))
    files["bmp_24bpp_netpbm.bmp"] = netpbm(["ppmtobmp", "-bpp=24"], colour)
    files["bmp_8bpp_netpbm.bmp"] = netpbm(["ppmtobmp", "-bpp=8"], netpbm(["pnmquant", "200"], colour))
    files.update(crafted_bmps())
    files.update(crafted_pngs())
    for name, data in sorted(files.items()):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
    print(f"{len(files)} files in {OUT}", file=sys.stderr)
    write_folders(files)


def component_names():
    """The names fuzz_skinfolder picks from, in its order: the components, then the rest."""
    text = open(os.path.join(HERE, "..", "src", "core", "skin", "SkinComponents.h"), encoding="utf-8").read()
    table = text[text.index("kComponents = {{"):]
    table = table[:table.index("}};")]
    names = [line.split('"')[1] for line in table.splitlines() if line.strip().startswith('{"')]
    return names + ["skin.ini", "SKIN.INI", "startup.mp3", "shutdown.mp3", "Preview.jpg", "Preview.bmp",
                    "ICO/NDS.BMP", "ico", ".palomir-journal", ".palomir-staged-1-SKIN.INI",
                    "ico/.palomir-staged-2-nds.bmp"]


def folder(entries):
    names = component_names()
    out = b""
    for name, data in entries:
        out += bytes((names.index(name),)) + struct.pack("<H", len(data)) + data
    return out


def write_folders(pictures):
    os.makedirs(FOLDERS, exist_ok=True)
    ini = (b"[SkinInfo]\r\nTitle=Seed\r\nAuthor=Palomir\r\n;PLM=Palomir 2.10B\r\n;URL>http://example.org/\r\n"
           b"[ColorCoordination]\r\nDesktopBG=00FF00 ; fond\r\nClientBG=FF00\r\n;MWC_MenuText\r\nMWC_MenuText=C89272\r\n"
           b";menu background file name:submenu.bmp,size:170*170\r\n[OverrideWindowRect_Help]\r\nx=12\r\ny=-1\r\n")
    seeds = {
        "plain": [("skin.ini", ini), ("logo.bmp", pictures["bmp_24bpp_netpbm.bmp"]),
                  ("ico/nds.bmp", pictures["bmp_8bpp_topdown.bmp"]), ("titlea.bmp", pictures["png_rgb.png"]),
                  ("submenu.bmp", pictures["gif_palette.gif"]), ("Preview.jpg", pictures["jpeg_baseline.jpg"]),
                  ("startup.mp3", b"ID3\x03\x00\x00\x00\x00\x00\x00")],
        "interrupted": [("SKIN.INI", ini), ("skin.ini", b"[SkinInfo]\r\nTitle=Twin\r\n"),
                        (".palomir-staged-1-SKIN.INI", ini.replace(b"Seed", b"New")),
                        ("ico/.palomir-staged-2-nds.bmp", pictures["bmp_4bpp.bmp"]),
                        (".palomir-journal", b"palomir-journal 1\nR\t.palomir-staged-1-SKIN.INI\tSKIN.INI\n"
                                             b"R\tico/.palomir-staged-2-nds.bmp\tico/nds.bmp\n"
                                             b"T\tskin.ini\tSKIN.INI\nD\tqbmenub.bmp\n"),
                        ("qbmenub.bmp", pictures["bmp_1bpp.bmp"])],
        "hostile": [("ico", b"not a folder"), ("desktop.bmp", pictures["bmp_1bpp_huge.bmp"]),
                    ("client.bmp", pictures["bmp_topdown_huge.bmp"]), ("c_file.bmp", pictures["png_huge_header.png"]),
                    ("skin.ini", b"[SkinInfo]\r\nTitle=" + b"x" * 300 + b"\r\nno separator\r\n"),
                    (".palomir-journal", b"palomir-journal 1\nR\t.palomir-staged-1-logo.bmp\t../outside.bmp\n")],
    }
    for name, entries in seeds.items():
        with open(os.path.join(FOLDERS, name), "wb") as f:
            f.write(folder(entries))
    print(f"{len(seeds)} files in {FOLDERS}", file=sys.stderr)


if __name__ == "__main__":
    main()
