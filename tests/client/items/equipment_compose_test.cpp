// The compose tab on a page of plain children: the need requests by
// selection kind, both need replies and what the page shows, the button
// states and tooltips, the compose and gold taps and the compose reply.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameMvc/Command/R_UpdateSelfInfoCmd.h"
#include "GameMvc/Command/equipment/ComposeReplies.h"
#include "GameMvc/Mediator/equipment/EquipmentComposeMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentSharePanelMediator.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "ItemsFixture.h"
#include "NetTestUtil.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/display/LabelClip.h"
#include "view/Item/EquipView.h"

using namespace itemstest;
using State = EquipmentComposeMediator::ButtonState;

namespace {

// Drives the compose tab with hand-made input: a test sets the selection in the equipment proxy,
// delivers reply packets through the facade, calls the tab's tap methods and then reads the page's
// fields and the frames written to the socket. The fixture builds the page and the player
// beforehand, and its helpers cover both directions of the traffic. The usual order is to choose,
// fill the bag, deliver the need reply and then tap, because texts and button states are checked
// against the latest reply. The socket keeps what was written, so a test that expects one
// particular request clears it first.
constexpr int32_t WEAPON = 210000001, NEXT_WEAPON = 210000002, HAT = 210000003, MATERIAL = 110000001;

class ComposeTab : public ItemsFixture {
protected:
    // Order matters here: the reply commands and the alert recorder are registered first, then the
    // page gets its named children and the player VIP level 4, and setViewComponent comes last so
    // that the tab meets a complete page.
    void SetUp() override {
        ItemsFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        proxy = rt::find<EquipmentProxy>();
        ASSERT_TRUE(proxy);
        f.registerCommand<R_EquipmentComposeNeedInfoCmd>(PacketConst::COMPOSE_EQUIPMENT_NEED_INFO_R);
        f.registerCommand<R_EquipmentComposeCmd>(PacketConst::COMPOSE_EQUIPMENT_R);
        // Catches the two alert notes, so a test can read an alert's text and call its yesFun in
        // place of a player's tap.
        alerts = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{"SHOW_ALERT", "SHOW_RECHARGE_ALERT"}, "ComposeAlerts");
        f.registerMediator(alerts);
        tab = std::make_shared<EquipmentComposeMediator>();
        f.registerMediator(tab);
        page = rt::make<rt::Sprite>();
        for (const char* b : {"ok_btn", "ok2_btn"}) {
            auto button = rt::make<rt::Sprite>();
            button->setName(b);
            auto label = rt::make<rt::TextField>();
            label->setName("label");
            button->addChild(label);
            page->addChild(button);
        }
        // The VIP test depends on these positions: with the gold button hidden, the plain one is
        // expected at the midpoint, (100 + 200) / 2 = 150.
        page->getChildByName("ok_btn")->setX(100);
        page->getChildByName("ok2_btn")->setX(200);
        for (const char* t :
             {"aimEquipName_txt", "needNumText", "materialNumText", "currentItemLabel", "currentMaterialLabel"}) {
            auto field = rt::make<rt::TextField>();
            field->setName(t);
            page->addChild(field);
        }
        for (const char* m : {"levelNotReach", "max_mc"}) {
            auto mark = rt::make<rt::Sprite>();
            mark->setName(m);
            page->addChild(mark);
        }
        for (const char* c : {"effect_mc", "effect"}) {
            auto clip = rt::make<rt::MovieClip>();
            // Four frames, the first labelled, give the effects a timeline that runs out once a
            // test advances the clock.
            std::vector<rt::Frame> frames(4);
            frames[0].label = "start";
            clip->setFrames(frames);
            clip->setName(c);
            page->addChild(clip);
        }
        stage->addChild(page);
        weapon = item<EquipVo>(WEAPON, 2, 2);
        // The number names this one piece while WEAPON names its kind; need requests carry the
        // kind, compose requests the number.
        weapon->number = 7001;
        coreOf(*commander()).id = 1001;
        vip(4);
        tab->setViewComponent(page);
    }
    PlayerVOPtr commander() const { return generals->selfGeneral(); }
    void vip(int32_t level) { coreOf(*commander()).vipLevel = level; }
    // Edits the proxy's selection without telling the tab, so a test either calls handleSelected
    // itself or goes straight to a need reply. A null piece means an empty slot of the given kind.
    void chooseSlot(ItemVoPtr worn, int32_t slot = 1) {
        proxy->selectedVO.type = EquipmentSelectedVO::SLOT;
        proxy->selectedVO.heroVO = asGeneral(commander());
        proxy->selectedVO.equipType = slot;
        proxy->selectedVO.item = std::move(worn);
    }
    // Material units in the bag.
    void holdMaterial(int32_t count) {
        // One stack with a fixed number, so the count is the stack's size; call it once in a test
        // rather than adding up stacks.
        auto bag = rt::find<BackpackProxy>();
        auto m = item(MATERIAL, 1, 1, 0);
        m->currentStack = count;
        m->number = 9001;
        bag->addItem(m);
    }
    void need(const PacketBytes& body) {
        rt::Facade::getInstance().send(PacketConst::COMPOSE_EQUIPMENT_NEED_INFO_R, reply(0x0149, body));
    }
    // A reply that allows composing, in wire order: the compose kind, the yes flag, the aim, the
    // needed piece, the material, its count, the money and the level flag. The count is what the
    // tests vary against the five units held.
    void positive(int32_t count, bool levelTooLow = false) {
        need(PacketBytes()
                 .i8(1)
                 .boolean(true)
                 .i32(NEXT_WEAPON)
                 .i32(WEAPON)
                 .i32(MATERIAL)
                 .i32(count)
                 .i32(50)
                 .boolean(levelTooLow));
    }
    // Wraps a body in a frame with its op number. The ops are written in hex here and in decimal
    // where requests are checked: 0x0149 is 329 and 0x014A is 330, so a request and its reply
    // share one number.
    static RecvPacketPtr reply(uint16_t op, const PacketBytes& body) {
        const auto frame = body.frame(op);
        return std::make_shared<RecvPacket>(frame.data(), frame.size());
    }
    std::vector<nettest::ClientFrame> sent() const { return nettest::clientFrames(socket->written()); }
    // A missing field reads as an empty string, so the comparison fails with a message instead of
    // the test crashing on a null pointer.
    std::string shown(const std::shared_ptr<rt::TextField>& field) const { return field ? field->htmlText() : ""; }

    std::shared_ptr<EquipmentProxy> proxy;
    std::shared_ptr<EquipmentComposeMediator> tab;
    std::shared_ptr<testsupport::NoteRecorder> alerts;
    std::shared_ptr<rt::Sprite> page;
    std::shared_ptr<EquipVo> weapon;
};

}  // namespace

TEST_F(ComposeTab, EachSelectionKindAsksItsOwnNeed) {
    struct Case {
        const char* what;
        std::function<void()> choose;
        std::vector<uint8_t> body;  // empty: no request
    };
    auto hat = item<EquipVo>(HAT, 2, 1);
    // The cases run in order on one proxy and inherit what earlier ones left. The bag case keeps
    // the general of the slot cases and must still send -1, and the last three keep the hat as the
    // chosen item and must still send nothing, so the selection's type decides.
    const std::vector<Case> cases = {
        {"a worn piece: by piece, config id and general", [&] { chooseSlot(weapon); },
         PacketBytes().i8(1).i8(1).i32(WEAPON).i32(1001).bytes()},
        {"an empty slot: by slot, general and slot kind", [&] { chooseSlot(nullptr, 3); },
         PacketBytes().i8(1).i8(2).i32(1001).i32(3).bytes()},
        {"a bag piece: by piece, general -1",
         [&] {
             proxy->selectedVO.type = EquipmentSelectedVO::BAG_PIECE;
             proxy->selectedVO.item = hat;
         },
         PacketBytes().i8(1).i8(1).i32(HAT).i32(-1).bytes()},
        {"a general alone: nothing", [&] { proxy->selectedVO.type = EquipmentSelectedVO::GENERAL; }, {}},
        {"the chip tab's bag: nothing", [&] { proxy->selectedVO.type = EquipmentSelectedVO::CHIP_BAG; }, {}},
        {"nothing chosen yet: nothing", [&] { proxy->selectedVO.type = EquipmentSelectedVO::NONE; }, {}},
    };
    for (const auto& c : cases) {
        c.choose();
        // Cleared after the choice, so the frames counted below come from handleSelected alone.
        socket->clearWritten();
        tab->handleSelected();
        const auto frames = sent();
        if (c.body.empty()) {
            EXPECT_TRUE(frames.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(frames[0].op, 329u) << c.what;
        EXPECT_EQ(frames[0].body, c.body) << c.what;
    }
}

// The three replies change one thing at a time, so a state can be traced to its cause: enough
// material, then too little, then enough again but with the level flag set.
TEST_F(ComposeTab, APositiveNeedShowsAimPieceAndMaterialAndGatesTheButtons) {
    chooseSlot(weapon);
    holdMaterial(5);
    positive(2);
    ASSERT_TRUE(tab->aimView->itemVo());
    EXPECT_EQ(tab->aimView->itemVo()->id, NEXT_WEAPON);
    EXPECT_EQ(tab->needView->itemVo(), weapon);  // the chosen piece itself
    EXPECT_EQ(tab->needMaterial->itemVo()->id, MATERIAL);
    EXPECT_EQ(shown(tab->materialNumText), "<font color='#00ff00'>5/2</font>");
    EXPECT_EQ(shown(tab->needNumText), "<font color='#00ff00'>1/1</font>");  // worn in the slot
    // Needed less held, 2 - 5 = -3: a value of zero or below means that no material is missing.
    EXPECT_EQ(tab->needMaterialCountYet, -3);
    EXPECT_EQ(tab->okState(), State::Enabled);
    EXPECT_EQ(tab->ok2State(), State::Enabled);

    positive(8);  // 5 of 8: the plain button locked, gold still usable
    EXPECT_EQ(shown(tab->materialNumText), "<font color='#ff0000'>5/8</font>");
    EXPECT_EQ(tab->okState(), State::Locked);
    EXPECT_EQ(tab->okTip(), InfoXmlUtild::getClientInfo(3038));
    EXPECT_EQ(tab->ok2State(), State::Enabled);

    // Five units cover the two needed, so the level flag is the one thing left to lock the
    // buttons, and unlike missing material it locks the gold button too.
    positive(2, true);  // the level does not allow the aim
    EXPECT_TRUE(tab->levelNotReach->visible());
    EXPECT_EQ(tab->okTip(), InfoXmlUtild::getClientInfo(3037));
    EXPECT_EQ(tab->ok2Tip(), InfoXmlUtild::getClientInfo(3037));
    EXPECT_EQ(tab->ok2State(), State::Locked);
}

TEST_F(ComposeTab, TheGoldButtonFollowsTheVipLevels) {
    // The game settings: visible from VIP 2, usable from VIP 4.
    struct Case {
        int32_t vip;
        int32_t g;
        bool shows;
        State state;
    };
    // The second number is the result of checkOpenVipPrivilege: 0 hides the gold button, 1 shows
    // it locked, 2 makes it usable. The state given for level 0 is not compared, because the
    // button is hidden there.
    for (const Case& c : {Case{0, 0, false, State::Inert}, Case{2, 1, true, State::Locked},
                          Case{3, 1, true, State::Locked}, Case{4, 2, true, State::Enabled}}) {
        vip(c.vip);
        tab->reset();
        EXPECT_EQ(tab->checkOpenVipPrivilege(), c.g) << c.vip;
        EXPECT_EQ(tab->ok2_btn->visible(), c.shows) << c.vip;
        if (c.shows) {
            EXPECT_EQ(tab->ok2State(), c.state) << c.vip;
        }
        EXPECT_EQ(tab->ok_btn->x(), c.shows ? 100 : 150) << c.vip;  // alone in the middle
    }
    // The loop ended at level 4, where the button is usable and has nothing to explain.
    EXPECT_EQ(tab->ok2Tip(), "");
    // The tip names the level that unlocks the button, 4, and not the player's own level 3.
    vip(3);
    tab->checkOpenVipPrivilege();
    EXPECT_EQ(tab->ok2Tip(), StringTool::replace(InfoXmlUtild::getClientInfo(3051), "{p0}", "4"));

    vip(4);  // medals take no gold top-up
    // The piece is an ordinary weapon and the VIP level is high enough, so slot kind 6 in the
    // selection is what locks the gold button.
    chooseSlot(item<EquipVo>(WEAPON, 2, 2), 6);
    holdMaterial(5);
    positive(2);
    EXPECT_EQ(tab->ok2State(), State::Locked);
    EXPECT_EQ(tab->ok2Tip(), InfoXmlUtild::getClientInfo(3039));
}

TEST_F(ComposeTab, ComposeAndGoldTapsSendByTheSelection) {
    chooseSlot(weapon);
    holdMaterial(5);
    positive(2);
    socket->clearWritten();
    tab->composeTap();
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].op, 330u);
    // The fields are the aim's config id, the gold flag, the place of the piece used up (2 for
    // worn, 1 for the bag), the general and the piece's number.
    EXPECT_EQ(frames[0].body, PacketBytes().i32(NEXT_WEAPON).boolean(false).i8(2).i32(1001).i32(7001).bytes());
    EXPECT_TRUE(tab->effectPlayer->isPlaying());

    socket->clearWritten();
    // The five units held cover the two needed, so no alert comes between the tap and the request,
    // even though the effect of the first tap was started just before.
    tab->goldTap();  // nothing missing: gold compose at once
    frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].body, PacketBytes().i32(NEXT_WEAPON).boolean(true).i8(2).i32(1001).i32(7001).bytes());

    positive(8);  // three units missing at the mall price
    socket->clearWritten();
    tab->composeTap();  // locked: nothing
    EXPECT_TRUE(sent().empty());
    // The price is read from the mall data rather than written out, so the test holds when that
    // data changes. With 8 needed and 5 held, 3 units must be paid for.
    const int32_t price = ItemXmlUtil::createMallVoByItemId(MATERIAL)->price;
    // Exactly the cost: gold equal to the price must be enough, and one less is tried at the end.
    valuesOf(*commander()).gold = price * 3;
    tab->goldTap();
    ASSERT_EQ(alerts->count("SHOW_ALERT"), 1u);
    const auto* alert = alerts->first("SHOW_ALERT")->body(EventConst::SHOW_ALERT);
    EXPECT_NE(alert->desc.find(std::to_string(price * 3)), std::string::npos);
    EXPECT_TRUE(sent().empty());
    // The request leaves on the confirmation and not on the tap. It carries the gold flag but
    // neither a price nor a count.
    alert->yesFun();
    frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].body, PacketBytes().i32(NEXT_WEAPON).boolean(true).i8(2).i32(1001).i32(7001).bytes());

    socket->clearWritten();
    valuesOf(*commander()).gold = price * 3 - 1;  // short: the recharge alert, no request
    tab->goldTap();
    ASSERT_EQ(alerts->count("SHOW_RECHARGE_ALERT"), 1u);
    // The alert is given the full cost of the three units, not the one gold that is lacking.
    EXPECT_EQ(alerts->first("SHOW_RECHARGE_ALERT")->body(EventConst::SHOW_RECHARGE_ALERT)->needed, price * 3);
    EXPECT_TRUE(sent().empty());
}

TEST_F(ComposeTab, AnEmptySlotComposesFromTheBagOrAsksForThePiece) {
    chooseSlot(nullptr, 1);
    holdMaterial(5);
    positive(2);
    EXPECT_EQ(shown(tab->needNumText), "<font color='#ff0000'>0/1</font>");
    EXPECT_TRUE(tab->currentItemLabel->mouseEnabled());
    // The material suffices, 5 for 2, so the alert can be due to nothing but the missing piece.
    tab->composeTap();  // the piece is missing: the alert instead
    EXPECT_EQ(alerts->count("SHOW_ALERT"), 1u);

    auto bagWeapon = item<EquipVo>(WEAPON, 2, 1, 3);
    bagWeapon->number = 7005;
    rt::find<BackpackProxy>()->addItem(bagWeapon);
    // The same reply is delivered again after the bag has changed, and the piece count goes from
    // 0/1 to 1/1.
    positive(2);
    EXPECT_EQ(shown(tab->needNumText), "<font color='#00ff00'>1/1</font>");
    socket->clearWritten();
    tab->composeTap();
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    // The slot is still the selection, so the general stays in the request, but the place byte is
    // 1 because the piece comes from the bag.
    EXPECT_EQ(frames[0].body, PacketBytes().i32(NEXT_WEAPON).boolean(false).i8(1).i32(1001).i32(7005).bytes());
}

TEST_F(ComposeTab, NegativeAndEarlyRepliesAndTheComposeReply) {
    chooseSlot(weapon);
    // A refusal is shorter: after the no flag comes a single reason byte, 1 for a piece that
    // cannot be composed and 2 for one with no further step.
    need(PacketBytes().i8(1).boolean(false).i8(1));
    EXPECT_NE(tab->aimEquipName_txt->text().find("无法合成"), std::string::npos);
    EXPECT_FALSE(tab->max_mc->visible());
    EXPECT_EQ(tab->okState(), State::Inert);
    EXPECT_EQ(tab->ok2State(), State::Inert);
    need(PacketBytes().i8(1).boolean(false).i8(2));  // the end of the chain
    EXPECT_TRUE(tab->max_mc->visible());
    // With no next piece to show, the aim view holds the chosen piece itself.
    EXPECT_EQ(tab->aimView->itemVo(), weapon);
    tab->goldTap();  // inert: nothing
    EXPECT_TRUE(sent().empty());

    // A bag piece composed: the selection moves to the new piece, asks again, plays the effect.
    auto newPiece = item<EquipVo>(NEXT_WEAPON, 2, 1, 4);
    newPiece->number = 7100;
    // The reply carries just a number, so the new piece must be in the bag before the reply
    // arrives for the tab to find it.
    rt::find<BackpackProxy>()->addItem(newPiece);
    proxy->selectedVO.type = EquipmentSelectedVO::BAG_PIECE;
    proxy->selectedVO.item = weapon;
    socket->clearWritten();
    rt::Facade::getInstance().send(PacketConst::COMPOSE_EQUIPMENT_R,
                                   reply(0x014A, PacketBytes().boolean(true).i32(7100)));
    EXPECT_EQ(proxy->selectedVO.item, newPiece);
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    // The follow-up asks about the new piece's kind, with -1 for the general because the selection
    // is a bag piece.
    EXPECT_EQ(frames[0].body, PacketBytes().i8(1).i8(1).i32(NEXT_WEAPON).i32(-1).bytes());
    EXPECT_TRUE(tab->successPlayer->visible());
    run(1000);  // the success effect hides at the end of its timeline
    EXPECT_FALSE(tab->successPlayer->visible());

    socket->clearWritten();  // a new piece the bag lacks empties the tab
    rt::Facade::getInstance().send(PacketConst::COMPOSE_EQUIPMENT_R,
                                   reply(0x014A, PacketBytes().boolean(true).i32(7999)));
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(tab->aimView->itemVo());
    // Lets any effect of the previous reply run out, so the check below tells whether the failure
    // reply itself shows one.
    run(1000);
    rt::Facade::getInstance().send(PacketConst::COMPOSE_EQUIPMENT_R, reply(0x014A, PacketBytes().boolean(false)));
    EXPECT_FALSE(tab->successPlayer->visible());
}

// Runs without the fixture, so it resets the shared facade before and after itself to keep its
// registrations away from other tests. The tab is registered but has no page, so its views are
// still null when the reply comes in.
TEST(ComposeTabEarly, ANeedReplyBeforeThePageIsBuiltChangesNothing) {
    rt::Facade::getInstance().reset();
    auto tab = std::make_shared<EquipmentComposeMediator>();
    rt::Facade::getInstance().registerMediator(tab);
    rt::Facade::getInstance().registerCommand<R_EquipmentComposeNeedInfoCmd>(
        PacketConst::COMPOSE_EQUIPMENT_NEED_INFO_R);
    // Read up to the money field only: no level flag in this body.
    const auto body = PacketBytes().i8(1).boolean(true).i32(2).i32(1).i32(3).i32(2).i32(50);
    const auto frame = body.frame(0x0149);
    rt::Facade::getInstance().send(PacketConst::COMPOSE_EQUIPMENT_NEED_INFO_R,
                                   std::make_shared<RecvPacket>(frame.data(), frame.size()));
    EXPECT_FALSE(tab->hasComponent());
    EXPECT_FALSE(tab->aimView);
    rt::Facade::getInstance().reset();
}

TEST_F(ComposeTab, TheLinksOpenTheStoreTheMallOrTheCopyBoard) {
    holdMaterial(5);
    struct Case {
        const char* what;
        int32_t slot;
        std::vector<std::string> boards;
    };
    // Both cases get the same reply, which names the weapon, so the slot kind alone decides
    // between the store and the mall.
    for (const Case& c : {Case{"a weapon comes from the NPC store", 1, {"StoreSkin"}},
                          Case{"a medal comes from the mall", 6, {"MallSkin"}}}) {
        // The log gathers notes across the loop, so without this the second case would also see
        // the first one's board.
        log->notes.clear();
        chooseSlot(nullptr, c.slot);
        positive(2);
        ASSERT_TRUE(tab->currentItemLabel->mouseEnabled()) << c.what;
        rt::MouseEvent tap(rt::MouseEvent::CLICK);
        tab->currentItemLabel->dispatchEvent(tap);
        EXPECT_EQ(shownBoards(), c.boards) << c.what;
    }
    log->notes.clear();
    chooseSlot(weapon);
    positive(2);
    // The text of the link event picks the action: a bare # opens nothing, 1 opens the copy board.
    rt::TextEvent other(rt::TextEvent::LINK, "#");
    tab->currentMaterialLabel->dispatchEvent(other);
    EXPECT_TRUE(shownBoards().empty());
    rt::TextEvent copy(rt::TextEvent::LINK, "1");
    tab->currentMaterialLabel->dispatchEvent(copy);
    EXPECT_EQ(shownBoards(), std::vector<std::string>{"copySkin"});
}

// The pushed player values reach the compose page by the panel's tab: a
// VIP change asks again on tab 0 whether or not the board shows (the same
// level said again does not); a gold change only while the board is on
// stage (never here: no board is shown).
TEST_F(ComposeTab, AGoldOrVipChangeAsksAgainByThePanelsTab) {
    rt::Facade::getInstance().registerCommand<R_UpdateSelfInfoCmd>(PacketConst::UPDATE_SELE_R);
    auto panel = std::make_shared<EquipmentSharePanelMediator>();
    rt::Facade::getInstance().registerMediator(panel);
    chooseSlot(weapon);
    const auto ask = PacketBytes().i8(1).i8(1).i32(WEAPON).i32(1001).bytes();
    // Sends one pushed value, with type 2 for the VIP level and 11 for gold, and returns the
    // requests that followed. It clears the socket first, so anything written by the tab switch
    // before it is not counted.
    auto push = [&](int8_t type, int32_t value) {
        socket->clearWritten();
        rt::Facade::getInstance().send(PacketConst::UPDATE_SELE_R,
                                       reply(0x0110, PacketBytes().boolean(false).i8(type).i32(value)));
        return sent();
    };
    struct Case {
        const char* what;
        int tab;
        int8_t type;
        int32_t value;
        bool asks;
    };
    // The order counts: the player starts at level 4, so 5 is a change, the second 5 is not, and 6
    // is a change again that stays silent because of the tab.
    for (const Case& c : {Case{"VIP, compose tab", 0, 2, 5, true}, Case{"the same VIP level again", 0, 2, 5, false},
                          Case{"gold, board not shown", 0, 11, 500, false},
                          Case{"VIP, strengthen tab without its page", 1, 2, 6, false}}) {
        panel->setTabIndex(c.tab);
        const auto frames = push(c.type, c.value);
        if (!c.asks) {
            EXPECT_TRUE(frames.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(frames[0].body, ask) << c.what;
    }
}
