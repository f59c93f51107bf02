"""The goblins' wheel, as the sandbox deals it. The client shows only what the server sends."""

# The entries, numbered from 1: an object, and how many of it a plain slot shows.
PRIZES = [
    *[(pack, 1) for pack in (90100, 91100, 92100, 93100, 94100)],
    *[(pack, 1) for pack in (90001, 91001, 92001, 93001, 94001)],
    (46001, 2),
    (46005, 1),
    *[(item, 1) for item in (46200, 96000, 96001, 97010)],
    (342, 50),
    (366, 50),
]
RICH = {*range(1, 6), *range(13, 18)}
RANKS = (0, 1, 0, 1, 0, 2) * 2


def chance(entry, rank):
    if rank > 0:
        return 0.064 if entry in RICH else 0.045
    return 0.045 if entry in RICH else 0.068 if entry in (11, 12) else 0.069


def slot(index, rank):
    chances = {entry: chance(entry, rank) for entry in range(1, len(PRIZES) + 1)}
    return {"ID": 1, "Index": index, "BaseReward": chances, "ExReward": chances, "Rate": chances, "Rank": rank}


def tables():
    return {
        "L_Roulette": [slot(index, rank) for index, rank in enumerate(RANKS, 1)],
        "L_RoulettePrize": [{"Entry": n, "ObjID:id": item, "Count": count} for n, (item, count) in enumerate(PRIZES, 1)],
    }
