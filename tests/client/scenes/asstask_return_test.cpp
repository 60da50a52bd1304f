// The return to the city from a dungeon room: after an assassination room
// (room type 17) the assassination board shows again; after another room
// it does not.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "RoomFixture.h"

namespace scenestest {
namespace {

using AssassinationReturn = RoomTest;

TEST_F(AssassinationReturn, TheBoardShowsAgainAfterAnAssassinationRoom) {
    for (const auto& [type, shown] : std::vector<std::pair<int32_t, bool>>{{17, true}, {1, false}}) {
        SCOPED_TRACE(type);
        enterRoom(1600, roomOf(906, type));
        recorder->clear();
        reply(521, PacketBytes().i32(101011101).i32(380).i32(460));
        settle();
        ASSERT_TRUE(city->inScene());
        const auto boards = recorder->bodies(EventConst::SHOW_UI);
        const bool board = std::any_of(boards.begin(), boards.end(),
                                       [](const UIConstWrapper& w) { return w.uiConst == &GameConst::ASSTASK_CONST; });
        EXPECT_EQ(board, shown);
    }
}

}  // namespace
}  // namespace scenestest
