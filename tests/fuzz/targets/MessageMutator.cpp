/*
 * Changes protobuf messages through reflection, so it needs no knowledge of their types. mutate
 * walks down from the message, picking a field at random on each level, until it clears one, sets
 * a scalar or can go no deeper. Numbers come partly from the messages given to learn, which must
 * have yielded at least one number before mutate is called.
 */
#include "tests/fuzz/targets/MessageMutator.h"

#include <google/protobuf/text_format.h>

#include <array>
#include <limits>
#include <sstream>

#include "base/Numbers.h"
#include "base/Random.h"

namespace lantern {
namespace {

namespace pb = google::protobuf;

template <class Values>
auto pick(const Values& values, Random& random) {
    // The upper bound is itself a possible result, hence the - 1; the values must not be empty.
    return *std::next(values.begin(), random.between(0, std::ssize(values) - 1));
}

}  // namespace

void MessageMutator::learn(const pb::Message& message) {
    std::istringstream words(message.ShortDebugString());
    // The text form puts a space after the colon, so "x: 100" splits into "x:" and "100", and only
    // the second is a number.
    for (std::string word; words >> word;)
        if (const auto number = parseInteger(word)) known_.insert(*number);
}

std::int64_t MessageMutator::pickNumber(Random& random) const {
    constexpr std::array<std::int64_t, 5> Extremes{INT32_MIN, INT32_MAX, INT64_MIN, INT64_MAX, -1};
    // One time in six an extreme, two in six a small number, and otherwise a learned one.
    switch (random.between(0, 5)) {
        case 0: return pick(Extremes, random);
        case 1:
        case 2: return random.between(0, 12);
        default: return pick(known_, random);
    }
}

void MessageMutator::mutate(pb::Message& message, Random& random, int depth) const {
    constexpr int Deepest = 8;
    const pb::Descriptor* type = message.GetDescriptor();
    // Message types can contain themselves, so the depth needs a limit.
    if (type->field_count() == 0 || depth > Deepest) return;

    const pb::Reflection* access = message.GetReflection();
    const pb::FieldDescriptor* field =
        type->field(static_cast<int>(random.between(0, type->field_count() - 1)));
    if (random.between(0, 9) == 0) return access->ClearField(&message, field);
    if (field->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) return setScalar(message, field, random);
    // MutableMessage creates the inner message if it is unset, so changes also reach parts that
    // the input lacks.
    if (!field->is_repeated()) return mutate(*access->MutableMessage(&message, field), random, depth + 1);

    const int count = access->FieldSize(message, field);
    // The index may be one past the end, which adds an element: with two in the list, 0 and 1
    // change one and 2 appends. An empty list always grows.
    const int index = static_cast<int>(random.between(0, count));
    pb::Message* element = index == count ? access->AddMessage(&message, field)
                                          : access->MutableRepeatedMessage(&message, field, index);
    mutate(*element, random, depth + 1);
}

/// Through the text form, which takes a value of any type and appends to a list.
void MessageMutator::setScalar(pb::Message& message, const pb::FieldDescriptor* field, Random& random) const {
    constexpr std::array Texts{"",      "Rowan", "2030-01-07 09:00:00", "9999-99-99 99:99:99", "%{name}%",
                               "1,2=3", "-1"};
    constexpr std::array Fractions{"0.25", "-1", "0", "1e300", "nan", "inf"};
    const std::int64_t number = pickNumber(random);

    // Narrowed so that the text fits the field: INT64_MAX becomes -1 here, and -1 becomes
    // 4294967295 in the unsigned case below.
    std::string value = std::to_string(static_cast<std::int32_t>(number));
    switch (field->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT64: value = std::to_string(number); break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            value = std::to_string(static_cast<std::uint32_t>(number));
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            value = std::to_string(static_cast<std::uint64_t>(number));
            break;
        case pb::FieldDescriptor::CPPTYPE_BOOL: value = number % 2 == 0 ? "false" : "true"; break;
        case pb::FieldDescriptor::CPPTYPE_STRING: value = '"' + std::string(pick(Texts, random)) + '"'; break;
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
        case pb::FieldDescriptor::CPPTYPE_DOUBLE: value = pick(Fractions, random); break;
        default: break;
    }
    pb::TextFormat::ParseFieldValueFromString(value, field, &message);
}

}  // namespace lantern
