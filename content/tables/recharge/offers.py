"""The gold that is sold for money: the sandbox's offers, and the static list of offers that ships with the game."""

from collections import namedtuple
from datetime import date, timedelta

GOLD = 342
STANDING = 200

Tier = namedtuple("Tier", "dollars yuan gold scales code")
TIERS = [
    Tier(4.99, 30, 1200, 0, 5),
    Tier(9.99, 68, 2400, 120, 10),
    Tier(19.99, 128, 4800, 170, 20),
    Tier(49.99, 328, 12000, 220, 50),
    Tier(99.99, 648, 24000, 270, 60),
]

# What comes with the gold of the smallest pack. A larger pack has as much more of it as it has gold.
SUPPLIES = {46200: 1, 90100: 1, 91100: 1, 92100: 1, 93100: 1, 97010: 1, 99500: 1}
EVENT_SUPPLIES = {
    201: {99501: 2, 41004: 2, 97012: 1, 46400: 3},
    202: {46401: 2, 46400: 3, 91200: 2, 92200: 2},
    203: {45000: 2, 42003: 2, 42000: 1, 47400: 2},
    204: {97009: 2, 97008: 3, 102000: 1},
    205: {97001: 2, 96500: 3, 94200: 1},
    206: {90200: 4, 91200: 2, 92200: 2, 93200: 2},
}
EVENT_TIERS = (TIERS[0], TIERS[2])
EVENT_SCALES = 300
EVENT_LIMIT = 3
# An event lasts a week; its small pack is sold only in the first five days of it, its larger one all week.
EVENT_DAYS = {TIERS[0]: 5, TIERS[2]: 7}

FIRST_PAY = {41004: 3, 102004: 1, 46400: 5, 97008: 2, 96500: 2, 96501: 2}

# The id of an offer says how a phone pays it: on the web page, through one channel, or by the store's billing.
OTHER_ROADS = [
    ({123122: 1, 123123: 3, 123124: 4}, {46200: 3, 46005: 4}),
    ({123125: 0, 123126: 2}, {99500: 3, 97010: 2}),
    ({123127: 1, 123128: 2, 123129: 4}, {96001: 3, 96000: 3}),
]

Offer = namedtuple("Offer", "id tier supplies event", defaults=[STANDING])


def extras(offer):
    return {item: count * offer.tier.gold // TIERS[0].gold for item, count in offer.supplies.items()}


def scales(offer):
    return offer.tier.scales if offer.event == STANDING else EVENT_SCALES


def store_offers():
    standing = [(tier, SUPPLIES) for tier in reversed(TIERS)]
    timed = [(tier, supplies, event) for event, supplies in EVENT_SUPPLIES.items() for tier in EVENT_TIERS]
    return [Offer(offer_id, *terms) for offer_id, terms in enumerate(standing + timed, 123001)]


def other_offers():
    return [
        Offer(offer_id, TIERS[tier], supplies) for tiers, supplies in OTHER_ROADS for offer_id, tier in tiers.items()
    ]


def sandbox_row(offer):
    return {
        "Id": offer.id,
        "productID": f"vum.arab.usd{offer.tier.dollars}",
        "Dollars": offer.tier.dollars,
        "Gold": offer.tier.gold,
        "Other:pairs": extras(offer),
        "Scales": scales(offer),
        "Exp": offer.tier.yuan,
        "ActivityID:id": offer.event,
        "Limit": 0 if offer.event == STANDING else EVENT_LIMIT,
        "Days": 0 if offer.event == STANDING else EVENT_DAYS[offer.tier],
        "FirstPay": 0,
    }


def static_row(offer):
    timed = offer.event != STANDING
    begin = date(2015, 2, 11) + timedelta(days=2 * (offer.event - 201))
    return {
        "Id": offer.id,
        "Rtype": int(timed),
        "Scales": scales(offer),
        "ROriginalAmount": offer.tier.yuan,
        "RToAmount:pairs": {GOLD: offer.tier.gold},
        "ROther:pairs": extras(offer),
        "FirstRate": 1,
        "RechargeCount": 1,
        "ExtraBonus": None,
        "ExtraDays": None,
        "Fixed": int(not timed),
        "BeginTime": f"{begin} 00:00:00" if timed else None,
        "EndTime": f"{begin + timedelta(days=1)} 23:59:59" if timed else None,
        "ActivityID:id": offer.event,
        "productID": f"com.marvok.qon.{offer.tier.code}",
    }


def tables():
    first_pay = sandbox_row(Offer(123100, TIERS[0], FIRST_PAY)) | {"Scales": 400, "Limit": 1, "FirstPay": 1}
    return {
        "L_RechargeOffer": [*map(sandbox_row, store_offers() + other_offers()), first_pay],
        "L_RechargeInfo": [*map(static_row, store_offers())],
    }
