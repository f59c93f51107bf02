"""The form that all shop catalogues share."""

GOLD = 342
NO_LIMIT = (2, 0)
ON_SALE = 100


def good(price, contents, tab=0, *, currency=GOLD, limit=NO_LIMIT, state=ON_SALE, former=None):
    """`contents` is one object id, or a dict of id and count. `former` is the price in gold before a discount."""
    counts = contents if isinstance(contents, dict) else {contents: 1}
    return {
        "Cond:pairs": {currency: price},
        "Result:triples": [(object_id, count, 1) for object_id, count in counts.items()],
        "LimitCount": limit,
        "ShopState": state,
        "oldCond:pairs": {GOLD: former} if former else {currency: price},
        "first": 0,
        "firstResult:triples": None,
        "DetailTab": tab,
    }


def priced(prices, tab=0):
    """One good for each item of a dict of item and gold."""
    return [good(price, item, tab) for item, price in prices.items()]


def catalogue(first_id, goods):
    """Numbers the goods in order. Screens know some goods by id, so new ones go at the end.

    In a shop without bundles, each good is described like the object that it sells.
    """
    id_column = "Index:good" if all(len(row["Result:triples"]) == 1 for row in goods) else "Index"
    return [{id_column: first_id + place, **row} for place, row in enumerate(goods)]
