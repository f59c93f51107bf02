#pragma once

#include <map>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/item/ItemCenter.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/research/ResearchEvents.h"
#include "app/models/research/TechnologyItem.h"

namespace lantern {

/// Mirrors every research of the table. Levels, states and countdowns reach it only as store-house records,
/// so it asks for nothing at start-up and the reply to a request changes nothing.
class ResearchInstituteMgr : public Manager, public StoreOwner, public QueueOwner {
public:
    ResearchInstituteMgr();
    void Refresh() override;

    const std::map<int, TechnologyItem>& technologylist() const { return technologylist_; }
    /// Null for an id that is no research. Items last until the next game start.
    const TechnologyItem* GetTechnologyItem(int researchID) const;
    std::map<int, const TechnologyItem*> GetTechnologyListByCate(int category) const;
    /// 0 for an id that is no research.
    int GetTechnologyLevel(int researchID) const;
    /// What all research adds to a property, as a fraction.
    double GetPercentage(int propertyID) const;

    /// Asks for the next level. False, with nothing sent, for a research that is locked or is not that
    /// instance.
    bool ResearchTechnology(int researchID, int privateID, ProductionMode way = ProductionMode::PM_Resources);

    void AddData(const tutorial::StoreItemPB& entry) override;
    void UpdateData(const tutorial::StoreItemPB& entry) override;

    std::vector<QueueJob> queueJobs(QueueType queueType) const override;
    void UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) override;
    void RemoveTimeQueue(int timeID) override;

private:
    TechnologyItem* itemOf(const tutorial::StoreItemPB& entry);
    TechnologyItem* itemWithJob(int timeID);

    std::map<int, TechnologyItem> technologylist_;
};

}  // namespace lantern
