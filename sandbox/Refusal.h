#pragma once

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

}  // namespace lantern::sandbox
