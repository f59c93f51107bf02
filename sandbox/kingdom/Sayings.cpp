/*
 * Picks a random phrase, weaves the speaker's details into it and returns it unless the speaker or
 * the audience already has it among today's lines. detailsOf gathers the names, fill turns a key
 * into finished text, and say draws keys until a line passes. The memory is one Said entry per id,
 * holding hashes of finished lines, and lords and audiences share that ledger.
 */
#include "sandbox/kingdom/Sayings.h"

#include <fmt/core.h>

#include "sandbox/Player.h"
#include "sandbox/alliance/AllianceState.pb.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/city/City.h"
#include "sandbox/kingdom/Phrasebook.h"
#include "sandbox/kingdom/Sayings.pb.h"
#include "sandbox/player/Profile.h"

namespace lantern::sandbox::kingdom {
namespace {

constexpr std::int64_t OneDay = 24 * 3600;
/// Lines drawn before the lord keeps silent.
constexpr int Tries = 12;

/// The same for the same words in every build, as it is saved.
std::uint64_t hashOf(std::string_view text) {
    // This is 64-bit FNV-1a. Changing it would make the hashes already saved today match nothing,
    // so lines could be repeated.
    std::uint64_t hash = 14'695'981'039'346'656'037ULL;
    for (const char byte : text) {
        // The cast keeps bytes above 127, common in translated text, from being sign-extended
        // where char is signed, which would change the hash.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1'099'511'628'211ULL;
    }
    return hash;
}

/// What the lord or the audience said or heard today; yesterday's is forgotten.
Ledger<Said>::Entry today(World& world, int id) {
    // Days are whole multiples of 86,400 seconds: 172,799 falls in day 1 and 172,800 in day 2.
    const std::int64_t day = world.now() / OneDay;
    auto entry =
        world.ledger<Said>().find(id).value_or(Ledger<Said>::Entry{.id = id, .owner = 0, .place = 0});
    // The clearing happens on this local entry alone; the ledger changes when say puts it back
    // with a new line.
    if (entry.record.day() != day) {
        entry.record.Clear();
        entry.record.set_day(day);
    }
    return entry;
}

bool has(const Said& said, std::uint64_t hash) {
    return std::ranges::find(said.lines(), hash) != said.lines().end();
}

/// The placeholder's value, or none where the line names what the speaker lacks.
bool replace(std::string& text, std::string_view placeholder, const std::string& value) {
    // Doubled braces are fmt's escapes, so "name" gives the marker %{name}.
    const std::string marker = fmt::format("%{{{}}}", placeholder);
    // The search resumes after the inserted value, so a name that contains its own marker is not
    // expanded again and the loop ends.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        // Reached only when the marker occurs, so an empty detail spoils just the lines that
        // mention it.
        if (value.empty()) return false;
        text.replace(at, marker.size(), value);
    }
    return true;
}

// One missing detail empties the whole line, which say takes as a failed draw.
std::string filled(std::string text, const Details& details) {
    const bool whole = replace(text, "name", details.name) && replace(text, "city", details.city) &&
                       replace(text, "alliance", details.alliance) &&
                       replace(text, "fellow", details.fellow) && replace(text, "player", details.player);
    return whole ? text : std::string();
}

}  // namespace

Details detailsOf(World& world, Random& chance, int lordID, std::optional<int> playerID) {
    Player lord(world, lordID);
    Details details{.name = profile::name(lord), .city = city::name(lord)};
    if (const std::optional<int> aid = world.allianceOf(lordID)) {
        details.alliance = alliance::get(world, *aid).record.name();
        std::vector<int> fellows = world.membersOf(*aid);
        // The lord is a member too, and must not be named as its own fellow. If it was alone,
        // nothing is drawn from the chance.
        std::erase(fellows, lordID);
        if (!fellows.empty()) {
            Player fellow(world, chance.pick(fellows));
            details.fellow = profile::name(fellow);
        }
    }
    if (playerID) {
        Player player(world, *playerID);
        details.player = profile::name(player);
    }
    return details;
}

std::string fill(World& world, const std::string& key, Language language, const Details& details) {
    return filled(phrasebook(world).say(key, language), details);
}

std::string say(World& world, Random& chance, std::string_view prefix, Language language, int lordID,
                int audience, const Details& details, std::string* key) {
    const Phrasebook& book = phrasebook(world);
    const int count = book.count(prefix);
    // Leaves before the loop, where the range from 1 to 0 would hold no number to draw.
    if (count == 0) return {};
    auto spoken = today(world, lordID);
    auto heard = today(world, audience);
    for (int tries = 0; tries < Tries; ++tries) {
        const std::string drawn = fmt::format("{}{}", prefix, chance.between(1, count));
        const std::string line = fill(world, drawn, language, details);
        // The finished text is hashed, not the key, so the same phrase with another player's name
        // counts as a new line.
        const std::uint64_t hash = hashOf(line);
        // A failed draw still uses up a try, and the same key may be drawn again, so say can
        // return empty while an unused phrase remains.
        if (line.empty() || has(spoken.record, hash) || has(heard.record, hash)) continue;
        spoken.record.add_lines(hash);
        world.ledger<Said>().put(spoken);
        // When the lord is its own audience, both entries are the same row, which was saved just
        // above.
        if (audience != lordID) {
            heard.record.add_lines(hash);
            world.ledger<Said>().put(heard);
        }
        if (key) *key = drawn;
        return line;
    }
    return {};
}

}  // namespace lantern::sandbox::kingdom
