#pragma once

#include <string>

#include "engine/Color.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One resource or item of a report or notice. The count is shown as the caller wrote it.
class MailResourceCell : public LayoutView {
public:
    struct Entry {
        int key = 0;
        std::string value = "0";
    };

    explicit MailResourceCell(const Entry& entry);

    void setCountLabColor(Color color);
};

}  // namespace lantern
