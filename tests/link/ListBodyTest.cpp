#include "protocol/ListBody.h"

#include <google/protobuf/descriptor.h>

#include "protocol/proto/AllianceMessageBoardPB.pb.h"
#include "protocol/proto/RankingListPB.pb.h"

namespace lantern {
namespace {

using Board = tutorial::AllianceMessageBoardPB;
using Comment = tutorial::BoardMessagePB;
using BoardList = ListBody<Board, Comment, Board::kMessageListFieldNumber>;

Comment comment(int id, const std::string& content) {
    Comment made;
    made.set_messageid(id);
    made.set_playername("Lord of the moss");
    made.set_content(content);
    return made;
}

/// Two messages one after the other are their merge, so the list's entries lie between other fields.
std::string interleaved() {
    Board first;
    first.set_err(3);
    *first.add_messagelist() = comment(1, "First, and long enough not to fit in a short string");
    Board second;
    second.set_playerid(8);
    *second.add_messagelist() = comment(2, "Second");
    second.add_blacklist(44);
    return first.SerializeAsString() + second.SerializeAsString();
}

TEST(ListBody, KeepsEveryOtherFieldInTheHeadAndReadsTheEntriesInOrder) {
    const BoardList board(interleaved());
    EXPECT_EQ(board.head().ShortDebugString(), "err: 3 playerID: 8 Blacklist: 44");
    ASSERT_EQ(board.size(), 2);
    Board whole;
    ASSERT_TRUE(whole.ParseFromString(interleaved()));
    for (int index = 0; index < board.size(); ++index)
        EXPECT_EQ(board.at(index).ShortDebugString(), whole.messagelist(index).ShortDebugString());

    // A copy holds its own bytes.
    auto kept = std::make_unique<BoardList>(board);
    const BoardList copy = *kept;
    kept.reset();
    EXPECT_EQ(copy.at(1).content(), "Second");
}

TEST(ListBody, AnAddedEntryIsReadAfterTheOthers) {
    BoardList board(interleaved());
    board.add(comment(3, "Third"));
    ASSERT_EQ(board.size(), 3);
    EXPECT_EQ(board.at(2).messageid(), 3);
    EXPECT_EQ(board.at(0).messageid(), 1);
    BoardList empty;
    empty.add(comment(4, "Alone"));
    EXPECT_EQ(empty.at(0).content(), "Alone");
}

/// Every cut of a good message, and the bad bytes given, are refused exactly where a decoder refuses them,
/// and otherwise split into what it decodes.
template <class List>
void expectTheVerdictsOfADecoder(const std::string& good, std::vector<std::string> bodies) {
    for (std::size_t length = 0; length <= good.size(); ++length)
        bodies.push_back(good.substr(0, length));
    for (const std::string& bytes : bodies) {
        typename List::Message whole;
        if (!whole.ParseFromString(bytes)) {
            EXPECT_THROW(List{bytes}, MalformedMessage) << testing::PrintToString(bytes);
            continue;
        }
        const List list(bytes);
        const google::protobuf::Reflection& fields = *whole.GetReflection();
        const google::protobuf::FieldDescriptor& listed =
            *whole.GetDescriptor()->FindFieldByNumber(List::listField);
        ASSERT_EQ(list.size(), fields.FieldSize(whole, &listed));
        for (int index = 0; index < list.size(); ++index)
            EXPECT_EQ(list.at(index).ShortDebugString(),
                      fields.GetRepeatedMessage(whole, &listed, index).ShortDebugString());
        fields.ClearField(&whole, &listed);
        EXPECT_EQ(list.head().ShortDebugString(), whole.ShortDebugString());
    }
}

TEST(ListBody, RefusesWhatTheWholeMessageWouldNotDecode) {
    // An entry cut inside, an entry's length past the end, a tag of field 0, and a field of an unknown wire
    // type.
    expectTheVerdictsOfADecoder<BoardList>(
        interleaved(), {std::string("\x3a\x01\x08", 3), std::string("\x3a\x05\x08\x01", 4),
                        std::string("\x00", 1), std::string("\x0f\x01", 2)});

    // Entries that hold messages are decoded to be checked: here a prize's goods are cut inside.
    tutorial::RankingListPB ranking;
    ranking.set_myranking(4);
    for (int place = 1; place <= 2; ++place) {
        tutorial::RankingRewardPB& prize = *ranking.add_rankingrewardinfo();
        prize.set_ranking(place);
        prize.add_rewardlist()->set_key(342);
        prize.mutable_rewardlist(0)->set_value(500);
    }
    using PrizeList = ListBody<tutorial::RankingListPB, tutorial::RankingRewardPB,
                               tutorial::RankingListPB::kRankingRewardInfoFieldNumber>;
    expectTheVerdictsOfADecoder<PrizeList>(ranking.SerializeAsString(),
                                           {std::string("\x42\x03\x12\x01\x08", 5)});
}

}  // namespace
}  // namespace lantern
