/*
 * Carries out one typed command against the sandbox server. The entry point takes the verb from
 * the words and hands the rest to a helper, which takes its own arguments in order. A helper
 * signals trouble by throwing `Failure`. Arguments are read before the login check, so a malformed
 * word is reported even when nobody is logged in.
 */
#include "tools/driver/sandboxCommands.h"

#include <fmt/core.h>

#include <charconv>

#include "sandbox/Sandbox.h"
#include "sandbox/kingdom/Census.h"
#include "tools/driver/Words.h"

namespace lantern::driver {
namespace {

// Turns "0fA1" into the two bytes 0x0f and 0xA1. The size test comes first so that an odd last
// digit throws before anything reads past the end; the pointer test rejects pairs such as "4g",
// where parsing stops after one digit.
std::string bytesOfHex(std::string_view hex) {
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2)) {
        unsigned char byte = 0;
        if (hex.size() < 2 || std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr != hex.data() + 2)
            throw Failure("HEX must be pairs of hexadecimal digits");
        bytes += char(byte);
    }
    return bytes;
}

void requirePlayer(sandbox::Sandbox& server) {
    if (!server.withPlayers([](sandbox::Player&) {})) throw Failure("nobody is logged in");
}

void give(sandbox::Sandbox& server, Words& words) {
    const int objectID = int(words.takeInteger("ID"));
    const Amount count = words.takeInteger("COUNT");
    requirePlayer(server);
    if (!server.give(objectID, count))
        throw Failure(fmt::format("the sandbox cannot give {} of {}", count, objectID));
}

void send(sandbox::Sandbox& server, Words& words) {
    // Braces fix the evaluation order from left to right, so CMD is taken before ACTION.
    const CommandCode code{int(words.takeInteger("CMD")), int(words.takeInteger("ACTION"))};
    const std::string body = words.empty() ? "" : bytesOfHex(words.take("HEX"));
    requirePlayer(server);
    server.send(code, body);
}

void addFault(sandbox::Sandbox& server, Words& words, bool refuses) {
    const std::string request = words.take("CTS_NAME");
    // CODE is taken only for a refusal; muting leaves it unread. Neither needs a player.
    const bool known =
        refuses ? server.refuseNext(request, int(words.takeInteger("CODE"))) : server.muteNext(request);
    if (!known) throw Failure("the sandbox knows no request " + request);
}

/// The kingdom's counts, as the player who is here sees them.
void printKingdom(sandbox::Sandbox& server, std::ostream& out) {
    // Stays empty if the callback never runs, which is how a missing player is noticed below.
    std::string line;
    server.withPlayers([&](sandbox::Player& player) {
        line = sandbox::kingdom::census(player.world(), player.id()).line();
    });
    if (line.empty()) throw Failure("nobody is logged in");
    out << line << '\n';
}

}  // namespace

void commandSandbox(sandbox::Sandbox& server, Words& words, std::ostream& out) {
    const std::string verb = words.take("what the sandbox is to do");
    if (verb == "kingdom") return printKingdom(server, out);
    if (verb == "give") return give(server, words);
    if (verb == "send") return send(server, words);
    if (verb == "refuse" || verb == "mute") return addFault(server, words, verb == "refuse");
    if (verb == "down" || verb == "up") return server.setReachable(verb == "up");
    // Unknown verbs are turned away before the login check, so a misspelt one is named as such.
    if (verb != "drop" && verb != "kick") throw Failure("the sandbox has no command " + verb);

    requirePlayer(server);
    if (verb == "drop")
        server.drop();
    else
        server.kick();
}

}  // namespace lantern::driver
