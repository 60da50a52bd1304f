// The resolve and chip tabs of the workshop on pages of plain children, and
// the equipment family's boards and commands that nothing opens: the
// resolve target kept from the tap to the animation's end, the hole states,
// the chip replies for owners 1 and 2, the forging board's inert layout,
// the recycle board off the stage and the remove-all request.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/Args/Net/R_ArgsInitCmd.h"
#include "GameMvc/Command/equip/Net/S_EquipmentRemoveAllCmd.h"
#include "GameMvc/Command/equipment/ChipReplies.h"
#include "GameMvc/Command/equipment/ComposeReplies.h"
#include "GameMvc/Command/equipment/R_EquipmentResolveCmd.h"
#include "GameMvc/Mediator/equip/EquipRecycleBoardMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentChipMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentResolveMediator.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "ItemsFixture.h"
#include "NetTestUtil.h"
#include "VO/ArgsInitVo.h"
#include "VO/ChipItemVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralVOPtr.h"
#include "rt/display/LabelClip.h"
#include "view/Item/ChipItemView.h"
#include "view/Item/EquipView.h"
#include "view/equipment/EquipmentCells.h"
#include "view/equipment/EquipmentChipCell.h"

using namespace itemstest;

namespace {

// Tests the mediators through their public methods and through packets delivered over the facade,
// then checks the views, the recorded notes and the frames written to the socket. WorkshopPage
// holds what the tests share: an empty page on the stage, a recorder for alerts and opened boards,
// and helpers that add named children or pick out requests by op. ResolveTab and ChipTab fill that
// page first and attach it to their mediator afterwards. The chip tests also depend on session
// parameters kept outside the fixture, which are loaded by packet and reset after a test.
constexpr int32_t WEAPON = 210000001, HAT = 210000003, CHIP = 310000101;

class WorkshopPage : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        proxy = rt::find<EquipmentProxy>();
        ASSERT_TRUE(proxy);
        alerts = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{"SHOW_ALERT", "SHOW_UI"},
                                                             "PageAlerts");
        rt::Facade::getInstance().registerMediator(alerts);
        coreOf(*commander()).id = 1001;
        page = rt::make<rt::Sprite>();
        stage->addChild(page);
    }
    PlayerVOPtr commander() const { return generals->selfGeneral(); }
    // Builds a named clip and puts it on the page. A label goes on the first frame, so a labelled
    // clip needs at least one frame.
    std::shared_ptr<rt::MovieClip> clip(const std::string& name, int frames, const char* label = nullptr) {
        auto c = rt::make<rt::MovieClip>();
        std::vector<rt::Frame> f(static_cast<std::size_t>(frames));
        if (label) f[0].label = label;
        c->setFrames(f);
        c->setName(name);
        c->addChild(rt::make<rt::Sprite>());
        page->addChild(c);
        return c;
    }
    std::shared_ptr<rt::TextField> field(const std::string& name) {
        auto t = rt::make<rt::TextField>();
        t->setName(name);
        page->addChild(t);
        return t;
    }
    // The note name selects the command that runs, while the op is just written into the frame, so
    // the two have to be kept in step by hand.
    void deliver(rt::Note<std::shared_ptr<RecvPacket>> name, uint16_t op, const PacketBytes& body) {
        const auto frame = body.frame(op);
        rt::Facade::getInstance().send(name, std::make_shared<RecvPacket>(frame.data(), frame.size()));
    }
    // Filters by op, so unrelated traffic does not disturb a count. It does not empty the socket:
    // repeated calls see the same frames, and older ones count until clearWritten.
    std::vector<nettest::ClientFrame> sent(uint32_t op) const {
        std::vector<nettest::ClientFrame> out;
        for (auto& f : nettest::clientFrames(socket->written()))
            if (f.op == op) out.push_back(f);
        return out;
    }
    // The newest alert, or null when none was shown, so callers assert on it before reading.
    const AlertOptions* lastAlert() const {
        const auto all = alerts->named("SHOW_ALERT");
        return all.empty() ? nullptr : all.back()->body(EventConst::SHOW_ALERT);
    }
    std::shared_ptr<EquipmentProxy> proxy;
    std::shared_ptr<testsupport::NoteRecorder> alerts;
    std::shared_ptr<rt::Sprite> page;
};

class ResolveTab : public WorkshopPage {
protected:
    void SetUp() override {
        WorkshopPage::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerCommand<R_EquipmentComposeNeedInfoCmd>(PacketConst::COMPOSE_EQUIPMENT_NEED_INFO_R);
        f.registerCommand<R_EquipmentResolveCmd>(PacketConst::RESOLVE_EQUIPMENT_R);
        tab = std::make_shared<EquipmentResolveMediator>();
        f.registerMediator(tab);
        // The children have to be on the page before setViewComponent is called below.
        clip("ok_btn", 3);
        field("aimEquipName_txt");
        clip("effect_mc", 6, "start");
        clip("effect", 4, "start");
        tab->setViewComponent(page);
        // The two qualities lie on either side of the confirmation rule: 3 resolves without
        // asking, 4 asks first.
        plain = piece(HAT, 7002, 3);
        rare = piece(WEAPON, 7001, 4);
    }
    // Quality is set by hand so that the test does not depend on the item's own data. The piece is
    // not put in the bag; the selection alone carries it to the tab.
    std::shared_ptr<EquipVo> piece(int32_t id, int32_t number, int32_t quality) {
        auto p = item<EquipVo>(id, 2, 1);
        p->number = number;
        p->quality = quality;
        return p;
    }
    // Does the panel's part: it stores the choice in the proxy and then tells the tab, which sends
    // the need request.
    void chooseBag(const ItemVoPtr& p) {
        proxy->selectedVO.type = EquipmentSelectedVO::BAG_PIECE;
        proxy->selectedVO.item = p;
        tab->handleSelected();
    }
    std::shared_ptr<EquipmentResolveMediator> tab;
    std::shared_ptr<EquipVo> plain, rare;
};

TEST_F(ResolveTab, AChoiceAsksByConfigIdAndEnablesTheButtonAtOnce) {
    chooseBag(plain);
    ASSERT_EQ(sent(329).size(), 1u);
    // The leading 2 marks the resolve kind, where the compose tab sends 1, and the same 2 opens
    // the reply. The piece goes by config id here, but by its number in the resolve request.
    EXPECT_EQ(sent(329)[0].body, PacketBytes().i8(2).i8(1).i32(HAT).bytes());
    // Checked before any reply is delivered: the button does not wait for the server, and a later
    // refusal takes it back.
    EXPECT_TRUE(tab->okEnabled());
    deliver(PacketConst::COMPOSE_EQUIPMENT_NEED_INFO_R, 0x0149, PacketBytes().i8(2).boolean(true));
    EXPECT_EQ(tab->aimEquip->itemVo(), plain);
    EXPECT_EQ(tab->aimEquipName_txt->htmlText(), plain->colorName());
    deliver(PacketConst::COMPOSE_EQUIPMENT_NEED_INFO_R, 0x0149, PacketBytes().i8(2).boolean(false));
    EXPECT_FALSE(tab->okEnabled()) << "a refusal after the choice disables the button again";
    EXPECT_EQ(tab->aimEquipName_txt->htmlText(), InfoXmlUtild::getClientInfo(3026));
}

TEST_F(ResolveTab, BelowQualityFourTheRequestFollowsTheAnimation) {
    chooseBag(plain);
    // Drops the need request made by the choice before the tap is watched.
    socket->clearWritten();
    tab->resolveTap();
    EXPECT_EQ(alerts->count("SHOW_ALERT"), 0u);
    EXPECT_TRUE(sent(331).empty()) << "nothing before the animation's end";
    // Advances the clock past the end of the effect, which is what releases the request.
    run(2000);
    ASSERT_EQ(sent(331).size(), 1u);
    EXPECT_EQ(sent(331)[0].body, PacketBytes().i8(1).i32(7002).bytes());
    deliver(PacketConst::RESOLVE_EQUIPMENT_R, 0x014B, PacketBytes().boolean(true));
    EXPECT_FALSE(tab->okEnabled());
    EXPECT_EQ(tab->aimEquipName_txt->htmlText(), InfoXmlUtild::getClientInfo(3021));
    deliver(PacketConst::RESOLVE_EQUIPMENT_R, 0x014B, PacketBytes().boolean(false));
    EXPECT_EQ(tab->aimEquipName_txt->htmlText(), InfoXmlUtild::getClientInfo(3026));
}

// Three pieces are in play: 7001 is tapped, 7002 is chosen while the alert is open and 7005 during
// the animation. The request must name 7001, so the target is fixed at the tap and not read from
// the selection later.
TEST_F(ResolveTab, TheConfirmedPieceIsResolvedEvenWhenAnotherIsChosenMeanwhile) {
    chooseBag(rare);
    socket->clearWritten();
    tab->resolveTap();
    const auto* alert = lastAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, StringTool::replace(InfoXmlUtild::getClientInfo(3047), "{p0}", rare->colorName()));
    EXPECT_TRUE(alert->hasNoBtn);
    chooseBag(plain);  // another piece tapped before the confirmation
    alert->yesFun();
    // Long enough for the effect to be under way but not finished, so the next choice falls in the
    // middle of it.
    run(200);
    chooseBag(piece(HAT, 7005, 2));  // and another while the animation plays
    run(2000);
    ASSERT_EQ(sent(331).size(), 1u);
    EXPECT_EQ(sent(331)[0].body, PacketBytes().i8(1).i32(7001).bytes()) << "the piece confirmed";
    // The kept target is dropped once the request is out, so it cannot leak into the next resolve.
    EXPECT_FALSE(tab->target());
}

TEST_F(ResolveTab, TappingThePieceViewEmptiesThePage) {
    chooseBag(plain);
    deliver(PacketConst::COMPOSE_EQUIPMENT_NEED_INFO_R, 0x0149, PacketBytes().i8(2).boolean(true));
    // The second argument makes the click bubble, as a real tap on something inside the view
    // would.
    rt::MouseEvent tap(rt::MouseEvent::CLICK, true);
    tab->aimEquip->dispatchEvent(tap);
    EXPECT_FALSE(tab->aimEquip->itemVo());
    EXPECT_FALSE(tab->okEnabled());
    EXPECT_EQ(proxy->selectedVO.item, plain) << "the panel's choice stays";
}

class ChipTab : public WorkshopPage {
protected:
    void SetUp() override {
        WorkshopPage::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerCommand<R_ChipHoleAddCmd>(PacketConst::CHIP_HOLE_ADD_R);
        f.registerCommand<R_InsetChipEquipmentCmd>(PacketConst::INSET_CHIP_EQUIPMENT_R);
        f.registerCommand<R_PickChipEquipmentCmd>(PacketConst::PICK_CHIP_EQUIPMENT_R);
        // Registered before the page is attached, so that it hears the drop targets the tab
        // announces.
        drops = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{"ITEM_DRAG_ADD_TARGETVIEW"},
                                                            "ChipDrops");
        f.registerMediator(drops);
        tab = std::make_shared<EquipmentChipMediator>();
        f.registerMediator(tab);
        // Five places with four holes each, named by place and hole counted from 1. The hole clips
        // have two frames, the first for open and the second for closed.
        for (int place = 1; place <= 5; ++place) {
            clip("equip" + std::to_string(place), 1)->setPosition(20 * place, 200);
            for (int h = 1; h <= 4; ++h) clip("equip" + std::to_string(place) + "_chip" + std::to_string(h), 2);
        }
        field("chipLinkLabel");
        f.registerCommand<R_ArgsInitCmd>(PacketConst::ARGS_INIT_R);
        // Goes through the command registered just above, so the two lines cannot be swapped.
        costs({100, 200, 400, 800});
        weapon = item<EquipVo>(WEAPON, 2, 2);
        weapon->number = 7001;
        chip = item<ChipItemVo>(CHIP, 3, 2);
        chip->number = 8001;
        // Two open holes, one with a chip and one empty, then two closed ones: the number of open
        // holes sets the price the tests expect.
        weapon->chipList = {hole(0, true, chip), hole(1, true, nullptr), hole(2, false, nullptr),
                            hole(3, false, nullptr)};
        // The weapon is the general's whole gear and must be in place before update, which shows
        // the general's holes.
        gearOf(*commander()).equips = {weapon};
        tab->setViewComponent(page);
        tab->update();
    }
    void TearDown() override {
        // The parameters outlive the fixture, so without the reset the prices of one test would
        // reach the next.
        ArgsInitVo::reset();
        WorkshopPage::TearDown();
    }
    // The session parameters with these hole prices and nothing else.
    void costs(const std::vector<int32_t>& prices) {
        PacketBytes body;
        body.i16(800).i16(0).i32(0).i32(int32_t(prices.size()));
        for (int32_t p : prices) body.i32(p);
        body.i32(1).i32(1).i32(0).i32(0).boolean(true).i16(0).i8(0).i8(0);
        deliver(PacketConst::ARGS_INIT_R, 0x0109, body);
        ASSERT_EQ(proxy->openHoleItemsMoney(), prices);
    }
    // The index counts from 0 as in the chip list and on the wire, while the cells on the page
    // count from 1.
    static EquipChipVoPtr hole(int32_t index, bool open, ItemVoPtr chip) {
        auto h = std::make_shared<EquipChipVo>();
        h->index = index;
        h->isOpen = open;
        h->item = std::move(chip);
        return h;
    }
    // Cell n shows chipList[n - 1] of the weapon, so cell(3) is the first closed hole.
    std::shared_ptr<EquipmentChipCell> cell(int n) const { return tab->hole(weapon->equipType, n); }
    std::shared_ptr<EquipmentChipMediator> tab;
    std::shared_ptr<testsupport::NoteRecorder> drops;
    std::shared_ptr<EquipVo> weapon;
    std::shared_ptr<ChipItemVo> chip;
};

TEST_F(ChipTab, TheFirstGeneralShowsWithItsHoles) {
    EXPECT_EQ(tab->shownGeneral(), asGeneral(commander()));
    EXPECT_EQ(proxy->selectedVO.heroVO, asGeneral(commander()));
    // 5 places times 4 holes = 20, including holes of places where the general wears nothing.
    EXPECT_EQ(drops->count("ITEM_DRAG_ADD_TARGETVIEW"), 20u) << "every hole takes drops";
    for (const auto* note : drops->named("ITEM_DRAG_ADD_TARGETVIEW"))
        EXPECT_EQ(note->body(EventConst::ITEM_DRAG_ADD_TARGETVIEW)->code, 18);
    // Two holes are open, so the next one costs prices[2] = 400. Both closed holes quote it: the
    // price follows the number of open holes, not the hole's position, which would give 800 for
    // the fourth.
    const std::string cost = StringTool::replace(InfoXmlUtild::getClientInfo(3033), "{p0}", "400");
    struct Case {
        int n;
        bool open;
        ItemVoPtr shown;
        std::string tip;
    };
    for (const Case& c : {Case{1, true, chip, ""}, Case{2, true, nullptr, InfoXmlUtild::getClientInfo(3058)},
                          Case{3, false, nullptr, cost}, Case{4, false, nullptr, cost}}) {
        auto h = cell(c.n);
        ASSERT_TRUE(h) << c.n;
        EXPECT_TRUE(h->visible()) << c.n;
        EXPECT_EQ(h->isOpen(), c.open) << c.n;
        EXPECT_EQ(h->clip()->currentFrame(), c.open ? 1 : 2) << c.n;
        EXPECT_EQ(h->data(), c.shown) << c.n;
        EXPECT_EQ(h->chipView()->visible(), c.open) << c.n;
        EXPECT_EQ(tab->holeTip(*h), c.tip) << c.n;
        EXPECT_EQ(h->name(), "equip" + std::to_string(weapon->equipType) + "_chip" + std::to_string(c.n));
    }
    // The general wears one piece, so the holes of the other four places stay hidden.
    for (int32_t other : {1, 2, 3, 4, 5}) {
        if (other == weapon->equipType) continue;
        for (int n = 1; n <= 4; ++n) EXPECT_FALSE(tab->hole(other, n)->visible()) << other << n;
    }
    EXPECT_FALSE(tab->heroCells()[1]->data()) << "a formation of one: the other cells are empty";
    // Tapping an empty cell must leave the shown general as it is.
    tab->heroTap(*tab->heroCells()[1]);
    EXPECT_EQ(tab->shownGeneral(), asGeneral(commander()));
    tab->reset();
    EXPECT_FALSE(cell(1)->visible()) << "another tab hides the holes";
}

TEST_F(ChipTab, TapsAskToOpenAndTakeOutAtOnce) {
    socket->clearWritten();
    tab->holeTap(*cell(3));
    const auto* alert = lastAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, StringTool::replace(InfoXmlUtild::getClientInfo(3019), "{p0}", "400"));
    // The tap alone sends nothing; the request waits for yesFun.
    EXPECT_TRUE(sent(319).empty());
    alert->yesFun();
    ASSERT_EQ(sent(319).size(), 1u);
    // The fields are the owner kind 2, the piece's number, the hole counted from 0 and the
    // general, so cell 3 goes out as 2.
    EXPECT_EQ(sent(319)[0].body, PacketBytes().i32(2).i32(7001).i32(2).i32(1001).bytes());
    // Taking a chip out has no confirmation, and cell 1 goes out as hole 0.
    tab->holeTap(*cell(1));
    ASSERT_EQ(sent(351).size(), 1u);
    EXPECT_EQ(sent(351)[0].body, PacketBytes().i32(2).i32(7001).i32(0).i32(1001).bytes());
    const std::size_t asked = alerts->count("SHOW_ALERT");
    tab->holeTap(*cell(2));
    EXPECT_EQ(alerts->count("SHOW_ALERT"), asked) << "an open empty hole does nothing";

    // Two prices for a weapon with two open holes: prices[2] does not exist, so the tip shows a
    // question mark and the tap offers nothing.
    costs({100, 200});
    tab->updateView();
    EXPECT_EQ(tab->holeTip(*cell(3)), StringTool::replace(InfoXmlUtild::getClientInfo(3033), "{p0}", "?"));
    tab->holeTap(*cell(3));
    EXPECT_EQ(alerts->count("SHOW_ALERT"), asked) << "no cost entry: nothing is offered";
}

TEST_F(ChipTab, RepliesChangeTheHolesOfThePieceTheyName) {
    auto bagPiece = item<EquipVo>(HAT, 2, 1);
    bagPiece->number = 7002;
    bagPiece->chipList = {hole(0, false, nullptr)};
    rt::find<BackpackProxy>()->addItem(bagPiece);
    // The first number is the owner kind and changes the layout: 2 is followed by the general's
    // id, 1 for the bag goes straight to the piece's number.
    deliver(PacketConst::CHIP_HOLE_ADD_R, 0x013F, PacketBytes().i32(2).i32(1001).i32(7001).i32(2));
    EXPECT_TRUE(weapon->chipList[2]->isOpen);
    EXPECT_TRUE(cell(3)->isOpen()) << "the tab shows the general again";
    deliver(PacketConst::CHIP_HOLE_ADD_R, 0x013F, PacketBytes().i32(1).i32(7002).i32(0));
    EXPECT_TRUE(bagPiece->chipList[0]->isOpen) << "owner 1: the bag's piece";
    // The hole named here is still closed on the weapon, so a reply applied to the wrong piece
    // would show up.
    deliver(PacketConst::CHIP_HOLE_ADD_R, 0x013F, PacketBytes().i32(2).i32(1001).i32(9999).i32(3));
    EXPECT_FALSE(weapon->chipList[3]->isOpen) << "an unknown piece changes nothing";
    // Position 9 lies beyond the four holes, and the list must not grow to hold it.
    deliver(PacketConst::CHIP_HOLE_ADD_R, 0x013F, PacketBytes().i32(2).i32(1001).i32(7001).i32(9));
    EXPECT_EQ(weapon->chipList.size(), 4u) << "a position outside the list changes nothing";

    deliver(PacketConst::PICK_CHIP_EQUIPMENT_R, 0x015F, PacketBytes().i32(2).i32(1001).i32(7001).i32(0));
    EXPECT_FALSE(weapon->chipList[0]->item);
    EXPECT_FALSE(cell(1)->data());

    // Unlike the other two replies, the inset reply carries the chip as a full item record after
    // the position, so the tab builds it from the packet and needs no copy in the bag.
    PacketBytes chipRecord;
    chipRecord.i8(3).i32(CHIP).i32(8002).i16(1).boolean(false).i32(0).i32(30).i32(2).boolean(false);
    deliver(PacketConst::INSET_CHIP_EQUIPMENT_R, 0x015D,
            PacketBytes().i32(2).i32(1001).i32(7001).i32(1).append(chipRecord));
    ASSERT_TRUE(weapon->chipList[1]->item);
    EXPECT_EQ(weapon->chipList[1]->item->id, CHIP);
    // The cell must hold the very object that is in the list, not an equal one.
    EXPECT_EQ(cell(2)->data(), weapon->chipList[1]->item);
}

TEST_F(ChipTab, TheMallLinkOpensTabOne) {
    rt::MouseEvent tap(rt::MouseEvent::CLICK, true);
    tab->chipLinkLabel->dispatchEvent(tap);
    ASSERT_EQ(alerts->count("SHOW_UI"), 1u);
    const auto* open = alerts->first("SHOW_UI")->body(EventConst::SHOW_UI);
    ASSERT_TRUE(open);
    // Compares addresses, so the board must be opened with this very constant.
    EXPECT_EQ(open->uiConst, &GameConst::MALLVIEW_CONST);
}

TEST_F(WorkshopPage, TheRecycleBoardIgnoresChangesOffTheStage) {
    auto board = std::make_shared<EquipRecycleBoardMediator>();
    rt::Facade::getInstance().registerMediator(board);
    // The board is registered but has no view, so the note must leave its counter at 0.
    rt::Facade::getInstance().send(EventConst::MONEY_CHANGE, commander());
    EXPECT_EQ(board->handled(), 0);
    EXPECT_FALSE(board->viewComponent());
}

TEST_F(WorkshopPage, RemoveAllSendsAByteAndAnInt) {
    rt::Facade::getInstance().registerCommand<S_EquipmentRemoveAllCmd>(PacketConst::EQUIPMENT_REMOVE_ALL_S);
    socket->clearWritten();
    // The first value is written as one byte and the second as four, so their order in the vector
    // matters.
    rt::Facade::getInstance().send(PacketConst::EQUIPMENT_REMOVE_ALL_S, std::vector<int32_t>{1, 1001});
    ASSERT_EQ(sent(334).size(), 1u);
    EXPECT_EQ(sent(334)[0].body, PacketBytes().i8(1).i32(1001).bytes());
}

}  // namespace
