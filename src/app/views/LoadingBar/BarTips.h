#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace lantern {

class Label;

/// The second text of a bar: one tip, or several that take turns.
class BarTips {
public:
    using Tips = std::variant<std::string, std::vector<std::string>>;

    void setTipText(std::string text);
    /// From now on the tip fades in and out, and a list shows its next entry each time.
    void runTipAction();
    void changeTip();

protected:
    BarTips(Label& label, Tips tips);

private:
    Label& label_;
    std::vector<std::string> turns_;
    std::size_t next_ = 0;
};

}  // namespace lantern
