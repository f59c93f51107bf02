#pragma once

#include <functional>
#include <string>

#include "app/constant/WholeDefine.h"
#include "app/views/guide/DialogueLayer.h"

namespace lantern {

/// A reminder with a button that leads to its subject: spoken by the advisor, or for a revenge shop by the
/// goblin. The limited challenge's speech bubble keeps quiet meanwhile.
class ToDoDialogue : public DialogueLayer {
public:
    explicit ToDoDialogue(todoCate cate);
    explicit ToDoDialogue(RevengeCate cate);

private:
    /// `closed` runs however the player closes it.
    ToDoDialogue(std::string text, std::function<void()> go, std::function<void()> closed);
};

}  // namespace lantern
