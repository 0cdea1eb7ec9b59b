"""Checks the classes and values in a save of the late-game profile of tests/support."""

import struct
import sys

import nrbf

INT, FLOAT, STRING, INT_ARRAY, FLOAT_ARRAY, STRING_ARRAY, _, _, TREE, CHUNK = range(10)
COLLECTIONS = "System.Collections.Generic."


def counted_strings(data):
    return [data[1:1 + data[0]].decode()] + counted_strings(data[1 + data[0]:]) if data else []


DECODERS = {
    INT: lambda data: struct.unpack("<i", data)[0],
    FLOAT: lambda data: struct.unpack("<d", data)[0],
    INT_ARRAY: lambda data: [value for (value,) in struct.iter_unpack("<i", data)],
    FLOAT_ARRAY: lambda data: [value for (value,) in struct.iter_unpack("<d", data)],
    STRING_ARRAY: counted_strings,
}


def expect(actual, expected):
    if actual != expected:
        raise AssertionError(f"{actual!r} is not {expected!r}")


def members(instance, class_name, *names):
    """The values of the members, which must be exactly these, in this order."""
    expect(instance.name.split("[")[0], class_name)
    expect(instance.library, None if class_name.startswith(COLLECTIONS) else "Tumblegrove")
    expect(tuple(instance.members), names)
    return instance.members.values()


def read_chunk(instance):
    """A dictionary from (kind, label) to the value or the nested chunk."""
    lists, dictionary = members(instance, "SaveChunk", "saveDataEntries", "chunkEntries")
    chunk = {}
    if lists is not None:
        expect(len(lists), 10)
    for kind, entries in enumerate(lists or []):
        items, size, _ = members(entries, COLLECTIONS + "List`1", "_items", "_size", "_version")
        expect(items[size:], [None] * (len(items) - size))
        for entry in items[:size]:
            label, data_type, data = members(entry, "SavingBackend.SaveData", "label", "dataType",
                                             "data")
            expect((data_type, (kind, label) in chunk), (0, False))
            chunk[kind, label] = DECODERS.get(kind, bytes.decode)(data)
    *_, pairs = members(dictionary, COLLECTIONS + "Dictionary`2", "Version", "Comparer",
                        "HashSize", "KeyValuePairs")
    for pair in pairs:
        label, nested = members(pair, COLLECTIONS + "KeyValuePair`2", "key", "value")
        chunk[CHUNK, label] = read_chunk(nested)
    return chunk


def check_profile(profile):
    expect([label for kind, label in profile if kind == CHUNK],
           """challengeProfile fruitStats tutorialCompletionProfile persistantDistanceProfile
           mountUnlockProfile limitedTimeOfferProfile dogBonusProfile ratingProfile
           achievementCompletionProfile previousLeaderboardEntry gameSettings""".split()
           + [f"tree_{slot}" for slot in range(profile[INT, "treeSlotsLength"])])
    for path, kind, expected in [
        ("saveVersion", STRING, "00005"),
        ("lastSaveDate", STRING, "1/31/2030 12:00:00 PM"),
        ("latestSaveDate", STRING, "1/31/2030 12:00:00 PM"),
        ("money", FLOAT, 1e12),
        ("scrap", INT, 4321),
        ("premium", INT, 50),
        ("inGameRewardCycleProgress", FLOAT, 612.5),
        ("hasPurchasedIAP", INT, 1),
        ("grantedTransactions", STRING_ARRAY, ["local-1"]),
        ("challengeProfile/Festive_level", INT, 9),
        ("challengeProfile/Festive_challenge_1", FLOAT, 0.30000001192092896),
        ("challengeProfile/Festive_rewardCollected_2", INT, 1),
        ("dogBonusProfile/bonusActive", INT, 1),
        ("limitedTimeOfferProfile/claimedOffers", STRING_ARRAY, []),
        ("limitedTimeOfferProfile/offerTimes", CHUNK, {}),
        ("gameSettings/swipeSensativity", INT, 1),
        ("tree_0/definition", TREE, "Ultimate Tree"),
        ("tree_0/capacityLevel", INT, 1),
    ]:
        section, _, label = path.rpartition("/")
        expect((profile[CHUNK, section] if section else profile)[kind, label], expected)
    expect("Apple" in profile[CHUNK, "fruitStats"][STRING_ARRAY, "Apple_discoveredFruit"], True)


def check_strictness(stream):
    """A reader that takes anything would prove nothing."""
    for damaged in (stream[:-1], stream + b"\0", stream.replace(b"SaveData[]", b"SaveDatA[]"),
                    stream[:1] + struct.pack("<i", 1 << 30) + stream[5:]):
        try:
            nrbf.read(damaged)
        except nrbf.FormatError:
            continue
        raise AssertionError("a damaged stream was accepted")


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as file:
        saved = file.read()
    check_profile(read_chunk(nrbf.read(saved)))
    check_strictness(saved)
