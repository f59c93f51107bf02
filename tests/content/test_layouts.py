"""The layout compiler: where it puts things, and which mistakes it refuses."""

import re
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import pipeline
from layout import document, source


class LayoutCompilerTest(unittest.TestCase):
    library = source.Library(pipeline.CONTENT / "layouts/styles.yaml")

    def compile(self, text, feature_styles=None):
        """The options of the named widgets. Each call is a feature of its own."""
        path = Path(self.enterContext(tempfile.TemporaryDirectory())) / "Test.yaml"
        path.write_text(text)
        if feature_styles:
            path.with_name(source.STYLES_FILE).write_text(feature_styles)
        self.references = set()
        tree = document.compile_layout(
            self.library.read(path), self.library.palette, lambda kind, name, _: self.references.add((kind, name))
        )
        nodes, named = [tree["widgetTree"]], {}
        for node in nodes:
            named[node["options"].get("name")] = node["options"]
            nodes += node["children"]
        return named

    def compile_mirrored(self, text, places):
        """Compiles the layout and checks where each named piece stands when it reads from the right."""
        named = self.compile(text)
        self.assertEqual({name: named[name].get("mirroredX") for name in places}, places)
        return named

    def test_arranges_boxes_from_the_bottom_left(self):
        cases = {
            "pad: 10, gap: 20, row: [{box: a, w: 60}, {box: b, w: fill 2}, {box: c}]": [90, 10, 200, 80],
            "column: [{box: a, h: 30}, {box: b, size: [50%, 20], margin: [5, 0]}]": [105, 45, 210, 20],
            "justify: spread, align: end, row: [{box: a, size: 20}, {box: b, size: 20}]": [400, 0, 20, 20],
            "columns: 2, gap: 20, grid: [box: a, box: c, box: d, box: b]": [220, 0, 200, 40],
            "pad: 10, row: [box: a, {box: b, size: 20, at: top-right, offset: [5, -5]}]": [405, 85, 20, 20],
        }
        for children, expected in cases.items():
            with self.subTest(children):
                box = self.compile(f"{{size: [420, 100], {children}}}")["b"]
                self.assertEqual([box[key] for key in ("x", "y", "width", "height")], expected)

    def test_a_row_says_where_its_children_stand_when_it_reads_from_the_right(self):
        named = self.compile_mirrored(
            "{size: [420, 100], pad: [0, 10, 0, 20], gap: 20, row: [{box: a, w: 60}, {hint: b, w: fill},"
            " {box: c, size: 20, at: top-right}, {glyph: d, picture: arrow_right, mirror: true}]}",
            {"a": 340, "b": 191, "c": None, "d": 26},
        )
        # Boxes stand on their corner and the rest on their middle; the pads change sides, and what floats stays.
        self.assertEqual([named[name].get("x") for name in "abcd"], [20, 229, 400, 394])
        self.assertTrue(named["d"]["mirror"])

    def test_the_pieces_of_one_figure_keep_their_order_when_a_row_reads_from_the_right(self):
        named = self.compile(
            "{size: [420, 100], row: [{glyph: a, picture: arrow_right},"
            " {w: fill, keepOrder: true, name: figure, row: [{value: b, w: fill}, {value: c, w: 110}]}]}"
        )
        self.assertIsNotNone(named["figure"].get("mirroredX"))
        self.assertEqual([named[name].get("mirroredX") for name in "bc"], [None, None])
        self.assertEqual([named[name].get("mirrorAlign") for name in "bc"], [None, None])

    def test_a_grid_reads_from_the_right_as_a_row_does_and_so_do_the_texts_inside(self):
        named = self.compile_mirrored(
            "{size: [300, 100], columns: 3, grid: [{box: a, w: 100}, {box: b, w: 100},"
            " {w: 100, name: c, row: [{glyph: d, picture: food}, {value: e, w: fill}]}]}",
            {"a": 200, "b": 100, "c": 0},
        )
        # The figure beside its icon aligns to the icon's side there, as its row does.
        self.assertTrue(named["e"]["mirrorAlign"])
        self.assertIsNone(named["d"].get("mirrorAlign"))

    def test_a_mirrored_box_puts_what_it_places_on_the_other_side_when_it_reads_from_the_right(self):
        named = self.compile_mirrored(
            "{size: [640, 112], mirror: true, stack: [{image: a, size: 100, at: [8, 5], picture: frame_gold},"
            " {title: b, size: [306, 36], textAlign: left, at: [120, 13]}, {box: c, size: [92, 36], at: [485, 24]}]}",
            {"a": 582, "b": 367, "c": 63},
        )
        self.assertTrue(named["b"]["mirrorAlign"])
        self.assertNotIn("mirror", named[None])

    def test_what_fills_takes_the_screens_extra_height(self):
        named = self.compile("{screen: ~, column: [title: head, list: rows, green: foot]}")
        slopes = [(named[name].get("stretchY"), named[name].get("stretchHeight")) for name in ("head", "rows", "foot")]
        self.assertEqual(slopes, [(1, None), (None, 1), (None, None)])

    def test_repeats_pieces_and_declares_what_they_use(self):
        named = self.compile(
            "{box: root, w: 400, styles: {cost: {params: {of: ~}, row: [{glyph: ~, picture: $of}, {hint: lab_$of, text: $of}]}},"
            " column: [{each: [food, wood], cost: ~, of: $item, tag: $n, name: cost_$n}]}"
        )
        self.assertEqual((named["root"]["height"], named["cost_2"]["tag"]), (64, 2))
        self.assertEqual(named["lab_wood"]["textKey"], "wood")
        self.assertLessEqual({("picture", "food.png"), ("text", "wood")}, self.references)

    def test_a_repeat_inside_a_repeat_counts_for_itself(self):
        named = self.compile("{w: 400, column: [{each: [{line: a}, {line: b}], row: [{each: 2, body: $line$n}]}]}")
        self.assertEqual(set(named), {None, "a1", "a2", "b1", "b2"})

    def test_a_feature_keeps_its_styles_to_itself(self):
        layout = "{w: 400, column: [figure: a]}"
        self.assertEqual(self.compile(layout, "figure: {box: ~, h: 30}")["a"]["height"], 30)
        self.assertEqual(self.compile(layout, "figure: {box: ~, h: 50}")["a"]["height"], 50)
        own = "{w: 400, styles: {figure: {box: ~, h: 70}}, column: [figure: a]}"
        self.assertEqual(self.compile(own)["a"]["height"], 70)
        with self.assertRaisesRegex(pipeline.ContentError, "has no 'figure'"):
            self.compile(layout)
        with self.assertRaisesRegex(pipeline.ContentError, "'body' exists already"):
            self.compile(layout, "body: {box: ~}")

    def test_the_code_has_the_same_palette(self):
        header = (pipeline.CONTENT.parent / "src/app/util/view/palette.h").read_text()
        in_code = {name: f"#{digits}" for name, digits in re.findall(r"(\w+) = Color::hex\(0x(\w+)\)", header)}
        self.assertIn("text", in_code)
        self.assertLessEqual(in_code.items(), self.library.palette.items())

    def test_refuses_mistakes_by_file_and_line(self):
        cases = {
            "{bodi: a}": "did you mean 'body'",
            "{body: a, color: mauve}": "no colour 'mauve'",
            "{body: a, fontSize: 9}": "cannot be read",
            "{green: a, h: 30}": "at least 44",
            "{row: [{each: 3, green: ~}]}": "needs 480 points of width but has 200",
            "{body: a, w: wide}": "not a length",
            "{scroll: a, column: [list: b]}": "cannot fill",
            "{body: a, w: 1, w: 2}": "written twice",
        }
        for child, message in cases.items():
            with self.subTest(child), self.assertRaisesRegex(pipeline.ContentError, f"Test.yaml:3: .*{message}"):
                self.compile(f"size: 200\ncolumn:\n  - {child}\n")


if __name__ == "__main__":
    unittest.main()
