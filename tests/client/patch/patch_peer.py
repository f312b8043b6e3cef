"""A reader and writer of the patch format that shares no code with the client.

patch_peer.py apply OLD PATCH NEW
patch_peer.py make OLD NEW PATCH
patch_peer.py craft PATCH NEW_SIZE DIFF EXTRA INTEGER...
"""
import bz2
import difflib
import pathlib
import sys


def encode(*values):
    return b"".join((abs(v) | (v < 0) << 63).to_bytes(8, "little") for v in values)


def decode(data):
    words = (int.from_bytes(data[i:i + 8], "little") for i in range(0, len(data), 8))
    return [-(w ^ 1 << 63) if w >> 63 else w for w in words]


def assemble(size, control, diff, extra):
    blocks = [bz2.compress(block) for block in (encode(*control), diff, extra)]
    return b"BSDIFF40" + encode(len(blocks[0]), len(blocks[1]), size) + b"".join(blocks)


def apply(old, patch):
    assert patch[:8] == b"BSDIFF40"
    x, y, size = decode(patch[8:32])
    control, diff, extra = map(bz2.decompress, (patch[32:32 + x], patch[32 + x:32 + x + y], patch[32 + x + y:]))
    new, position, numbers = bytearray(), 0, iter(decode(control))
    for add, copy, seek in zip(numbers, numbers, numbers):
        assert position >= 0
        new += bytes((a + b) % 256 for a, b in zip(diff[:add], old[position:position + add].ljust(add, b"\0")))
        new += extra[:copy]
        diff, extra, position = diff[add:], extra[copy:], position + add + seek
    assert len(new) == size
    return new


def make(old, new):
    control, diff, extra, last = [], b"", b"", difflib.Match(0, 0, 0)
    for match in difflib.SequenceMatcher(None, old, new, autojunk=False).get_matching_blocks():
        control += [last.size, match.b - last.b - last.size, match.a - last.a - last.size]
        diff += bytes(last.size)
        extra += new[last.b + last.size:match.b]
        last = match
    return assemble(len(new), control, diff, extra)


if __name__ == "__main__":
    command, *arguments = sys.argv[1:]
    if command == "craft":
        path, size, diff, extra, *control = arguments
        pathlib.Path(path).write_bytes(assemble(int(size), map(int, control), diff.encode(), extra.encode()))
    else:
        first, second, result = map(pathlib.Path, arguments)
        result.write_bytes({"apply": apply, "make": make}[command](first.read_bytes(), second.read_bytes()))
