#pragma once

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/views/alliance/AllianceApplicationCell.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

class AllianceSearchView;
class TabBar;

/// The officers' recruiting: neighbours to invite (or one player found by id), the applications to answer,
/// and the invitations to withdraw. Each tab fills when its list has come.
class AllianceApplicationController : public SimpleControllerBase {
public:
    explicit AllianceApplicationController(int type = AllianceApplicationCell::Invite);

private:
    void viewDidLoad() override;

    void addSearchRow();
    void showSearchRow();
    void tabCallback(int type);
    void initItem();
    void show(const std::vector<int>& players);
    void sendSearchCmd(const std::string& text);
    void searchCallback(int err, int playerID);

    int type_;
    int aid_;
    int searchID_ = 0;
    AllianceSearchView* searchCell_ = nullptr;
    RecycledRows<AllianceApplicationCell, AllianceApplicationCell::Data> rows_;
};

}  // namespace lantern
