#include "app/command/share/ShareAnswers.h"
#include "app/util/rules/translation.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace lantern {
namespace {

/// The answers of the web services: the translation service's and the reward service's. The first byte picks
/// the reader; the rest is the body.
class WebAnswersTarget : public FuzzTarget {
    void run(std::string_view input) override {
        if (input.empty()) return;
        const std::string body(input.substr(1));
        switch (static_cast<unsigned char>(input.front()) % 4) {
            case 0: translationOf(body); break;
            case 1: ShareAnswers::readShareData(body); break;
            case 2: ShareAnswers::readBinding(body); break;
            default: ShareAnswers::readStatus(body);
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
        };
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> makeWebAnswersTarget() {
    return std::make_unique<WebAnswersTarget>();
}

}  // namespace lantern
