"""Every design of equipment, in its four colours, with the recipe that makes it."""

from collections import Counter

SILVER, GOLD, HERO_LV = 341, 342, 351
WEAPON, HELMET, ARMOUR, BOOTS, ACCESSORY, DRAGON = range(6)
ATTACK, PRODUCTION, DEFENCE = range(3)
FIRST_MATERIAL = 70000

# White id, hero level, the heroes it is made for, what it adds when white, and the kind of each material unit.
# No two recipes may take the same units: the smithy tells the recipe from what is laid on the anvil.
DESIGNS = {
    WEAPON: [
        (1000000, 1, ATTACK, {420: 0.011, 404: 0.0055}, [0, 1, 8]),  # Recruit Sword
        (1000003, 1, PRODUCTION, {417: 0.06, 425: 0.06}, [1, 5, 8]),  # Harvest Sickle
        (1000004, 5, ATTACK, {420: 0.015, 410: 0.015}, [1, 5, 13]),  # Bone Mace
        (1000005, 6, DEFENCE, {414: 0.01, 402: 0.01}, [1, 1, 8, 10]),  # Fang Spear
        (1000008, 8, ATTACK, {411: 0.009, 410: 0.009, 405: 0.009}, [0, 0, 1, 7]),  # Siege Hammer
        (1000016, 15, DEFENCE, {414: 0.013, 403: 0.013}, [1, 3, 7, 0]),  # Wall Crossbow
        (1000017, 15, PRODUCTION, {419: 0.09, 416: 0.09}, [1, 1, 8, 13]),  # Forester Axe
        (1000018, 15, ATTACK, {403: 0.025, 421: 0.02}, [0, 3, 3, 1]),  # War Bow
        (1000019, 16, ATTACK, {404: 0.027, 420: 0.03}, [8, 13, 10]),  # Raider Sabre
        (1000036, 30, ATTACK, {432: 0.035, 402: 0.03}, [0, 8, 8, 1]),  # Champion Blade
        (1000037, 30, DEFENCE, {432: 0.03, 414: 0.05}, [0, 0, 8, 20]),  # Star Halberd
        (1000038, 30, PRODUCTION, {425: 0.14, 418: 0.14}, [1, 5, 8, 10]),  # Steward Sceptre
    ],
    HELMET: [
        (1100000, 2, ATTACK, {406: 0.01, 407: 0.01}, [0, 6, 7]),  # Iron Cap
        (1100001, 2, PRODUCTION, {417: 0.04, 419: 0.04}, [2, 3, 11]),  # Straw Hat
        (1100002, 3, DEFENCE, {424: 0.015, 413: 0.01}, [0, 2, 7]),  # Watchman Helm
        (1100003, 14, ATTACK, {411: 0.018, 404: 0.015}, [0, 0, 11, 7]),  # Crested Helm
        (1100004, 16, PRODUCTION, {418: 0.09, 416: 0.07}, [0, 12, 5, 6]),  # Miner Helm
        (1100005, 17, DEFENCE, {424: 0.04, 412: 0.03}, [9, 4, 11, 22]),  # Scholar Hood
        (1100006, 32, ATTACK, {432: 0.025, 411: 0.03}, [20, 16, 24, 0]),  # Warlord Helm
        (1100007, 33, PRODUCTION, {417: 0.14, 419: 0.14}, [21, 23, 22, 19]),  # Laurel Crown
        (1100008, 34, DEFENCE, {424: 0.07, 411: 0.03}, [21, 20, 18, 15]),  # Rampart Crown
    ],
    ARMOUR: [
        (1200000, 3, ATTACK, {410: 0.012, 406: 0.008}, [6, 6, 3]),  # Leather Armour
        (1200001, 4, PRODUCTION, {431: 0.015, 416: 0.04}, [2, 2, 4]),  # Linen Robe
        (1200002, 4, DEFENCE, {415: 0.015, 413: 0.01}, [6, 2, 7]),  # Mason Vest
        (1200003, 18, ATTACK, {411: 0.022, 410: 0.02}, [14, 14, 6, 7]),  # Chain Mail
        (1200004, 19, PRODUCTION, {425: 0.1, 431: 0.025}, [9, 4, 6, 18]),  # Merchant Coat
        (1200005, 20, DEFENCE, {415: 0.04, 411: 0.02}, [15, 15, 3, 14]),  # Shell Lamellar
        (1200006, 36, ATTACK, {411: 0.04, 410: 0.04}, [20, 20, 14, 21]),  # Champion Plate
        (1200007, 37, PRODUCTION, {431: 0.05, 419: 0.15}, [17, 22, 22, 9]),  # Moss Cloak
        (1200008, 38, DEFENCE, {415: 0.08, 410: 0.04}, [26, 15, 14, 25]),  # Bastion Mail
    ],
    BOOTS: [
        (1300000, 2, ATTACK, {421: 0.015, 422: 0.01}, [6, 3, 7]),  # Marching Boots
        (1300001, 3, PRODUCTION, {417: 0.03, 418: 0.04}, [3, 3, 2]),  # Field Sandals
        (1300002, 5, DEFENCE, {401: 0.015, 406: 0.008}, [6, 4, 7]),  # Drill Boots
        (1300003, 12, ATTACK, {421: 0.035, 408: 0.02}, [6, 6, 12, 10]),  # Rider Boots
        (1300004, 13, PRODUCTION, {419: 0.08, 418: 0.07}, [6, 4, 4, 12]),  # Trapper Boots
        (1300005, 21, DEFENCE, {401: 0.04, 413: 0.03}, [0, 14, 7, 6]),  # Steel Greaves
        (1300006, 28, ATTACK, {421: 0.07, 422: 0.06}, [24, 11, 11, 25]),  # Griffin Treads
        (1300007, 29, PRODUCTION, {416: 0.13, 418: 0.13}, [25, 6, 17, 5]),  # Prospector Boots
        (1300008, 31, DEFENCE, {401: 0.07, 411: 0.03}, [20, 14, 15, 7]),  # Sentinel Sabatons
    ],
    ACCESSORY: [
        (1400000, 1, ATTACK, {402: 0.008, 403: 0.008}, [10, 10, 3]),  # Fang Necklace
        (1400001, 5, PRODUCTION, {425: 0.04, 419: 0.03}, [18, 3, 12]),  # Amber Pendant
        (1400002, 7, DEFENCE, {412: 0.025, 414: 0.01}, [6, 7, 13]),  # Trapper Bracer
        (1400003, 22, ATTACK, {426: 0.02, 405: 0.025}, [16, 16, 12, 3]),  # War Horn
        (1400004, 23, PRODUCTION, {425: 0.08, 417: 0.08}, [19, 19, 9, 21]),  # Pearl Necklace
        (1400005, 25, DEFENCE, {415: 0.03, 424: 0.03}, [21, 25, 14, 18]),  # Gatekeeper Key
        (1400006, 40, ATTACK, {432: 0.04, 426: 0.03}, [27, 21, 24, 25]),  # Ember Ring
        (1400007, 41, PRODUCTION, {417: 0.12, 419: 0.12, 416: 0.12}, [22, 22, 23, 18]),  # Lantern of Moss
        (1400008, 42, DEFENCE, {401: 0.05, 415: 0.05, 424: 0.05}, [21, 19, 17, 16]),  # Warden Signet
    ],
    DRAGON: [
        (1000050, 45, ATTACK, {432: 0.07, 426: 0.04, 421: 0.05}, [26, 27, 20, 20]),  # Dragonfire Sword
        (1000051, 45, PRODUCTION, {417: 0.22, 425: 0.22, 431: 0.06}, [26, 27, 21, 23]),  # Dragon Orb
        (1000052, 45, DEFENCE, {432: 0.06, 414: 0.09, 411: 0.05}, [26, 26, 27, 24]),  # Wyrm Trident
    ],
}

# Colour code, what it adds to the white id, and its strength beside the white.
COLOURS = [(210, 0, 1), (211, 10000, 1.5), (212, 20000, 2.2), (213, 30000, 3.2)]

# Weapons that are rated below the hero level they ask for.
CARD_LEVELS = {1000004: 1}


def cards(white, level, heroes, adds, _materials):
    for _, offset, strength in COLOURS:
        yield {
            "EquipmentID:id": white + offset,
            "Lv": CARD_LEVELS.get(white, level),
            "Limit:pairs": {HERO_LV: level},
            "Property:pairs": {raised: round(rate * strength, 4) for raised, rate in adds.items()},
            "HeroCate": heroes,
        }


def recipe(category, white, level, _heroes, _adds, materials):
    priced_level = max(level, 5)
    units = Counter(FIRST_MATERIAL + kind for kind in materials)
    return {
        "Index:id": white,
        "Cond:pairs": {HERO_LV: level, SILVER: priced_level * 3125 // 100 * 100, **units},
        "NeedTime": 60 if level == 1 else 1200 * level,
        "Reward": None,
        "MergeResult": {colour: white + offset for colour, offset, _ in COLOURS},
        "InstantCraft:pairs": {GOLD: 50 * priced_level},
        "Type": category,
    }


def tables():
    return {
        "L_EquipmentInfo": [card for designs in DESIGNS.values() for design in designs for card in cards(*design)],
        "L_MergeEquip": [recipe(category, *design) for category, designs in DESIGNS.items() for design in designs],
    }
