#pragma once

#include <functional>

#include "app/models/Model.h"

namespace lantern {

struct HttpAnswer;

/// Asks once more whether new content has been published, just before a server is entered.
/// If not, it calls back and the login goes on; if so, the game restarts into the launcher and it never does.
/// The check ends with this object.
class CheckVersion : public Model {
public:
    /// The loading screen is left up for the caller's next step. Right after the launcher, calls back at
    /// once.
    CheckVersion(std::function<void()> callback, bool needLoading);

private:
    void requestVersion();
    void ReqGameVersionRsp(const HttpAnswer& answer);
    void requestFileList(double timeout);
    void onResponse(const HttpAnswer& answer);
    void offerRetry(std::function<void()> retry);
    void enter_game();

    std::function<void()> callback_;
};

}  // namespace lantern
