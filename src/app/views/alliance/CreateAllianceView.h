#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "base/Subscription.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

class AllianceChangeBadgeWidget;
class Label;
class UIInput;

/// The form that founds an alliance. The name and the tag are each checked when the player presses Return,
/// then looked up on the server; the create button is enabled while both have been found free. Editing a
/// field withdraws its acceptance. What the server refuses comes back as the manager's tip.
class CreateAllianceView : public LayoutView {
public:
    /// The form scrolls within this size.
    explicit CreateAllianceView(Size viewSize);

    /// The lookups are heard only while the tab is shown, since the alliance list asks them too.
    void enter();
    void exit();

private:
    /// A lookup's answer, waiting in the order the questions went.
    struct Lookup {
        std::deque<std::string> asked;
        bool accepted = false;
    };

    void bindForm();
    void checkName();
    void checkSign();
    bool maskedInBox(UIInput& box, Label& notice);
    void onNameAnswer(bool taken);
    void onSignAnswer(bool taken);
    /// The answer counts only while the box still holds the text it was asked about.
    bool answersCurrentText(Lookup& lookup, const UIInput& box);
    void judge(Lookup& lookup, Label& notice, bool taken, std::string_view takenText, std::size_t limit,
               const std::string& text);
    void withdraw(Lookup& lookup, Label& notice, std::string hint);
    void stepLanguage(int step);
    void showLanguage();
    void refreshCreateButton();
    void create();

    Lookup name_;
    Lookup sign_;
    std::size_t language_ = 0;
    AllianceChangeBadgeWidget* badge_ = nullptr;
    Ticket nameAnswers_;
    Ticket signAnswers_;
};

}  // namespace lantern
