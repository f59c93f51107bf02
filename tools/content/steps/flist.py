"""Lists the packaged content, so that the updater knows which files it has."""

import re

import filelist
from pipeline import ROOT

HEADER = "../src/protocol/FileList.h"
SOURCES = (".", HEADER, "../src/protocol/proto")
NEEDS = ("art", "launcher", "layouts", "objects", "settings", "sound", "tables", "texts")


def run(step):
    version = re.search(r'gameVersion = "(.+)"', (ROOT / "content" / HEADER).read_text())[1]
    step.write("flist", filelist.file_list(version, filelist.files_in(step.out)))
