#!/usr/bin/env python3
"""Writes the seed inputs of the WAD directory fuzz target (wad_directory)."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def entry(name, offset=12, size=0):
    return struct.pack('<ii', offset, size) + name.encode().ljust(8, b'\0')[:8]


def wad(lumps, magic=b'IWAD', count=None, offset=12):
    directory = b''.join(entry(name) for name in lumps)
    return magic + struct.pack('<ii', len(lumps) if count is None else count, offset) + directory


def maps(*names, things='THINGS'):
    return [lump for name in names for lump in (name, things, 'LINEDEFS')]


seeds = {
    'three_maps': wad(maps('MAP03', 'MAP07', 'MAP09')),
    'episodes': wad(maps('E1M1', 'E1M2', 'E4M9')),
    'textmap': wad(maps('MAP01', things='TEXTMAP') + ['ENDMAP'], b'PWAD'),
    'marker_without_things': wad(['MAP01', 'MAP02', 'THINGS', 'MAP03']),
    'no_lumps': wad([]),
    'count_past_end': wad(maps('MAP01'), count=9),
    'offset_past_end': wad(maps('MAP01'), offset=40),
    'huge_count': wad(maps('MAP01'), count=0x7FFFFFFF),
    'negative_count': wad(maps('MAP01'), count=-1),
    'not_a_wad': b'PK\x03\x04' + bytes(28),
    'header_cut': wad(maps('MAP01'))[:11],
}

os.makedirs(os.path.join(here, 'wad_directory'), exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(here, 'wad_directory', name), 'wb') as f:
        f.write(data)
