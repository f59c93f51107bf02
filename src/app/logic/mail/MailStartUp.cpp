/*
 * Registers the request for the first page of mail among the start-up requests.
 */
#include "app/logic/startUpRequests.h"
#include "app/models/mail/MailMgr.h"

namespace lantern {

void addMailStartUp(StartUpRequests& requests) {
    requests.add(2, [] { sharedMgr<MailMgr>().ReqMailList(MailMgr::PageSize, MailMgr::FirstMail); });
}

}  // namespace lantern
