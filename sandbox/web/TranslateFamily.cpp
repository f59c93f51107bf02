#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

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
                // The lords weave names into their lines.
                if (key.starts_with("lord_") && words.get<std::string>().find("%{") != std::string::npos)
                    patterns_.emplace_back(key, Pattern(words.get<std::string>()));
            }
        }
    }

    std::optional<std::string> translate(const std::string& text, std::string_view target) const {
        const auto language = texts_.find(target);
        if (language == texts_.end()) return std::nullopt;
        const auto wordsOf = [&](const std::string& key) -> std::optional<std::string> {
            const auto words = language->second.find(key);
            return words == language->second.end() ? std::nullopt : std::optional(words->second);
        };
        if (const auto key = keys_.find(text); key != keys_.end()) return wordsOf(key->second);
        for (const auto& [key, pattern] : patterns_) {
            const auto values = pattern.match(text);
            const auto words = values ? wordsOf(key) : std::nullopt;
            if (words) return Pattern::filled(*words, *values);
        }
        return std::nullopt;
    }

private:
    /// A line of the game's words with names in it, such as the lords' "%{player}, well met.": the names
    /// are found in a text and kept as they are in the translation.
    class Pattern {
    public:
        using Values = std::map<std::string, std::string, std::less<>>;

        explicit Pattern(std::string_view words) {
            std::size_t from = 0;
            for (auto at = words.find("%{"); at != std::string_view::npos; at = words.find("%{", from)) {
                const auto end = words.find('}', at);
                if (end == std::string_view::npos) break;
                literals_.emplace_back(words.substr(from, at - from));
                names_.emplace_back(words.substr(at + 2, end - at - 2));
                from = end + 1;
            }
            literals_.emplace_back(words.substr(from));
        }

        /// Each name's value, or none if the text is not this line; each value but the last is as short as
        /// it can be.
        std::optional<Values> match(std::string_view text) const {
            if (!text.starts_with(literals_.front())) return std::nullopt;
            if (text.size() < literals_.front().size() + literals_.back().size()) return std::nullopt;
            if (!text.ends_with(literals_.back())) return std::nullopt;
            Values values;
            std::size_t from = literals_.front().size();
            const std::size_t last = text.size() - literals_.back().size();
            for (std::size_t name = 0; name < names_.size(); ++name) {
                const bool final = name + 1 == names_.size();
                const std::size_t end = final ? last : text.find(literals_[name + 1], from + 1);
                if (end == std::string_view::npos || end > last || end <= from) return std::nullopt;
                values[names_[name]] = std::string(text.substr(from, end - from));
                from = end + (final ? 0 : literals_[name + 1].size());
            }
            return values;
        }

        static std::string filled(std::string words, const Values& values) {
            for (const auto& [name, value] : values) {
                const std::string marker = "%{" + name + "}";
                for (auto at = words.find(marker); at != std::string::npos;
                     at = words.find(marker, at + value.size()))
                    words.replace(at, marker.size(), value);
            }
            return words;
        }

    private:
        std::vector<std::string> literals_;
        std::vector<std::string> names_;
    };

    std::map<std::string, std::string> keys_;
    std::vector<std::pair<std::string, Pattern>> patterns_;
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
