#pragma once

#include <string_view>

#include "app/constant/WholeDefine.h"

namespace lantern {

/// The picture at the head of a mail's row, by what the mail is about. Every kind has one; a kind that this
/// game does not know reads as a notice.
std::string_view mailIcon(MessageType type);

}  // namespace lantern
