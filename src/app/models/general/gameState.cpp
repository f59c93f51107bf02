/*
 * Stores a text map as JSON behind a signature line and reads it back only if the signature still
 * matches.
 */
#include "app/models/general/gameState.h"

#include "app/models/ModuleMgr.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "protocol/Cipher.h"

namespace lantern {
namespace {

Path stateFile() {
    return runtime().files.home() / "localdata.sav";
}

std::string withSignature(const std::string& json) {
    return md5(json + runtime().deployment.get("saved_state_phrase")) + '\n' + json;
}

}  // namespace

TextMap getGameState() {
    const auto text = readFile(stateFile());
    if (!text) return {};

    // Without a line break, find returns npos and adding 1 wraps to 0, so the whole text is taken
    // as JSON and then fails the comparison.
    const std::string json = text->substr(text->find('\n') + 1);
    // The signature is rebuilt and the entire file compared before anything is parsed.
    const auto state = *text == withSignature(json) ? parseTextMap(json) : std::nullopt;
    if (!state) logWarning("{} is damaged and is not used", stateFile().string());
    return state.value_or(TextMap{});
}

void saveGameState(const TextMap& state) {
    // A failed write is only logged; the caller does not learn of it.
    if (!writeFile(stateFile(), withSignature(toJson(state))))
        logWarning("{} cannot be written", stateFile().string());
}

}  // namespace lantern
