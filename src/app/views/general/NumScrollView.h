#pragma once

#include "base/Numbers.h"
#include "engine/ClipNode.h"

namespace lantern {

/// A number as a row of digit wheels. They roll once, to the first value; later values are only kept.
class NumScrollView : public ClipNode {
public:
    void refreshView(Amount value);
    Amount value() const { return value_; }

private:
    void addWheel(int digit);

    Amount value_ = 0;
};

}  // namespace lantern
