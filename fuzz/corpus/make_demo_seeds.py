#!/usr/bin/env python3
"""Writes the seed inputs of the demo fuzz targets (demo_read, demo_write, demo_summary,
demo_playback, demo_footer)."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def chunk(tag, text, length=None):
    return text + tag + struct.pack('<I', len(text) if length is None else length)


def header(version, size=42):
    h = bytearray(size)
    h[0:4] = bytes([version, 2, 1, 7])
    if version <= 4:
        h[3] = 1
    elif version <= 109:
        h[9] = 1
    else:
        h[9], h[10] = 20, 1
    return bytes(h)


def demo(version=109, tics=64):
    return header(version) + bytes((97 + i % 26) for i in range(tics)) + b'\x80'


all_four = (chunk(b'EXEC', b'zarnv') + chunk(b'IWAD', b'zarn2.wad') +
            chunk(b'PWAD', b'a.wad b.deh') + chunk(b'COMM', b'a fine run'))
demos = {
    'bare': demo(),
    'all_four': demo() + all_four,
    'empty_texts': demo() + chunk(b'EXEC', b'') + chunk(b'COMM', b''),
    'bad_length': demo() + chunk(b'PWAD', b'x', 0xFFFFFFF0) + chunk(b'COMM', b'ok'),
    'same_tag_twice': demo() + chunk(b'IWAD', b'one') + chunk(b'IWAD', b'two'),
    'seven_bytes': b'1234567',
    'only_a_chunk': chunk(b'COMM', b'whole'),
}
summaries = {
    'v104': demo(104), 'v106': demo(106), 'v111': demo(111) + all_four, 'v113': demo(113),
    'v203': demo(203), 'old_layout': header(2) + all_four, 'header_only': header(109),
    'short': header(109, 41),
}


def footer(lumps, count=None, directory=None):
    """Another engine's footer: "PWAD", count, directory offset, lumps, directory."""
    data, entries = b'', b''
    for name, text in lumps:
        offset = 0 if not name else 12 + len(data)
        entries += struct.pack('<II', offset, len(text)) + name.ljust(8, b'\0')
        data += text
    return (b'PWAD' + struct.pack('<II', len(lumps) if count is None else count,
                                  12 + len(data) if directory is None else directory) +
            data + entries)


cmdline = b'-iwad "zarn2.wad" -file "a.wad" "b w.wad" -deh x.deh -skill 4 +map E1M1'
footers = {
    'usual': demo() + footer([(b'PORTNAME', b'Zarn Port 2.6.1\0'), (b'CMDLINE', cmdline)]),
    'every_lump': demo() + footer([(b'', b''), (b'PORTNAME', b'Zarn Port'), (b'CMDLINE', cmdline),
                                   (b'VERSION', b'214'), (b'FEATURES', b'f'), (b'MLOOK', b'1'),
                                   (b'', b''), (b'COMMENT', b'gg')]),
    'separators_not_counted': demo() + footer([(b'', b''), (b'PORTNAME', b'P'), (b'', b'')], 1),
    'then_chunks': demo() + footer([(b'PORTNAME', b'P 1'), (b'CMDLINE', cmdline)]) + all_four,
    'huge_count': demo() + footer([(b'PORTNAME', b'P')], 0xFFFFFFFF),
    'directory_past_end': demo() + footer([(b'PORTNAME', b'P')], None, 0xFFFFFFF0),
}


def write(target, name, data):
    os.makedirs(os.path.join(here, target), exist_ok=True)
    with open(os.path.join(here, target, name), 'wb') as f:
        f.write(data)


for name, data in demos.items():
    write('demo_read', name, data)
    # demo_write: which texts (bits 0-3) and their lengths, the texts, then the file.
    write('demo_write', name, bytes([0x0F, 3, 4, 5, 6]) + b'exeiwadpwadscommen' + data)
write('demo_write', 'comments_only', bytes([0x08, 0, 0, 0, 4]) + b'note' + demos['all_four'])
write('demo_write', 'no_texts', bytes([0, 0, 0, 0, 0]) + demos['all_four'])
for name, data in {**summaries, 'all_four': demos['all_four'], 'bare': demos['bare']}.items():
    write('demo_summary', name, data)

# demo_playback: the windowed flag, the file name's length and the name, then the demo file.
hostile = (chunk(b'EXEC', b'sh') + chunk(b'IWAD', b'-x.wad\n-config evil') +
           chunk(b'PWAD', b'maps.wad; echo INJECTED > x # +quit @zarnargs.tmp "-a b"') +
           chunk(b'COMM', b'line\r\n+god'))
playbacks = {
    'bare': (0, b'demo1.lmp', demo()),
    'all_four': (1, b'Zo\xc3\xab run.lmp', demo() + all_four),
    'hostile_texts': (0, b'-playdemo @x.lmp', demo() + hostile),
    'configured_engine': (1, b'demo2.lmp', demo() + chunk(b'EXEC', b'zarn-velmire')),
    'empty_texts': (0, b'e.lmp', demo() + chunk(b'EXEC', b'') + chunk(b'PWAD', b'')),
}
for name, data in footers.items():
    write('demo_footer', name, data)
playbacks['footer'] = (0, b'f.lmp', footers['usual'])
for name, (flags, file_name, data) in playbacks.items():
    write('demo_playback', name, bytes([flags, len(file_name)]) + file_name + data)
