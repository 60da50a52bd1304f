/*
 * Drives the tavern board through the wire and the pointer. Each test starts with the HUD shown,
 * VIP level 3 and 800 gold. A test feeds op 464 to get the board on stage, acts on it, then
 * compares the request bodies sent with bytes built by the same field writer. The request log is
 * shared and emptied by reading, so the order of reads matters.
 */
#pragma once
// The tavern on the display tree over a recording connection: the HUD with
// the hall, the library "pubSwf", the player's VIP level and gold, and the
// tavern info of op 464 built field by field.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameMvc/Mediator/pub/PubMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/pub/PubProxy.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "WireFixture.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "tool/BubbleDialogueTool.h"
#include "tool/bitmap/BitmapAnimation.h"
#include "view/Alert.h"

namespace pubtest {

constexpr uint16_t OP_CASH = 354, OP_INFO = 464, OP_OPEN = 465, OP_PUSH = 466, OP_VIP = 467;

// The defaults agree with each other: 5 in total less 1 used leaves 4, as 2 free and 2 charged.
// Tests name fields with designated initializers, which must follow the declaration order.
struct Info {
    int32_t total = 5, used = 1, free = 2, charge = 2, current = 0;
    bool more = false;
    int32_t min = 100, max = 500;
};

inline nettest::Bytes info(const Info& i) {
    hud::Fields f;
    // The write order is the message layout: five integers, the flag as a single byte, then the
    // reward range.
    f.intv(i.total).intv(i.used).intv(i.free).intv(i.charge).intv(i.current).byte(i.more ? 1 : 0);
    f.intv(i.min).intv(i.max);
    return f;
}

inline nettest::Bytes ints(std::initializer_list<int32_t> values) {
    hud::Fields f;
    for (int32_t v : values) f.intv(v);
    return f;
}

class PubTest : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("pubSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/pubSwf.xml"));
        notes = std::make_shared<hud::NoteLog>(
            std::vector<std::string>{EventConst::ACTIVITY_COUNT_CHANGE, EventConst::UPDATE_PUB_BTN_STATE},
            "PubTestNotes");
        rt::Facade::getInstance().registerMediator(notes);
        showHud();
        proxy = rt::find<PubProxy>();
        ASSERT_TRUE(proxy);
        player(3, 800);
        // Drops what the setup itself sent, so that a test's first read holds its own requests
        // only.
        requests();
    }
    void TearDown() override {
        // The bubbles, the switched-off alerts and the tweens are static state that would carry
        // over into the next test.
        BubbleDialogueTool::clearAll();
        Alert::notPointArr.clear();
        rt::Tween::killAll();
        WireTest::TearDown();
    }
    void player(int32_t vip, int32_t gold) {
        auto generals = rt::find<GeneralInfosProxy>();
        // A failed assertion here leaves this helper only; the test itself goes on.
        ASSERT_TRUE(generals && generals->selfGeneral());
        coreOf(*generals->selfGeneral()).vipLevel = vip;
        valuesOf(*generals->selfGeneral()).gold = gold;
    }
    // Op 464 and the 100 ms of the board's showing.
    std::shared_ptr<PubMediator> open(const Info& i = {}) {
        reply(OP_INFO, info(i));
        advance(100);
        auto board = rt::find<PubMediator>();
        // This does not stop the test, so the result can be null and callers check it.
        EXPECT_TRUE(board && board->isStage());
        return board;
    }
    void close() {
        send(EventConst::HIDE_UI, std::string(PubMediator::NAME));
        advance(100);
    }
    // The requests of one op since the last call to requests().
    std::vector<nettest::Bytes> sent(uint32_t op) {
        std::vector<nettest::Bytes> out;
        // Reading takes the requests of every op, so those of other ops are lost to a later call.
        for (const auto& s : requests())
            if (s.op == op) out.push_back(s.body);
        return out;
    }
    // Press on the girl, hold `ms` and release there.
    void hold(const PubMediator& board, int64_t ms) {
        // Taken once, so the release lands where the press did even if the girl's bounds change
        // meanwhile.
        const rt::Point p = girlPoint(board);
        stage->pointerDown(p.x, p.y);
        if (ms > 0) advance(ms);
        stage->pointerUp(p.x, p.y);
    }
    rt::Point girlPoint(const PubMediator& board) const {
        const rt::Rect r = board.girl->getBounds(stage.get());
        // The centre in stage coordinates: x 100 with width 40 gives 120.
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    std::shared_ptr<PubProxy> proxy;
    std::shared_ptr<hud::NoteLog> notes;
};

}  // namespace pubtest
