"""The throne at the centre of the map, its four barracks, the protected ground around them, and its honours."""

from itertools import product

PROTECTED = range(167, 183)
BARRACKS = [[179, 179], [170, 170], [170, 179], [179, 170]]


def seat(block, pos, exploit, first_troop, each):
    return {
        "BlockID:id": block,
        "Pos": pos,
        "AddExploitInterval": 60,
        "Exploit": exploit,
        "NPCTroop:pairs": {first_troop + kind: each for kind in range(4)},
        "BuffItem": None,
    }


def honours(first, first_item):
    return [{"HonorID": first + n, "BuffItem:id": first_item + n, "Count": 1} for n in range(8)]


def tables():
    ground = enumerate(product(PROTECTED, PROTECTED), start=1)
    barracks = [seat(block, pos, 6, 82000, 5000) for block, pos in enumerate(BARRACKS, start=30151)]
    return {
        "L_ProtectBlock": [{"Index": index, "Pos": list(pos)} for index, pos in ground],
        "L_Throne": [seat(30150, [175, 175], 10, 83000, 10_000), *barracks],
        "L_ThroneWarConfig": [{"BeginTime": "2014-1-1 20:30", "EndTime": "2014-1-1 21:30"}],
        "L_ThroneWarHonor": honours(3000, 45010) + honours(3011, 45020),
    }
