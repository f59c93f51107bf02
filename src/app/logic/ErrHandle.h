#pragma once

#include <optional>
#include <string>

#include "app/models/Presenter.h"

namespace lantern::ViewEventEnum {

/// What the player asked for will not happen.
struct event_request_refused {};

}  // namespace lantern::ViewEventEnum

/// Turns a failed result code into a tip, and opens the plain tip and question windows.
namespace lantern::ErrHandle {

/// The code's own text, or its number when it has none.
std::string textOf(int code);
/// Shows `text`, or else the code's own. Two codes that the player cannot act on show nothing.
void Handle(int code, std::optional<std::string> text = std::nullopt);
void PopupTip(Tip tip);
/// The code's own text as a plain tip, under the default title.
void PopupCodeText(int code);
void SureTip(Question question);
/// Says that gold is short and offers the recharge screen.
void PopGoToRecharge();

}  // namespace lantern::ErrHandle
