#pragma once
// The card album against a connected client, over the shipped card table:
// deck 1 (people) holds suit 1 (cards 101, 102) and suit 2 (103, 104), all
// of target 5; deck 0 (scene) suit 2 (209), suit 3 (201, 202) and suit 4
// (203), target 3; suits without cards are never complete. Bodies of the
// album packets.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameMvc/Proxy/Poker/CollectionPokerProxy.h"
#include "NoteRecorder.h"
#include "WireFixture.h"

namespace hud {

inline constexpr uint16_t POKER_INIT = 392, POKER_HAVE = 425, POKER_GET_REWARD = 426, USED_KING = 427;
inline constexpr int32_t SMALL_KING = 50001, BIG_KING = 50002;

struct CardCount {
    int32_t id;
    int32_t count;
    bool doubled = false;
};

inline Fields initBody(const std::vector<std::pair<int, int>>& taken, const std::vector<CardCount>& counts) {
    Fields f;
    f.intv(SMALL_KING).intv(BIG_KING).intv(int32_t(taken.size()));
    for (const auto& [deck, suit] : taken) f.byte(deck).byte(suit);
    f.intv(int32_t(counts.size()));
    for (const auto& c : counts) f.intv(c.id).intv(c.count).byte(c.doubled);
    return f;
}

inline Fields haveBody(const CardCount& c) { return Fields().intv(c.id).intv(c.count).byte(c.doubled); }

class AlbumTest : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        album = rt::find<CollectionPokerProxy>();
        ASSERT_TRUE(album);
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::MAIN_MENU_MSGPROMPT_CHANGE, EventConst::TARGET_TEXT_SHOW},
            "AlbumNotes");
        rt::Facade::getInstance().registerMediator(notes);
        requests();
    }
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("AlbumNotes");
        WireTest::TearDown();
    }
    // The badge changes of the card button: their counts, in order.
    std::vector<int32_t> badges() const {
        std::vector<int32_t> out;
        for (const auto& b : notes->bodies(EventConst::MAIN_MENU_MSGPROMPT_CHANGE))
            if (b.name == "cardBtn") out.push_back(b.count);
        return out;
    }
    std::vector<std::string> toasts() const { return screens->bodies(EventConst::SYSTEM_MESSAGE_ADD); }
    uint32_t countOf(int32_t id) const { return album->getPokerByID(id)->currentNum; }

    std::shared_ptr<CollectionPokerProxy> album;
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

}  // namespace hud
