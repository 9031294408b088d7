"""Cuts the two IPA faces down to the characters the game can show.

usage: subset.py OUTDIR SOURCE... -- MINCHO_SOURCE...

The characters are every one outside ASCII in the given sources (captions,
messages and tables are all written there), all of printable ASCII and its
full-width forms. The gothic face takes the characters of the sources before
"--"; the mincho face, which draws the explanations and stands in for the
brush face, those of all sources. Outlines, hinting and metrics stay as they are, so text
draws as with the whole face; the faces take names of their own, as the
IPA Font License asks of a changed font.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FACES = [
    ("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf", "mizunara9-pgothic.ttf",
     "Mizunara9 PGothic", "ミズナラ９ Pゴシック", False),
    ("/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf", "mizunara9-mincho.ttf",
     "Mizunara9 Mincho", "ミズナラ９ 明朝", True),
]


# FreeType's auto-hinter, which draws at the desktop's usual "slight"
# hinting, measures a CJK face by these characters (its blue zones) and by
# 田 (its stem widths): without them every glyph would be hinted a little
# differently from the whole face.
AUTOHINTER_CJK = ("个为主些人他以们你來個們军到同和因地大它对對就已席想意愿我既时星是時景會有来"
                  "民為照现現理生用當看着置者能自舰著裡要說说軍过还这进這進過道還那配里開雷露面"
                  "顾齊田")


def characters(sources):
    chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xFF01, 0xFF5F)}
    chars |= set("\u3000" + AUTOHINTER_CJK)
    for path in sources:
        with open(path, encoding="utf-8") as f:
            chars |= {c for c in f.read() if ord(c) >= 0x80 and c.isprintable()}
    return chars


def rename(font, family, family_ja):
    # Family, full and PostScript names, in English and Japanese records.
    postscript = family.replace(" ", "")
    for record in font["name"].names:
        ja = record.platformID == 3 and record.langID == 0x411
        if record.nameID in (1, 4, 16):
            record.string = family_ja if ja else family
        elif record.nameID == 3:
            record.string = postscript + " " + font["head"].fontRevision.__format__(".2f")
        elif record.nameID == 6:
            record.string = postscript


def main():
    out_dir, args = sys.argv[1], sys.argv[2:]
    split = args.index("--") if "--" in args else len(args)
    common, mincho_only = args[:split], args[split + 1:]
    os.makedirs(out_dir, exist_ok=True)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.prune_unicode_ranges = False
    options.drop_tables = []
    for source, target, family, family_ja, all_sources in FACES:
        text = "".join(sorted(characters(common + (mincho_only if all_sources else []))))
        font = TTFont(source)
        cutter = subset.Subsetter(options)
        cutter.populate(text=text)
        cutter.subset(font)
        rename(font, family, family_ja)
        font.save(os.path.join(out_dir, target))


if __name__ == "__main__":
    main()
