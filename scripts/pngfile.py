"""The PNG writer of the icon scripts: 8-bit pixels, one filter byte a row."""
import os
import struct
import zlib

RGB = 2
RGBA = 6


def png_bytes(width, height, colour_type, rows):
    """A PNG file of the rows, each the bytes of one row's pixels."""
    raw = b''.join(b'\x00' + row for row in rows)

    def chunk(tag, data):
        return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def write_icons(numbered_pngs):
    """Writes (number, PNG bytes) pairs as resources/icons/<number>.png."""
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'icons')
    for number, data in numbered_pngs:
        with open(os.path.join(out, '%d.png' % number), 'wb') as f:
            f.write(data)
