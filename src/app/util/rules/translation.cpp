/*
 * Sends a text to the translation service and reads the translation out of its JSON answer.
 * `requestTranslation` picks host and language code from the game's language at the call, and its
 * callback passes a good answer's body through `translationOf`.
 */
#include "app/util/rules/translation.h"

#include <nlohmann/json.hpp>

#include "app/models/ModuleMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/gNetAddress.h"
#include "platform/Device.h"
#include "platform/Http.h"

namespace lantern {
namespace {

constexpr double TimeOut = 10;

}  // namespace

// The first sentence alone would cut a long text short.
std::optional<std::string> translationOf(const std::string& body) {
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below turns away.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object() || !answer.contains("sentences")) return std::nullopt;
    const nlohmann::json& sentences = answer["sentences"];
    if (!sentences.is_array()) return std::nullopt;
    // Stays unset until a translated string turns up, so that an empty translation differs from
    // none.
    std::optional<std::string> joined;
    for (const nlohmann::json& sentence : sentences) {
        // An entry of another shape is passed over, without giving up the rest.
        if (!sentence.is_object()) continue;
        const auto trans = sentence.find("trans");
        if (trans != sentence.end() && trans->is_string())
            joined = joined.value_or("") + trans->get<std::string>();
    }
    return joined;
}

Subscription requestTranslation(const std::string& text, std::vector<std::string> headers,
                                std::function<void(std::optional<std::string>)> answered) {
    const TranslationTarget target = getGoogleChatLanguageSubfix(gModuleMgr().services().language);
    HttpRequest request{
        .url = gNetAddress::REQUEST_GOOGLE_TRANSLATE_LINK(target.hostLabel, text, target.languageCode),
        .headers = std::move(headers),
        .timeout = TimeOut};
    return device().http.start(std::move(request),
                               [answered = std::move(answered)](const HttpAnswer& answer) {
                                   // A failed request and an unreadable answer look the same to
                                   // the caller: both give none.
                                   answered(answer.ok() ? translationOf(answer.body) : std::nullopt);
                               });
}

}  // namespace lantern
