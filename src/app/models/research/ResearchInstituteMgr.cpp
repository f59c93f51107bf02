/*
 * Holds one item for each research in the table and keeps it in step with the server's store-house
 * records. AddData and UpdateData pass a record to its item, which runs its own countdown and
 * announces its job. Through the queue methods the jobs are listed, changed and ended by time id,
 * and a callback registered with BuffMgr supplies the bonuses. Registration happens once, in the
 * constructor, while Refresh only rebuilds the items.
 */
#include "app/models/research/ResearchInstituteMgr.h"

#include "app/command/research/TechnologyCmd.h"
#include "app/config/ItemLibClassify.h"
#include "app/config/research/TechnologyLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/Sound.h"
#include "app/logic/ErrHandle.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "base/Log.h"
#include "protocol/globalcmd/Technology.h"
#include "protocol/proto/StoreHouse.pb.h"

namespace lantern {

ResearchInstituteMgr::ResearchInstituteMgr() {
    TechnologyCmd::registerallpbfiles();
    onReply(STC_RESEARCH_TECHNOLOGY_BACK, [](const tutorial::TechnologyPB& reply) {
        if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
    });
    onReply(STC_TECHNOLOGY_RESEARCH_FINISH, [](const tutorial::TechnologyPB& notice) {
        logInfo("research {} has finished", notice.technologyid().objectid());
    });

    for (const auto& [category, researches] : lookup<TechnologyLT>().Technology())
        sharedMgr<ItemCenter>().addOwner(category, *this);
    sharedMgr<TimeQueueMgr>().addOwner(QueueType::TechProQue, *this);
    // Research adds the same whichever heroes are asked about, so their list is ignored.
    sharedMgr<BuffMgr>().addAdditionSource(
        [this](int propertyID, const std::vector<IdPair>& /*heroes*/) { return GetPercentage(propertyID); });
    // Inside a constructor a virtual call would not reach a derived class anyway, and the
    // qualified name makes that plain. It fills the list, so that the first record finds its item.
    ResearchInstituteMgr::Refresh();
}

void ResearchInstituteMgr::Refresh() {
    const auto& table = lookup<TechnologyLT>();
    technologylist_.clear();
    for (const int id : table.TechnologyIDList())
        technologylist_.try_emplace(id, id, table.GetTechnologyMaxLevel(id));
}

const TechnologyItem* ResearchInstituteMgr::GetTechnologyItem(int researchID) const {
    const auto item = technologylist_.find(researchID);
    return item == technologylist_.end() ? nullptr : &item->second;
}

std::map<int, const TechnologyItem*> ResearchInstituteMgr::GetTechnologyListByCate(int category) const {
    // The tree points into technologylist_, so it must not be kept across a Refresh.
    std::map<int, const TechnologyItem*> tree;
    for (const auto& [id, item] : technologylist_)
        if (ItemLibClassify::GetCateIDOID(id) == category) tree[id] = &item;
    return tree;
}

int ResearchInstituteMgr::GetTechnologyLevel(int researchID) const {
    const TechnologyItem* item = GetTechnologyItem(researchID);
    return item ? item->lv() : 0;
}

double ResearchInstituteMgr::GetPercentage(int propertyID) const {
    const auto& table = lookup<TechnologyLT>();
    // Bonuses are added and not compounded: 0.05 and 0.10 give 0.15. Locked researches add
    // nothing.
    double sum = 0;
    for (const auto& [id, item] : technologylist_)
        if (item.UnLock()) sum += table.bonus(id, item.lv(), propertyID);
    return sum;
}

bool ResearchInstituteMgr::ResearchTechnology(int researchID, int privateID, ProductionMode way) {
    const TechnologyItem* item = GetTechnologyItem(researchID);
    // An id that is no research is refused in the same way as a locked one.
    if (!item || !item->UnLock()) {
        logInfo("research {} is not unlocked", researchID);
        return false;
    }
    if (item->PrivateID() != privateID) {
        logWarning("research {} is instance {}, not {}", researchID, item->PrivateID(), privateID);
        return false;
    }
    // True only means that the request was handed on. The item itself changes when its record
    // arrives.
    item->Research(way);
    return true;
}

void ResearchInstituteMgr::AddData(const tutorial::StoreItemPB& entry) {
    TechnologyItem* item = itemOf(entry);
    if (!item) return;
    // The instance id is taken over here only; UpdateData leaves it alone. No TechnologyEvent is
    // sent for an added record, though a running job is still announced by the item.
    item->setPrivateID(entry.objectid().privateid());
    item->apply(entry.technologydata());
}

void ResearchInstituteMgr::UpdateData(const tutorial::StoreItemPB& entry) {
    TechnologyItem* item = itemOf(entry);
    if (!item) return;
    // Read before the record overwrites the state, because the sound marks the step out of
    // Researching. A record that leaves the research under way plays nothing.
    const bool wasResearching = item->state() == TechnologyState::Researching;
    item->apply(entry.technologydata());
    if (wasResearching && item->state() != TechnologyState::Researching)
        presenter().playSound(Sound::TimeOver);
    dispatch(TechnologyEvent{.objectid = item->ObjectID(), .privateid = item->PrivateID()});
}

// The type can be ignored, as this owner registers for TechProQue alone.
std::vector<QueueJob> ResearchInstituteMgr::queueJobs(QueueType /*queueType*/) const {
    std::vector<QueueJob> jobs;
    for (const auto& [id, item] : technologylist_) {
        if (!item.hasTimeLeft()) continue;
        QueueJob& job = jobs.emplace_back();
        job.timeInfo = item.timeInfo();
        job.ObjectID = id;
        job.PrivateID = item.PrivateID();
        job.level = item.lv();
    }
    return jobs;
}

// A time id that no item holds is passed over without effect.
void ResearchInstituteMgr::UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) {
    if (TechnologyItem* item = itemWithJob(timeInfo.timeid())) item->SetTimeInfo(timeInfo);
}

void ResearchInstituteMgr::RemoveTimeQueue(int timeID) {
    // An otherwise empty record ends the job: the item stops its countdown and announces the
    // removal under the old time id. Level and state wait for the next store-house record.
    tutorial::TimeInfoPB none;
    none.set_queuecate(static_cast<int>(QueueType::TechProQue));
    if (TechnologyItem* item = itemWithJob(timeID)) item->SetTimeInfo(none);
}

TechnologyItem* ResearchInstituteMgr::itemOf(const tutorial::StoreItemPB& entry) {
    const int id = entry.objectid().objectid();
    const auto item = technologylist_.find(id);
    if (item != technologylist_.end()) return &item->second;
    logWarning("the server sent research {}, which the tables lack", id);
    return nullptr;
}

TechnologyItem* ResearchInstituteMgr::itemWithJob(int timeID) {
    // Items without a job have time id 0, so a search for 0 would hit the first idle one.
    if (timeID <= 0) return nullptr;
    for (auto& [id, item] : technologylist_)
        if (item.timeInfo()->timeid() == timeID) return &item;
    return nullptr;
}

}  // namespace lantern
