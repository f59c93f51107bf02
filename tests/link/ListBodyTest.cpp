#include "protocol/ListBody.h"

#include "protocol/proto/AllianceMessageBoardPB.pb.h"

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

TEST(ListBody, RefusesWhatTheWholeMessageWouldNotDecode) {
    const std::string good = interleaved();
    // Every cut of a good message, and bytes that are no message: an entry cut inside, an entry's length
    // past the end, a tag of field 0, and a field of an unknown wire type.
    std::vector<std::string> bodies;
    for (std::size_t length = 0; length <= good.size(); ++length)
        bodies.push_back(good.substr(0, length));
    bodies.insert(bodies.end(), {std::string("\x3a\x01\x08", 3), std::string("\x3a\x05\x08\x01", 4),
                                 std::string("\x00", 1), std::string("\x0f\x01", 2)});
    for (const std::string& bytes : bodies) {
        Board whole;
        const bool decodes = whole.ParseFromString(bytes);
        if (decodes) {
            const BoardList board(bytes);
            EXPECT_EQ(board.size(), whole.messagelist_size());
            whole.clear_messagelist();
            EXPECT_EQ(board.head().ShortDebugString(), whole.ShortDebugString());
        } else {
            EXPECT_THROW(BoardList{bytes}, MalformedMessage) << testing::PrintToString(bytes);
        }
    }
}

}  // namespace
}  // namespace lantern
