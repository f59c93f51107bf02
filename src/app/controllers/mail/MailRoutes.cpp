/*
 * Ties the mail routes to the controllers that show them, so that opening a route builds its
 * screen.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/mail/MailController.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/controllers/mail/MailSendController.h"

namespace lantern {

void addMailRoutes(ScreenRegistry& registry) {
    registry.add<MailRoute, MailController>();
    registry.add<MailSendRoute, MailSendController>();
}

}  // namespace lantern
