"""Compiles the YAML layouts of content/layouts to the JSON that the game loads (docs/layouts.md).

source turns YAML into a tree of widgets, geometry gives each widget its box, document writes the JSON.
"""
