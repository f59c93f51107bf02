#pragma once

#include "app/constant/ErrDefine.h"
#include "base/Numbers.h"

namespace lantern::sandbox {

/// Ends a request with an error code. Whatever the request had changed or pushed is taken back.
struct Refusal {
    int code;
};

[[noreturn]] inline void refuse(int code) {
    throw Refusal{code};
}

inline void require(bool condition, int codeIfNot) {
    if (!condition) refuse(codeIfNot);
}

/// Refuses a sum or product of amounts that would pass their range, where it would otherwise wrap.
inline Amount checkedSum(Amount a, Amount b) {
    const std::optional<Amount> exact = addAmounts(a, b);
    require(exact.has_value(), Err_ToAmount_Error);
    return *exact;
}

inline Amount checkedProduct(Amount a, Amount b) {
    const std::optional<Amount> exact = multiplyAmounts(a, b);
    require(exact.has_value(), Err_ToAmount_Error);
    return *exact;
}

}  // namespace lantern::sandbox
