#!/usr/bin/python3
"""Rebuild the game's icon, one hand-tuned drawing per size.

    /usr/bin/python3 assets/icon/src/build.py            # every size
    /usr/bin/python3 assets/icon/src/build.py --preview DIR
        # also writes DIR/norufen-N.png enlarged, for a close look

The icon is the player's shop seen from the front: a striped awning over a
dark red booth whose counter window shows a shelf of bottles. The two
smallest sizes are pixel maps in small.py; from 32 pixels up the shop is
drawn from shapes by shop.py, with a table of measurements tuned for each
size. The results go to ../norufen-N.png as RGBA with a transparent
background. Needs Debian's python3-numpy and python3-pil.
"""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent.parent / 'pictures' / 'src'))

import shop    # noqa: E402
import small   # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)


def draw(size):
    if size in small.MAPS:
        return small.draw(size)
    return shop.draw(size)


def main(argv):
    preview = None
    if argv[:1] == ['--preview']:
        preview = pathlib.Path(argv[1])
        preview.mkdir(parents=True, exist_ok=True)
    from PIL import Image
    for size in SIZES:
        image = draw(size)
        if image.size != (size, size) or image.mode != 'RGBA':
            raise SystemExit(f'{size}: drew {image.mode} {image.size}')
        target = OUT / f'norufen-{size}.png'
        image.save(target, 'PNG', optimize=True)
        if preview:
            scale = max(1, 512 // size)
            image.resize((size * scale, size * scale), Image.NEAREST).save(preview / target.name)
        print(f'{target.relative_to(OUT.parent.parent)} {size}x{size}')


if __name__ == '__main__':
    main(sys.argv[1:])
