#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/controllers/general/UIViewController.h"
#include "app/logic/alliance/MemberCityWait.h"
#include "protocol/proto/AllianceLogic.pb.h"

namespace lantern {

class CustomerListView;

/// The members' cities, nearest first, each with the way to reinforce it. Rows are built once the city list
/// and, after it, the records of all its cities have come, or a while after the list with those that have;
/// a new list moves the rows it keeps.
class AllianceSupportController : public UIViewController {
public:
    AllianceSupportController();

private:
    struct Entry {
        tutorial::MemberCityPB member;
        int distance = 0;
    };

    void viewDidLoad() override;
    void onCityList();
    void onCityRecords();
    void refreshView();
    std::vector<Entry> initData() const;
    void addItemCell();

    CustomerListView* rows_ = nullptr;
    std::vector<Entry> dataList_;
    /// The members whose city records have not come since the list.
    MemberCityWait cities_;
    bool supportListBack_ = false;
    bool dataListenerBack_ = false;
    std::size_t index_ = 0;
    std::optional<int> adding_;
};

}  // namespace lantern
