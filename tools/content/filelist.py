#!/usr/bin/python3
"""Writes the file list of an update.

    tools/content/filelist.py --version 3.0.76 --over build/release/content HOME/publish

lists the packaged content with the files of HOME/publish over it, and writes HOME/publish/flist. The sandbox of that
home then publishes it, signed with the key of its settings.
"""

import argparse
import hashlib
from pathlib import Path

UNLISTED = {"flist", "launcher.zip"}


def code_of(data):
    """The digest is taken over the upper-case hexadecimal text of the bytes."""
    return hashlib.md5(data.hex().upper().encode()).hexdigest()


def digest_of(data):
    """What the signature of the published list vouches for."""
    return hashlib.sha256(data).hexdigest()


def files_in(folder):
    return {path.relative_to(folder).as_posix(): path for path in folder.rglob("*") if path.is_file()}


def file_list(version, files):
    """`files` maps each name to the path that holds it."""
    names = sorted(files.keys() - UNLISTED)
    folders = sorted({parent.as_posix() for name in names for parent in Path(name).parents} - {"."})
    lines = ["return {", f'  version = "{version}",', "  dirPaths = {"]
    lines += [f'    {{name = "{folder}"}},' for folder in folders]
    lines += ["  },", "  fileInfoList = {"]
    for name in names:
        data = files[name].read_bytes()
        lines.append(
            f'    {{name = "{name}", code = "{code_of(data)}", digest = "{digest_of(data)}", size = {len(data)}}},'
        )
    return "\n".join([*lines, "  },", "}", ""])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", type=Path)
    parser.add_argument("--version", required=True)
    parser.add_argument("--over", type=Path, help="content whose files stay as they are unless the folder has them")
    arguments = parser.parse_args()
    files = (files_in(arguments.over) if arguments.over else {}) | files_in(arguments.folder)
    (arguments.folder / "flist").write_text(file_list(arguments.version, files))


if __name__ == "__main__":
    main()
