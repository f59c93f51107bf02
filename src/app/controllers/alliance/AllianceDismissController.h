#pragma once

#include <string_view>

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The president dismisses the alliance after a warning and a question. The screens close only when the
/// server has done it; a refusal leaves this one open for another try.
class AllianceDismissController : public SimpleControllerBase {
public:
    AllianceDismissController() : SimpleControllerBase("jie_shan_lian_meng.json") {}

protected:
    struct Terms {
        std::string_view title;
        std::string_view tips;
        std::string_view question;
    };

    void viewDidLoad() override;
    virtual Terms terms() const;
    /// Closes the screens when the step has been taken.
    virtual void listenForSuccess();
    virtual void send();
};

}  // namespace lantern
