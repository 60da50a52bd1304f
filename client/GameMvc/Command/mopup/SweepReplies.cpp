/*
 * Carries the server's sweep replies to the sweep board's mediator. Each reply that has a body to
 * read takes it into locals first, then looks the board up and calls the method that moves its
 * state. The reward record has one reader, shared by the progress reply, which holds two such
 * records in a row, and the login reply, which holds one.
 */
#include "GameMvc/Command/mopup/SweepReplies.h"

#include <string>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "xmlUtils/GateRoomXmlUtild.h"

namespace {

std::shared_ptr<MopupBoardMediator> sweepBoard() { return rt::find<MopupBoardMediator>(); }

}  // namespace

std::vector<RewardVo> R_AutoHangUpInfoUpdateCmd::readReward(RecvPacket& packet) {
    // The three leading ints are read together, since money and experience are on the wire even
    // when they are 0 and yield no reward.
    const int32_t money = packet.readInt();
    const int32_t experience = packet.readInt();
    const int32_t n = packet.readInt();
    std::vector<RewardVo> out;
    if (money > 0) {
        out.emplace_back(RewardVo::TYPE_ONE, 0, money);
        out.back().setName(ClientText::get(MopupBoardMediator::TEXT_MONEY));
    }
    if (experience > 0) {
        out.emplace_back(RewardVo::TYPE_TEN, 0, experience);
        out.back().setName(ClientText::get(MopupBoardMediator::TEXT_EXPERIENCE));
    }
    const auto limit = size_t(itemLimit.unsignedValue());
    size_t items = 0;
    bool dropped = false;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = packet.readInt();
        const int32_t count = packet.readInt();
        // Tested before the limit, so an empty entry neither uses up a place nor counts as
        // dropped.
        if (count <= 0) continue;
        // Reading goes on past the limit because more data may follow the record. With a limit of
        // 256 and 300 entries of positive count, 256 are kept and 44 are read past.
        if (items >= limit) {
            dropped = true;
            continue;
        }
        out.emplace_back(RewardVo::TYPE_SEVEN, id, count);
        ++items;
    }
    // Reported after the loop, so an overlong record gives one trace line and not one for each
    // lost item.
    if (dropped)
        rt::trace("R_AutoHangUpInfoUpdateCmd: a reward record holds more than", limit,
                  "items (sweep.maxRewardItems); the rest are dropped");
    return out;
}

void R_AutoHangUpStartCmd::read(RecvPacket& packet) {
    const int32_t type = packet.readInt();
    std::string roomName;
    int32_t price = 0;
    if (type != MopupBoardMediator::TYPE_ONE) {
        const int32_t room = packet.readInt();
        price = packet.readInt();
        roomName = GateRoomXmlUtild::getRoomNameById(room);
    }
    auto board = sweepBoard();
    if (!board) return;
    // The price is stored before sweepStarted runs, so the board already holds it then. A type 1
    // sweep has no price on the wire and leaves the old one standing.
    if (type != MopupBoardMediator::TYPE_ONE) board->jackalCompleteGold = price;
    board->sweepStarted(type, roomName);
}

void R_AutoHangUpInfoUpdateCmd::read(RecvPacket& packet) {
    const int32_t type = packet.readByte();
    const std::vector<RewardVo> run = readReward(packet);
    // Both records have the same layout, so only the order tells them apart: the single run comes
    // first, the sum second.
    std::vector<RewardVo> total = readReward(packet);
    bool more = false;
    std::string nextRoom;
    int32_t price = 0;
    if (type != MopupBoardMediator::TYPE_ONE) {
        more = packet.readBoolean();
        if (more) {
            const int32_t room = packet.readInt();
            price = packet.readInt();
            nextRoom = GateRoomXmlUtild::getRoomNameById(room);
        }
    }
    auto board = sweepBoard();
    if (!board) return;
    // Without a next room there is no new price, and the 0 held in the local must not overwrite
    // the board's value.
    if (more) board->jackalCompleteGold = price;
    board->runEnded(type, run, std::move(total), more, nextRoom);
}

void R_AutoHangUpCancelCmd::read(RecvPacket&) {
    if (auto board = sweepBoard()) board->sweepCancelled();
}

void R_AutoHangUpGainRewardCmd::read(RecvPacket&) {
    if (auto board = sweepBoard()) board->rewardsCollected();
}

void R_AutoHangUpRewardInitCmd::read(RecvPacket& packet) {
    std::vector<RewardVo> waiting = R_AutoHangUpInfoUpdateCmd::readReward(packet);
    // Assigned directly, without a call to runEnded, because no run has just finished.
    if (auto board = sweepBoard()) board->totalAward = std::move(waiting);
}

void R_AutoHangUpInfoBeforeBeginCmd::read(RecvPacket& packet) {
    const int32_t seconds = packet.readInt();
    if (auto board = sweepBoard()) board->estimateReceived(seconds);
}

GAME_COMMAND(R_AutoHangUpStartCmd)
GAME_COMMAND(R_AutoHangUpInfoUpdateCmd)
GAME_COMMAND(R_AutoHangUpCancelCmd)
GAME_COMMAND(R_AutoHangUpGainRewardCmd)
GAME_COMMAND(R_AutoHangUpRewardInitCmd)
GAME_COMMAND(R_AutoHangUpInfoBeforeBeginCmd)
