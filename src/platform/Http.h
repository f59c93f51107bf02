#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Numbers.h"
#include "base/Subscription.h"

namespace lantern {

class Runtime;

struct HttpRequest {
    std::string url;
    bool post = false;
    /// The form of a POST, in this order.
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> headers;
    /// Seconds of real time.
    double timeout = 30;
    std::function<void(Amount bytesSoFar)> onProgress;
};

struct HttpAnswer {
    /// 0: no whole answer came.
    int status = 0;
    std::string body;

    bool completed() const { return status != 0; }
    bool ok() const { return status == 200; }
};

/// HTTP and HTTPS without blocking. Answers arrive in the frame loop, never inside `start`.
class Http {
public:
    using Callback = std::function<void(const HttpAnswer&)>;

    explicit Http(Runtime& runtime);
    ~Http();

    /// The request is dropped when its subscription ends.
    Subscription start(HttpRequest request, Callback callback);
    /// Runs to its end whatever happens to the caller; the answer is not read.
    void startAndForget(HttpRequest request);

    /// Runs by itself once a frame; call it to hurry.
    void poll();
    bool busy() const;

private:
    struct Transfer;
    struct Session;
    std::unique_ptr<Session> session_;
    Subscription frames_;
};

/// For a value that goes into a query.
std::string percentEncode(std::string_view value);

}  // namespace lantern
