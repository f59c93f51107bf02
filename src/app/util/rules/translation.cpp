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

std::optional<std::string> firstSentence(const std::string& body) {
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object() || !answer.contains("sentences")) return std::nullopt;
    const nlohmann::json& sentences = answer["sentences"];
    if (!sentences.is_array() || sentences.empty() || !sentences[0].is_object()) return std::nullopt;
    const auto trans = sentences[0].find("trans");
    if (trans == sentences[0].end() || !trans->is_string()) return std::nullopt;
    return trans->get<std::string>();
}

}  // namespace

Subscription requestTranslation(const std::string& text, std::vector<std::string> headers,
                                std::function<void(std::optional<std::string>)> answered) {
    const TranslationTarget target = getGoogleChatLanguageSubfix(gModuleMgr().services().language);
    HttpRequest request{
        .url = gNetAddress::REQUEST_GOOGLE_TRANSLATE_LINK(target.hostLabel, text, target.languageCode),
        .headers = std::move(headers),
        .timeout = TimeOut};
    return device().http.start(std::move(request),
                               [answered = std::move(answered)](const HttpAnswer& answer) {
                                   if (answer.ok()) answered(firstSentence(answer.body));
                               });
}

}  // namespace lantern
