#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

class Label;
class UIInput;

/// A new name and tag for the alliance, paid with the rename item. The button is on while both fields hold
/// a text that passes; the least lengths are hints only. It closes as soon as it has sent.
class AllianceRenameController : public SimpleControllerBase {
public:
    AllianceRenameController();

private:
    struct Check {
        std::string_view field;
        std::string_view hint;
        std::size_t limit;
        bool passed = false;
    };

    void viewDidLoad() override;
    void onCleanup() override;

    void checkName();
    void checkFlag();
    /// Whether the field's text passes; a banned word is masked in the field.
    bool check(Check& check);
    void btnConfirmCheck();
    void sendChangeCmd();

    Check name_{"field_name", "lab_obj_name_limit", 16};
    Check flag_{"field_label", "lab_new_label_limit", 3};
};

}  // namespace lantern
