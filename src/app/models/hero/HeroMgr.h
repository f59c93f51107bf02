#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/component/IDEvent.h"
#include "app/models/Manager.h"
#include "app/models/hero/HeroEvents.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/item/ItemCenter.h"
#include "protocol/proto/HeroData.pb.h"

namespace lantern {

/// Mirrors the player's heroes and keeps those of other players that have been looked at. A request changes
/// nothing here: its outcome arrives as a store-house notice, or for a post with the reply.
/// Lists are ordered by hero type, then instance; their pointers hold until the next game start.
class HeroMgr : public Manager, public IDEvent<HeroEvent>, public StoreOwner {
public:
    using Heroes = std::vector<const HeroItem*>;
    using OtherHeroes = std::vector<const tutorial::HeroDetailPB*>;

    HeroMgr();
    void Refresh() override;

    /// Null unless the hero is the player's.
    const HeroItem* GetHeroItemByID(IdPair hero) const;
    /// All of them, or just the one named.
    Heroes GetSelfHeroItemList(std::optional<IdPair> only = std::nullopt) const;
    Heroes GetHeroListByState(HeroState state) const;
    /// 0 without heroes.
    int GetMaxHeroLV() const;
    /// What these heroes add to a property; one that is not the player's adds nothing.
    double GetPercentage(int propertyID, const std::vector<IdPair>& heroes) const;

    /// Null until a reply has brought it.
    const tutorial::HeroDetailPB* GetOtherPlayerHeroByID(int playerID, IdPair hero) const;
    /// Absent when no hero of that player is known.
    std::optional<OtherHeroes> GetOtherPlayerHeroList(int playerID,
                                                      std::optional<IdPair> only = std::nullopt) const;
    City_Position GetOtherPlayerHeroPost(int playerID, IdPair hero) const;

    // These send nothing for a hero that is not the player's.

    /// Nor does this one when the skill cannot be raised.
    void UpgradeSkill(IdPair hero, int skillID);
    void ResetSkillPoint(IdPair hero);
    void BuyUseResetSkillPoint(IdPair hero, int shopID);
    /// Spends an owned item, or buys and spends the goods of a shop entry.
    void UsePropAddHeroEXP(IdPair hero, std::optional<IdPair> item, std::optional<int> shopID, Amount count);
    void SetHeroPosition(IdPair hero, City_Position post);
    void ReqReviveHero(IdPair hero);

    // No event follows their replies.
    void ReqOtherHeroInfo(int playerID, IdPair hero);
    void ReqOtherHeroList(int playerID);

    void AddData(const tutorial::StoreItemPB& entry) override;
    void UpdateData(const tutorial::StoreItemPB& entry) override;

private:
    void UpgradeSkillRsp(const tutorial::HeroData& reply);
    void ResetSkillPointRsp(const tutorial::HeroData& reply);
    void BuyUseResetSkillPointRsp(const tutorial::HeroData& reply);
    void AddHeroEXPRsp(const tutorial::AddExpPB& reply);
    void SetHeroPositionRsp(const tutorial::HeroPostPB& reply);
    void ReviveHeroRsp(const tutorial::ReviveHeroPB& reply);
    void ReqOtherHeroRsp(const tutorial::HeroDetailPB& reply);
    void ReqOtherHeroListDataRsp(const tutorial::HeroDetailListPB& reply);
    void keepOtherHero(int playerID, const tutorial::HeroDetailPB& hero);

    std::map<IdPair, HeroItem> herolist_;
    std::map<int, std::map<IdPair, tutorial::HeroDetailPB>> otherHeroList_;
    std::map<std::pair<int, IdPair>, City_Position> otherHeroPostList_;
};

}  // namespace lantern
