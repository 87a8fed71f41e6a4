"""The icon at 16 and 24 pixels, drawn pixel by pixel: at these sizes the
shop keeps only what still reads, the striped awning, the red booth, the
lit window with its bottles and the counter."""

import numpy as np
from PIL import Image

from pixelart import Canvas, rgb
import shop

PALETTE = {
    'k': shop.LINE, 'O': shop.AWNING, 'o': shop.AWNING_SHADE, 'c': shop.CREAM, 'C': shop.CREAM_SHADE,
    'R': shop.RED, 'r': shop.RED_SHADE, 'f': shop.FRAME, 'w': shop.INSIDE, 'L': shop.LEDGE,
    'l': shop.LEDGE_SHADE, 's': shop.STEP, 'b': shop.BOTTLES[0], 'g': shop.BOTTLES[1],
    'p': shop.BOTTLES[2], 'y': shop.BOTTLES[3], 'x': shop.BOX,
}

MAPS = {
    16: [
        "................",
        ".kkkkkkkkkkkkkk.",
        "kOOccOOccOOccOOk",
        "kOOccOOccOOccOOk",
        "kOOccOOccOOccOOk",
        "kooCCooCCooCCook",
        ".kk.kk.kk.kk.kk.",
        "..kRffffffffRk..",
        "..kRfbwgwpwfRk..",
        "..kRfbwgwpwfRk..",
        "..kRfwwwwwxfRk..",
        "..kLLLLLLLLLLk..",
        "..kRRrRRRRrRRk..",
        "..kRRrRRRRrRRk..",
        ".kssssssssssssk.",
        ".kkkkkkkkkkkkkk.",
    ],
    24: [
        "........................",
        "..kkkkkkkkkkkkkkkkkkkk..",
        ".kOOOcccOOOcccOOOcccOOk.",
        ".kOOOcccOOOcccOOOcccOOk.",
        ".kOOOcccOOOcccOOOcccOOk.",
        ".kOOOcccOOOcccOOOcccOOk.",
        ".kOOOcccOOOcccOOOcccOOk.",
        ".kooocCCoooCCCoooCCCook.",
        "..kok.kCk.kok.kCk.kok...",
        "..kkRkkkRkkkRkkkRkkkRk..",
        "...kRRRRRRRRRRRRRRRRk...",
        "...kRffffffffffffffRk...",
        "...kRfwwwwwwwwwwwwfRk...",
        "...kRfbwgwwpwwywwwfRk...",
        "...kRfbwgwwpwwywwwfRk...",
        "...kRfbwgwwpwwywxxfRk...",
        "...kRfwwwwwwwwwwxxfRk...",
        "...kkLLLLLLLLLLLLLLkk...",
        "...kRlllllllllllllRRk...",
        "...kRRRrRRRRRRRrRRRRk...",
        "...kRRRrRRRRRRRrRRRRk...",
        "..kssssssssssssssssssk..",
        "..kkkkkkkkkkkkkkkkkkkk..",
        "........................",
    ],
}


def draw(size):
    rows = MAPS[size]
    c = Canvas(size, size, shop.KEY)
    c.sprite(0, 0, rows, PALETTE)
    rgba = np.zeros((size, size, 4), dtype=np.uint8)
    rgba[..., :3] = c.pixels
    rgba[..., 3] = np.where(np.all(c.pixels == np.array(rgb(shop.KEY), dtype=np.uint8), axis=2), 0, 255)
    rgba[rgba[..., 3] == 0, :3] = 0
    return Image.fromarray(rgba, 'RGBA')
