/*
 * Reads the share service's JSON answers into typed values. Small helpers turn malformed text,
 * missing fields and values of the wrong kind into null or nullopt, so one bad field does not cost
 * the others. The public readers build on them and differ in what they insist on: a success
 * result, a JSON object, or a readable status.
 */
#include "app/command/share/ShareAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/split.h"

namespace lantern::ShareAnswers {
namespace {

using nlohmann::json;

// Malformed text gives a discarded value and no exception. That value is no object, so later
// lookups find nothing in it.
json parse(std::string_view body) {
    return json::parse(body, nullptr, /*allow_exceptions=*/false);
}

/// Null when it is absent, or `object` is no object.
const json& member(const json& object, const char* name) {
    // Static, because the function returns a reference that has to outlive the call.
    static const json absent;
    const auto found = object.find(name);
    return found == object.end() ? absent : *found;
}

// Accepts a number either quoted or bare, so both forms take the same path afterwards. Booleans,
// null, arrays and objects give nullopt.
std::optional<std::string> textOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return numberText(value.get<double>());
    return std::nullopt;
}

std::optional<int> intOf(std::string_view text) {
    const std::optional<std::int64_t> number = parseInteger(text);
    // A value outside the range of int is refused and not wrapped: with a 32-bit int, 3000000000
    // gives nullopt.
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<int> numberOf(const json& value) {
    return intOf(textOf(value).value_or(""));
}

// Adds nothing unless both halves parse, so no half-read reward appears. The id has to fit an int;
// the count may use the full range of Amount.
void addPair(RewardPairs& pairs, std::string_view id, std::string_view count) {
    const std::optional<int> key = intOf(id);
    const std::optional<Amount> value = parseInteger(count);
    if (key && value) pairs.push_back({*key, *value});
}

/// From ["342,500", "102001,1"].
RewardPairs readPairList(const json& list) {
    RewardPairs pairs;
    if (!list.is_array()) return pairs;
    for (const json& element : list) {
        // The text needs a name of its own because the views from split point into it.
        const std::string text = textOf(element).value_or("");
        const std::vector<std::string_view> numbers = split(text, ',');
        // Takes the first two numbers and ignores further ones; an element with fewer is skipped.
        if (numbers.size() >= 2) addPair(pairs, numbers[0], numbers[1]);
    }
    return pairs;
}

/// From "342,500,102001,1".
RewardPairs readFlatPairs(std::string_view text) {
    const std::vector<std::string_view> numbers = split(text, ',');
    RewardPairs pairs;
    // A last number without a partner is dropped: "342,500,102001" gives just the pair 342 and
    // 500. Adding to the index, not subtracting from the size, keeps the unsigned arithmetic from
    // wrapping.
    for (std::size_t at = 0; at + 1 < numbers.size(); at += 2)
        addPair(pairs, numbers[at], numbers[at + 1]);
    return pairs;
}

InviteTier readTier(const json& tier) {
    // The service spells it either way.
    const json& reword = member(tier, "reword");
    return {.num = numberOf(member(tier, "num")).value_or(0),
            .name = textOf(member(tier, "name")).value_or(""),
            .status = InviteTier::Status{numberOf(member(tier, "status")).value_or(0)},
            .reward = readPairList(reword.is_null() ? member(tier, "reward") : reword)};
}

std::optional<std::vector<InviteTier>> readTiers(const json& list) {
    // Nullopt says that the answer had no list, which differs from a list without tiers. An object
    // passes too, and its values are then read as the tiers.
    if (!list.is_structured()) return std::nullopt;
    std::vector<InviteTier> tiers;
    for (const json& tier : list)
        if (tier.is_object()) tiers.push_back(readTier(tier));
    // Sorts by rising num; the stable sort keeps tiers with equal num in the order of the answer.
    std::ranges::stable_sort(tiers, {}, &InviteTier::num);
    return tiers;
}

}  // namespace

std::optional<ShareData> readShareData(std::string_view body) {
    const json answer = parse(body);
    // An absent result never equals the text, so a malformed body ends here as well.
    if (textOf(member(answer, "result")) != "success") return std::nullopt;
    // True for status 1 alone; a missing status compares unequal and gives false.
    return ShareData{.isFillOutCode = numberOf(member(answer, "status")) == 1,
                     .code = textOf(member(answer, "code")),
                     .inviteCount = numberOf(member(answer, "invitecount")),
                     .codeRewards = readPairList(member(answer, "InviteLevel")),
                     .tiers = readTiers(member(answer, "list"))};
}

std::optional<Binding> readBinding(std::string_view body) {
    const json answer = parse(body);
    // Only a JSON object is needed here, with no check of a result field. Without a readable
    // status, the binding keeps its initial one.
    if (!answer.is_object()) return std::nullopt;
    Binding binding{.rewards = readFlatPairs(textOf(member(answer, "reward")).value_or(""))};
    if (const std::optional<int> status = numberOf(member(answer, "status")))
        binding.status = BindingStatus{*status};
    return binding;
}

std::optional<int> readStatus(std::string_view body) {
    // The parsed temporary lives until the end of this full expression, so the reference into it
    // stays valid while numberOf reads it.
    return numberOf(member(parse(body), "status"));
}

}  // namespace lantern::ShareAnswers
