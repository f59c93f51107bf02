"""Drawing: what generators use (palette, svg, iso, studio) and what turns their work into sheets."""
