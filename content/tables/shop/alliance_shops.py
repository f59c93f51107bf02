"""Members buy items with loyalty. All but the basic goods must first be stocked from the fund, at the same price."""

from _goods import catalogue, good

LOYALTY, FUND = 362, 364
FIRST_LOYALTY_GOOD, FIRST_FUND_GOOD = 121000, 124000

# The item, its price, its tab in the loyalty shop and its tab in the fund shop.
GOODS = [
    (42007, 7000, 0, None),
    (42008, 7000, 0, None),
    (42009, 7000, 0, None),
    (42010, 7000, 0, None),
    (42011, 15000, 0, None),
    (42003, 20000, 1, 1),
    (41002, 15000, 1, 1),
    (41000, 200000, 1, 1),
    (42000, 200000, 1, 1),
    (102025, 5000, 1, 1),
    (45000, 20000, 1, 1),
    (96000, 60000, 1, 2),
    (96001, 60000, 1, 2),
    (102015, 500000, 2, 3),
    (97008, 100000, 2, 3),
    (102002, 100000, 2, 3),
    (97012, 37500, 2, 3),
    (102003, 100000, 2, 3),
    (102007, 5000, 2, 3),
    (102004, 400000, 2, 3),
    (102001, 50000, 2, 3),
    (102011, 60000, 2, 3),
    (41007, 50000, 2, 3),
    (102000, 150000, 2, 3),
    (102010, 16000, 2, 3),
    (102005, 5000, 2, 3),
    (45002, 42000, 2, 3),
    (45003, 42000, 2, 3),
    (45004, 42000, 2, 3),
    (45005, 42000, 2, 3),
    (45006, 80000, 2, 3),
    (46005, 20000, 3, 4),
    (46200, 50000, 3, 4),
    (46000, 5000, 3, 4),
    (46400, 150000, 3, 4),
    (42013, 400000, 3, 4),
]


def tables():
    for_loyalty = [good(price, item, tab, currency=LOYALTY) for item, price, tab, _ in GOODS]
    for_fund = [
        good(price, stocked, tab, currency=FUND)
        for stocked, (_, price, _, tab) in enumerate(GOODS, FIRST_LOYALTY_GOOD)
        if tab is not None
    ]
    return {
        "L_AllianceShop": catalogue(FIRST_LOYALTY_GOOD, for_loyalty),
        "L_AllianceFundShop": catalogue(FIRST_FUND_GOOD, for_fund),
    }
