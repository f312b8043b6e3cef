"""Writes a zip archive as a hostile release could: any entry name, symbolic links, no checks.

archive_peer.py ARCHIVE ENTRIES.json
ENTRIES.json maps entry names to their content in Base64, or to {"link": TARGET} for a symbolic link.
"""
import base64
import json
import stat
import sys
import zipfile


def main():
    archive, entries = sys.argv[1], json.load(open(sys.argv[2], encoding="utf-8"))
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as out:
        for name, content in entries.items():
            info = zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            if isinstance(content, dict):
                info.create_system = 3
                info.external_attr = (stat.S_IFLNK | 0o777) << 16
                out.writestr(info, content["link"])
            else:
                info.external_attr = (stat.S_IFREG | 0o644) << 16
                out.writestr(info, base64.b64decode(content))


if __name__ == "__main__":
    main()
