/*
 * Puts a question between the check button and the request: the press opens a window, and that
 * window's left button calls send(). The words, the request and the event that closes the screens
 * come from virtual methods, so a subclass can change them and keep this flow.
 */
#include "app/controllers/alliance/AllianceDismissController.h"

#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "engine/Label.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

void AllianceDismissController::viewDidLoad() {
    const Terms shown = terms();
    setTitle(i18n(shown.title));
    label("lab_title").setText(i18n("warming"));
    label("lab_tips").setText(i18n(shown.tips));
    button("btn_check").setButtonLabelString(i18n(shown.title));
    // The question is kept as a string_view until the press, so terms() must return views of text
    // that lasts, such as literals.
    onClick(button("btn_check"), [this, question = shown.question] {
        openWindow<SimpleWindow>(SimpleWindow::Options{
            .title = i18n("btn_tittle_notity"),
            .content = i18n(question),
            .lBtnTitle = i18n("btn_title_sure"),
            .lBtnCallback =
                [self = weak(*this)] {
                    // The window may outlive this screen; the weak reference then locks to null
                    // and the press does nothing.
                    if (const auto screen = self.lock()) screen->send();
                },
            .rBtnTitle = i18n("btn_title_cancel"),
        });
    });
    listenForSuccess();
}

AllianceDismissController::Terms AllianceDismissController::terms() const {
    return {
        .title = "alliance_right_10", .tips = "alliance_dismiss_tips", .question = "alliance_dismiss_notity"};
}

void AllianceDismissController::listenForSuccess() {
    listen(gViewEvent(), [](const ViewEventEnum::event_dismiss_alliance&) { popToMain(); });
}

void AllianceDismissController::send() {
    sharedMgr<AllianceBaseMgr>().Dismiss();
}

}  // namespace lantern
