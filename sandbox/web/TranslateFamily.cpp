#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "base/Log.h"
#include "sandbox/Sandbox.h"

namespace lantern::sandbox {
namespace {

/// The language files of the game, by the codes that a translation request names its target with.
const std::map<std::string, std::string, std::less<>> LanguageFiles{
    {"zh-CN", "local_zh_cn"}, {"en", "local_en_us"}, {"ar", "local_arab"},
    {"tr", "local_tr"},       {"vn", "local_vn"},    {"th", "local_th"},
    {"de", "local_de"},       {"fr", "local_fr"},    {"ru", "local_ru"},
};

/// Stands in for the outside translation service. It knows the game's own words in every language, which is
/// all that the kingdom's lords write, and finds no translation for anything else.
class Phrasebook {
public:
    explicit Phrasebook(const Files& files) {
        for (const auto& [code, file] : LanguageFiles) {
            const std::optional<std::string> text = files.read("language/" + file + ".json");
            const nlohmann::json table = nlohmann::json::parse(text.value_or(""), nullptr, false);
            if (!table.is_object()) {
                logWarning("sandbox: the language file {} cannot be read for translations", file);
                continue;
            }
            for (const auto& [key, words] : table.items()) {
                if (!words.is_string()) continue;
                keys_.try_emplace(words.get<std::string>(), key);
                texts_[code][key] = words.get<std::string>();
            }
        }
    }

    std::optional<std::string> translate(const std::string& text, std::string_view target) const {
        const auto key = keys_.find(text);
        const auto language = texts_.find(target);
        if (key == keys_.end() || language == texts_.end()) return std::nullopt;
        const auto words = language->second.find(key->second);
        return words == language->second.end() ? std::nullopt : std::optional(words->second);
    }

private:
    std::map<std::string, std::string> keys_;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> texts_;
};

constexpr int BadRequest = 400;

/// The service's answer: the text in the target language, or as it came and marked as not translated.
WebAnswer answer(const Phrasebook& phrasebook, const WebRequest& request) {
    const std::string text = request.field("text");
    if (text.empty()) return {.status = BadRequest};
    const std::optional<std::string> translation = phrasebook.translate(text, request.field("tl"));
    const nlohmann::json sentence{{"trans", translation.value_or(text)}, {"orig", text}};
    const nlohmann::json body{{"sentences", nlohmann::json::array({sentence})},
                              {"translated", translation.has_value()}};
    return {.body = body.dump()};
}

}  // namespace

void addTranslateFamily(Sandbox& sandbox) {
    sandbox.serve("/translate_a/t",
                  [&sandbox, phrasebook = std::shared_ptr<Phrasebook>()](const WebRequest& request) mutable {
                      if (!phrasebook) phrasebook = std::make_shared<Phrasebook>(sandbox.world().files());
                      return answer(*phrasebook, request);
                  });
}

}  // namespace lantern::sandbox
