#pragma once

#include <string>

namespace lantern {

class UIListView;

/// Lets the list say, in a line of its own, that it holds nothing: whenever it has no rows, the text stands
/// in its view.
void sayWhenEmpty(UIListView& list, std::string text);

}  // namespace lantern
