#include "app/command/share/ShareAnswers.h"
#include "app/util/rules/translation.h"
#include "platform/StandInStore.h"
#include "platform/VersionAnswer.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace lantern {
namespace {

/// The answers of the web services: the translation service's, the reward service's, the update server's
/// version and the stand-in store's receipt. The first byte picks the reader; the rest is the body.
class WebAnswersTarget : public FuzzTarget {
    /// A receipt goes into a form as it is, so it must hold nothing that a form or a line would read apart.
    static void requireSound(const std::optional<std::string>& receipt) {
        if (receipt &&
            receipt->find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz-") != std::string::npos)
            throw std::logic_error("a receipt holds only digits, letters and hyphens");
    }

    void run(std::string_view input) override {
        if (input.empty()) return;
        const std::string body(input.substr(1));
        switch (static_cast<unsigned char>(input.front()) % 6) {
            case 0: translationOf(body); break;
            case 1: ShareAnswers::readShareData(body); break;
            case 2: ShareAnswers::readBinding(body); break;
            case 3: ShareAnswers::readStatus(body); break;
            case 4: parseVersionAnswer(body); break;
            default: requireSound(StandInStore::readReceipt(body));
        }
    }

    std::vector<std::string> seeds() const override {
        return {
            std::string(1, '\0').append(R"({"sentences":[{"trans":"Hello, "},{"trans":"neighbour."}]})"),
            "\1" + std::string(R"({"result":"success","status":1,"code":"K7Q2","invitecount":"3",)") +
                R"("InviteLevel":["342,500","102001,1"],"list":[{"num":"1","name":"t1","status":1,)" +
                R"("reword":["342,200"]},{"num":5,"name":"t5","reward":["10001,2"]}]})",
            "\2" + std::string(R"({"status":"1","reward":"342,500,102001,1"})"),
            "\3" + std::string(R"({"status":2})"),
            "\4" + std::string(R"({"config_value":3,"version":"3.0.76"})"),
            "\5" + std::string("12-123005-8f0c2a"),
        };
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> makeWebAnswersTarget() {
    return std::make_unique<WebAnswersTarget>();
}

}  // namespace lantern
