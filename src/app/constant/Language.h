#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace lantern {

/// The languages that the game speaks. One is chosen at start and holds for the whole run.
enum class Language {
    Chinese = 0,
    English = 1,
    Arabic = 2,
    German = 3,
    French = 4,
    Russian = 5,
    Turkish = 6,
    Vietnamese = 7,
    Thai = 8,
};

/// The language numbers of phones, which messages use as well.
enum class LanguageType {
    ENGLISH = 0,
    CHINESE = 1,
    FRENCH = 2,
    ITALIAN = 3,
    GERMAN = 4,
    SPANISH = 5,
    DUTCH = 6,
    RUSSIAN = 7,
    KOREAN = 8,
    JAPANESE = 9,
    HUNGARIAN = 10,
    PORTUGUESE = 11,
    ARABIC = 12,
    NORWEGIAN = 13,
    POLISH = 14,
    TURKEY = 15,
    VIETNAM = 16,
    THAILAND = 17,
};

/// The languages that an alliance can choose from.
inline constexpr std::array languageType{LanguageType::ENGLISH, LanguageType::CHINESE,
                                         LanguageType::ARABIC,  LanguageType::TURKEY,
                                         LanguageType::VIETNAM, LanguageType::THAILAND};

/// The names that one language goes by.
struct LanguageInfo {
    Language language;
    std::string_view code;    ///< On the command line and in the content's sources.
    std::string_view locale;  ///< In the translation catalogue.
    std::string_view table;   ///< Its language table.
    std::string_view suffix;  ///< Of its translated tables and pictures.
    LanguageType device;
    std::string_view groupMark;  ///< Between each three figures of a number's whole part.
    char decimalMark;            ///< Before a number's decimals.
    std::string_view tag;        ///< Its language tag, which names its plural rules.
};

/// A space that keeps the figures on either side on one line.
inline constexpr std::string_view noBreakSpace = "\xc2\xa0";

/// In the order of `Language`.
inline constexpr std::array<LanguageInfo, 9> languages{{
    {Language::Chinese, "zh", "zh_cn", "local_zh_cn", "", LanguageType::CHINESE, ",", '.', "zh"},
    {Language::English, "en", "en_us", "local_en_us", "_EN", LanguageType::ENGLISH, ",", '.', "en"},
    {Language::Arabic, "ar", "arab", "local_arab", "_AR", LanguageType::ARABIC, ",", '.', "ar"},
    {Language::German, "de", "en_de", "local_de", "_DE", LanguageType::GERMAN, ".", ',', "de"},
    {Language::French, "fr", "en_FR", "local_fr", "_FR", LanguageType::FRENCH, noBreakSpace, ',', "fr"},
    {Language::Russian, "ru", "en_RU", "local_ru", "_RU", LanguageType::RUSSIAN, noBreakSpace, ',', "ru"},
    {Language::Turkish, "tr", "tr", "local_tr", "_TR", LanguageType::TURKEY, ".", ',', "tr"},
    {Language::Vietnamese, "vn", "vn", "local_vn", "_VN", LanguageType::VIETNAM, ".", ',', "vi"},
    {Language::Thai, "th", "th", "local_th", "_TH", LanguageType::THAILAND, ",", '.', "th"},
}};

inline constexpr Language defaultLanguage = Language::Chinese;

constexpr const LanguageInfo& languageInfo(Language language) {
    return languages[static_cast<std::size_t>(language)];
}

/// What is appended to the name of a translated table or picture.
constexpr std::string_view getMultiLanguagePostfix(Language language) {
    return languageInfo(language).suffix;
}

/// Its lines begin at the right, and a row that is read in order starts there.
constexpr bool readsRightToLeft(Language language) {
    return language == Language::Arabic;
}

constexpr std::optional<Language> languageOfCode(std::string_view code) {
    for (const LanguageInfo& info : languages)
        if (info.code == code) return info.language;
    return std::nullopt;
}

/// English for a phone whose language the game does not speak.
constexpr Language languageOfDevice(LanguageType device) {
    for (const LanguageInfo& info : languages)
        if (info.device == device) return info.language;
    return Language::English;
}

}  // namespace lantern
