#!/usr/bin/python3
"""Rebuild the game's pictures from their sources.

    /usr/bin/python3 assets/pictures/src/build.py            # every picture
    /usr/bin/python3 assets/pictures/src/build.py t1 sp      # just these
    /usr/bin/python3 assets/pictures/src/build.py --preview DIR t1
        # also writes DIR/t1.png enlarged 8 times, for a close look

Each NAME.py beside this file defines SIZE and draw(); the result goes to
../NAME.png, or ../NAME.jpg for the photographs. Needs Debian's
python3-numpy and python3-pil.
"""

import importlib.util
import pathlib
import struct
import sys
import zlib

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent
PHOTOGRAPHS = {'ham', 's2e', 's3e'}
LIBRARY = {'pixelart', 'build', 'photo'}


def load(name):
    source = importlib.util.spec_from_file_location(name, HERE / f'{name}.py')
    module = importlib.util.module_from_spec(source)
    sys.path.insert(0, str(HERE))
    source.loader.exec_module(module)
    return module


def save_png(image, target):
    """Writes an RGB picture as a PNG whose rows are stored unfiltered. The
    pictures' flat colours pack smaller so than with the filters that predict
    each pixel from its neighbours, and a reader spends no arithmetic on
    undoing them."""
    width, height = image.size
    pixels = image.tobytes()
    stride = width * 3
    rows = b''.join(b'\0' + pixels[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    target.write_bytes(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                       chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def build(name, preview_dir=None):
    module = load(name)
    picture = module.draw()
    image = picture.to_image() if hasattr(picture, 'to_image') else picture
    image = image.convert('RGB')
    if image.size != tuple(module.SIZE):
        raise SystemExit(f'{name}: drew {image.size}, expected {tuple(module.SIZE)}')
    if name in PHOTOGRAPHS:
        target = OUT / f'{name}.jpg'
        image.save(target, 'JPEG', quality=90, optimize=True)
    else:
        target = OUT / f'{name}.png'
        save_png(image, target)
    if preview_dir:
        from PIL import Image
        scale = 8 if name not in PHOTOGRAPHS else 2
        big = image.resize((image.width * scale, image.height * scale), Image.NEAREST)
        big.save(pathlib.Path(preview_dir) / f'{name}.png')
    print(f'{target.relative_to(OUT.parent.parent)} {image.width}x{image.height}')


def main(argv):
    preview_dir = None
    if argv[:1] == ['--preview']:
        preview_dir = argv[1]
        pathlib.Path(preview_dir).mkdir(parents=True, exist_ok=True)
        argv = argv[2:]
    names = argv or sorted(p.stem for p in HERE.glob('*.py')
                           if p.stem not in LIBRARY and not p.stem.startswith('_'))
    for name in names:
        build(name, preview_dir)


if __name__ == '__main__':
    main(sys.argv[1:])
