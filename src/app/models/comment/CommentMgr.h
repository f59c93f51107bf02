#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/comment/CommentEvents.h"
#include "protocol/ListBody.h"
#include "protocol/proto/AllianceMessageBoardPB.pb.h"

namespace lantern {

/// Mirrors the comment boards of players, and the black list that also hides a player's chat lines.
/// A board is loaded whole: each full page asks for the next, and one event follows the last.
class CommentMgr : public Manager {
public:
    using Reply = tutorial::AllianceMessageBoardPB;
    /// Its head is the reply of the board's first page; its list, the comments of all its pages.
    using Board = ListBody<Reply, tutorial::BoardMessagePB, Reply::kMessageListFieldNumber>;

    static constexpr int DEFAULT_START = 0;
    static constexpr int DEFAULT_SIZE = 20;

    CommentMgr();
    void Refresh() override;

    /// Null for a board that is not loaded. Asking for the own one counts as reading its new comments.
    const Board* GetComments(std::optional<int> playerID = std::nullopt);
    /// The same without reading anything: for the rows that show a board already asked for.
    const Board* boardOf(int ownerID) const;
    int getNewComment() const { return newComments_; }

    void LoadComments(int start = DEFAULT_START, int size = DEFAULT_SIZE);
    void RequestOtherComments(int playerID, int start = DEFAULT_START, int size = DEFAULT_SIZE);
    void Comment(int playerID, const std::string& content);
    /// Kept: the server takes it, though no screen offers to delete a comment.
    void DelComment(int messageID);

    bool CheckInBlackList(int playerID) const { return blackList_.contains(playerID); }
    std::vector<int> getBlackList() const { return {blackList_.begin(), blackList_.end()}; }

    // The list changes only when the server answers, and then to what the server says.
    void ReqBlackList();
    void AddBlackList(int playerID);
    /// Its reply stops the busy blocker.
    void RemoveBlockList(int playerID);

private:
    /// The range of a board's latest request; the reply does not repeat it. Replies come in the order of the
    /// requests, so a load that starts while another is under way knows how many replies are the older
    /// one's, and drops them: a push while paging doubles or loses nothing. A request that the server has
    /// left unanswered for longer than the busy blocker waits counts as lost, so that one lost reply does
    /// not make every later load drop its own.
    struct Page {
        static constexpr double lostAfter = 15;

        int start = DEFAULT_START;
        int size = DEFAULT_SIZE;
        int pending = 0;
        int stale = 0;
        double askedAt = 0;

        void startLoad(int from, int count);
        void nextPage(int from);
        /// Whether the reply that has come belongs to the latest load.
        bool answer();
        void forget();
    };

    void onOwnPage(Board&& reply);
    void onOtherPage(Board&& reply);
    /// Returns the page to ask for next, or announces that the board is complete.
    std::optional<Page> storePage(int ownerID, Page page, Board&& reply);
    void onPosted(const Reply& reply);
    void onDeleted(const Reply& reply);
    void onNewComment(const NoBody&);

    void onBlackList(const Reply& reply);
    void onBlocked(const Reply& reply);
    void onUnblocked(const Reply& reply);
    void SetBlackList(const google::protobuf::RepeatedField<int>& playerIDs);

    /// Each as it came, its comments decoded only as they are read.
    std::map<int, Board> boards_;
    Page ownPage_;
    std::map<int, Page> otherPages_;
    int newComments_ = 0;
    std::set<int> blackList_;
    int removalID_ = 0;
    int postedTo_ = 0;
};

}  // namespace lantern
