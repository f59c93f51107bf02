"""The city's generated layouts against what the city view, its camera and the tutorial count on."""

import itertools
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import generators
import pipeline
from art.studio import Studio

VIEW, START_SCALE = (640, 675), 0.906
WORLD_CITY = 30000


def layouts_of(source):
    """For each layout that a generator makes, its nodes' options by name."""

    def named(node):
        return {node["options"]["name"]: node["options"]} | {
            n: o for child in node["children"] for n, o in named(child).items()
        }

    studio = Studio()
    generators.load(pipeline.CONTENT / "art/town" / source, "draw")(studio)
    return {name: named(data["widgetTree"]) for _, _, name, data in studio.files}


class TownTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ground = layouts_of("ground.py")["changjing"]
        cls.plots = {index: cls.ground[f"btn_ground_{index}"] for index in range(1, 57)}

    def test_plots_carry_the_servers_tags_and_no_tap_hits_two(self):
        self.assertEqual([self.plots[index]["tag"] for index in range(1, 56)], [*range(2001, 2029), *range(1001, 1028)])
        for first, second in itertools.combinations(self.plots.values(), 2):
            apart = [
                abs(first[a] - second[a]) >= (first[s] + second[s]) / 2 for a, s in (("x", "width"), ("y", "height"))
            ]
            self.assertTrue(any(apart), f"{first['name']} overlaps {second['name']}")

    def test_the_tutorials_plots_and_the_castle_are_in_view(self):
        for camera, indices in (((-1152, 0), (9, 20)), ((0, -942.5), (39, 40, 41)), ((0, -966.6), (29,))):
            for index, (axis, shift, side) in itertools.product(indices, zip("xy", camera, VIEW)):
                self.assertTrue(70 < self.plots[index][axis] * START_SCALE + shift < side - 70, f"plot {index}, {axis}")

    def test_routes_are_diagonal_and_files_end_at_a_gap(self):
        self.assertLessEqual(
            {"people_walking_14", "animal_walking_2", "people_start_17", "people_start_22"}, self.ground.keys()
        )
        self.assertFalse({"people_start_16", "people_start_21"} & self.ground.keys())
        for name in (name for name in self.ground if "_start_" in name):
            start, end = self.ground[name], self.ground[name.replace("start", "end")]
            self.assertEqual(abs(end["x"] - start["x"]), 2 * abs(end["y"] - start["y"]), name)

    def test_every_model_of_the_table_has_what_its_node_reads(self):
        common = {
            "cuihui",
            "jianzao",
            "shengji",
            "renwu",
            "chijiu",
            "zhuangtai",
            "img_shengji",
            "img_mupai",
            "img_huo1",
        }
        rows = generators.load(pipeline.CONTENT / "tables/city/buildings.py", "tables")()["L_BuildModel"]
        undrawn = {row["ModelID"] for row in rows if row["BuildID"] != WORLD_CITY}
        for source, own in (
            ("buildings.py", {"building", "img_jianzao", "img_zhuangtai"}),
            ("wall.py", {"building0", "building11", "building21", "building31", "img_jianzao1"}),
        ):
            for model, nodes in layouts_of(source).items():
                self.assertEqual((common | own) - nodes.keys(), set(), model)
                undrawn.remove(model)
        self.assertEqual(undrawn, set())


if __name__ == "__main__":
    unittest.main()
