#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The head of one rank in the member list; its button shows what the rank may do.
class AlliacneMemberTitleCell : public LayoutView {
public:
    AlliacneMemberTitleCell();

    void setPost(int post);

private:
    int post_ = 0;
};

}  // namespace lantern
