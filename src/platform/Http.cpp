/*
 * Runs every request on one curl multi handle, driven by a frame timer. A started transfer waits
 * in the session's list; each poll lets curl move bytes, marks what ended, calls back, and only
 * then drops the transfers that are done or cancelled. Callbacks therefore run inside poll, one
 * transfer after another.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <list>

#include "base/Owned.h"
#include "base/Runtime.h"
#include "base/Subscriptions.h"

namespace lantern {
namespace {

constexpr std::size_t LargestAnswer = 128 << 20;

// Curl takes a return value other than count as a failed write and ends the transfer, so an answer
// above 128 MiB finishes with status 0.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* body) {
    std::string& text = *static_cast<std::string*>(body);
    text.append(bytes, count);
    return text.size() > LargestAnswer ? 0 : count;
}

// Fields a = "x y" and b = "1" give a=x%20y&b=1.
std::string formOf(const HttpRequest& request) {
    std::string form;
    for (const auto& [name, value] : request.fields)
        form += (form.empty() ? "" : "&") + percentEncode(name) + '=' + percentEncode(value);
    return form;
}

}  // namespace

struct Http::Transfer : Registration {
    Transfer(HttpRequest wanted, Callback whenDone)
        : request(std::move(wanted)), callback(std::move(whenDone)) {
        // Append returns the head of the list, which may be the same one; releasing it first keeps
        // reset from freeing it.
        for (const std::string& line : request.headers)
            headers.reset(curl_slist_append(headers.release(), line.c_str()));

        CURL* easy = handle.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        // Curl keeps only the pointer to the list, so headers is declared before handle and
        // outlives it.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer.body);
        // The form is a temporary, so curl has to copy it.
        if (request.post) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, formOf(request).c_str());
    }

    void finish(CURLcode result) {
        long status = 0;
        // A transfer that failed midway keeps status 0, even if a status line and part of the body
        // came.
        if (result == CURLE_OK) curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        answer.status = static_cast<int>(status);
        done = true;
    }

    void report() {
        if (done) {
            // Cleared first, so that a callback that throws is not run again in the next poll.
            active = false;
            callback(answer);
        } else if (request.onProgress) {
            request.onProgress(std::ssize(answer.body));
        }
    }

    HttpRequest request;
    Callback callback;
    HttpAnswer answer;
    bool done = false;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};
};

struct Http::Session {
    // Easy handles leave the multi handle before either is freed.
    ~Session() {
        for (const auto& transfer : transfers)
            curl_multi_remove_handle(multi.get(), transfer->handle.get());
    }

    void exchange() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count))
            for (const auto& transfer : transfers)
                if (transfer->handle.get() == message->easy_handle) transfer->finish(message->data.result);
    }

    void dropEnded() {
        transfers.remove_if([this](const auto& transfer) {
            if (!transfer->active) curl_multi_remove_handle(multi.get(), transfer->handle.get());
            return !transfer->active;
        });
    }

    Runtime& runtime;
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    /// A list, since a callback may start the next request while they are walked.
    std::list<std::shared_ptr<Transfer>> transfers;
    Subscriptions forgotten;
};

Http::Http(Runtime& runtime)
    : session_(new Session{runtime}), frames_(runtime.timers.everyFrame([this](double) { poll(); })) {}

Http::~Http() = default;

Subscription Http::start(HttpRequest request, Callback callback) {
    auto transfer = std::make_shared<Transfer>(std::move(request), std::move(callback));
    // A request that curl refuses still gets its callback from poll, with status 0.
    if (curl_multi_add_handle(session_->multi.get(), transfer->handle.get()) != CURLM_OK)
        transfer->finish(CURLE_FAILED_INIT);
    session_->transfers.push_back(transfer);
    return Subscription(std::move(transfer));
}

void Http::startAndForget(HttpRequest request) {
    session_->forgotten.keep(start(std::move(request), [](const HttpAnswer&) {}));
}

void Http::poll() {
    if (!busy()) return;

    session_->exchange();
    for (const auto& transfer : session_->transfers)
        if (transfer->active) session_->runtime.guard([&] { transfer->report(); });
    session_->dropEnded();
}

bool Http::busy() const {
    return !session_->transfers.empty();
}

std::string percentEncode(std::string_view value) {
    // Curl reads a length of 0 as a request to measure the text itself, and an empty view need not
    // end in a zero byte.
    if (value.empty()) return {};
    const Owned<char, curl_free> encoded(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())));
    return encoded.get();
}

}  // namespace lantern
