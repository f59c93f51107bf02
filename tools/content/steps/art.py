"""Draws content/art into sheets, the picture index, fonts, armatures and particle files."""

SOURCES = ("art",)
NEEDS = ("texts", "objects")


def run(step):
    from art import assembly  # Brings in the imaging libraries, which a run with nothing to do can spare.

    return assembly.assemble(step)
