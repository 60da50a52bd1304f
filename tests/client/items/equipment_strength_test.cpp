// The strengthen tab on a page of plain children: the need requests by
// selection kind, the need reply's stars, buttons and tooltips, the VIP
// placement of the buttons, the automatic mode on the runtime clock, and
// the strengthen reply for bag and worn pieces.
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "GameMvc/Command/equipment/StrengthReplies.h"
#include "GameMvc/Mediator/equipment/EquipmentStrengthMediator.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "ItemsFixture.h"
#include "NetTestUtil.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/display/LabelClip.h"
#include "tool/StringTool.h"
#include "view/Item/EquipView.h"
#include "view/equipment/EquipmentStrengthAddTip.h"
#include "xmlUtils/ItemXmlUtil.h"

using namespace itemstest;

namespace {

// The two pieces differ in equipType, which the stop case that swaps slots asserts before it
// relies on it.
constexpr int32_t WEAPON = 210000001, HAT = 210000003;

// Tests start from one worn weapon, number 7001, with 2 of 5 stars lit, and from general 1001 with
// 5000 votes at VIP 3. The choose helpers just write the selection into the proxy; the tab acts on
// it when a test calls handleSelected or delivers a need reply, so a selection has to be written
// before either.
class StrengthTab : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        proxy = rt::find<EquipmentProxy>();
        ASSERT_TRUE(proxy);
        f.registerCommand<R_EquipmentStrengthNeedCmd>(PacketConst::STRENTHEN_EQUIPMENT_NEED_R);
        f.registerCommand<R_EquipmentStrengthCmd>(PacketConst::STRENTHEN_EQUIPMENT_R);
        tab = std::make_shared<EquipmentStrengthMediator>();
        f.registerMediator(tab);
        page = rt::make<rt::Sprite>();
        for (const char* b : {"ok_btn", "auto_btn", "stop_btn", "add_mc", "superAttri_mc", "money_mc"}) {
            auto button = rt::make<rt::MovieClip>();
            button->setFrames(std::vector<rt::Frame>(3));
            button->setName(b);
            button->addChild(rt::make<rt::Sprite>());
            page->addChild(button);
        }
        for (const char* t : {"addValueText", "attriNameLabel", "attriValueText", "moneyText", "aimEquipName_txt"}) {
            auto field = rt::make<rt::TextField>();
            field->setName(t);
            page->addChild(field);
        }
        auto row = rt::make<rt::Sprite>();
        row->setName("star");
        // A star has 100 frames, so its fill can be read as a frame number: 100 for a full star, 1
        // for an unlit one, and 5 for progress 599, as 599 / 100 is 5 in whole numbers. All ten
        // exist even for a five-star piece, because the tab hides the surplus.
        for (int i = 1; i <= 10; ++i) {
            auto s = rt::make<rt::MovieClip>();
            s->setFrames(std::vector<rt::Frame>(100));
            s->setName("star" + std::to_string(i));
            row->addChild(s);
        }
        page->addChild(row);
        auto effect = rt::make<rt::MovieClip>();
        std::vector<rt::Frame> frames(4);
        frames[0].label = "start";
        effect->setFrames(frames);
        effect->setName("effect");
        page->addChild(effect);
        stage->addChild(page);
        weapon = item<EquipVo>(WEAPON, 2, 2);
        weapon->number = 7001;
        weapon->starCount = 5;
        weapon->level = 2;
        weapon->nextStarProgress = 599;
        weapon->strengthenValue = 30;
        coreOf(*commander()).id = 1001;
        valuesOf(*commander()).armyVotes = 5000;
        // The gear holds the same object as the weapon member, so a reply applied to the general's
        // worn piece shows up in weapon without another lookup.
        gearOf(*commander()).equips = {weapon};
        vip(3);
        // Binding comes last: by now the page is on the stage with its named children, and the
        // general's gear, votes and VIP level are set, so whatever the tab reads while binding is
        // already there.
        tab->setViewComponent(page);
    }
    PlayerVOPtr commander() const { return generals->selfGeneral(); }
    void vip(int32_t level) { coreOf(*commander()).vipLevel = level; }
    // The slot of the piece's kind unless told.
    void chooseSlot(ItemVoPtr worn, int32_t slot = -1) {
        const auto* piece = dynamic_cast<const EquipVo*>(worn.get());
        proxy->selectedVO.type = EquipmentSelectedVO::SLOT;
        proxy->selectedVO.heroVO = asGeneral(commander());
        proxy->selectedVO.equipType = slot >= 0 ? slot : (piece ? piece->equipType : 1);
        proxy->selectedVO.item = std::move(worn);
    }
    void chooseBag(ItemVoPtr piece) {
        proxy->selectedVO.type = EquipmentSelectedVO::BAG_PIECE;
        proxy->selectedVO.item = std::move(piece);
    }
    // Skips the socket: the body gets its frame header here and goes out as a note, and the tests
    // read the result as soon as this returns. Note and op are separate arguments and have to be
    // given as a matching pair.
    void deliver(rt::Note<std::shared_ptr<RecvPacket>> name, uint16_t op, const PacketBytes& body) {
        const auto frame = body.frame(op);
        rt::Facade::getInstance().send(name, std::make_shared<RecvPacket>(frame.data(), frame.size()));
    }
    // Builds a granted need reply: the flag, then cost, added value and super value. Op 0x0150 is
    // 336, the number the request test passes to sent().
    void need(int32_t cost, int32_t add = 12, int32_t superValue = 0) {
        deliver(PacketConst::STRENTHEN_EQUIPMENT_NEED_R, 0x0150,
                PacketBytes().boolean(true).i32(cost).i32(add).i32(superValue));
    }
    // Parses everything written since the last clearWritten and keeps the order of sending. A test
    // clears the socket before the step it measures, or earlier requests count as well.
    std::vector<nettest::ClientFrame> sent(uint32_t op) const {
        std::vector<nettest::ClientFrame> out;
        for (auto& f : nettest::clientFrames(socket->written()))
            if (f.op == op) out.push_back(f);
        return out;
    }
    int starFrame(int i) const {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(tab->star->getChildByName("star" + std::to_string(i)));
        return clip ? clip->currentFrame() : -1;
    }
    bool starShown(int i) const { return tab->star->getChildByName("star" + std::to_string(i))->visible(); }
    static std::string text(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }

    std::shared_ptr<EquipmentProxy> proxy;
    std::shared_ptr<EquipmentStrengthMediator> tab;
    std::shared_ptr<rt::Sprite> page;
    std::shared_ptr<EquipVo> weapon;
};

TEST_F(StrengthTab, EachSelectionKindAsksItsOwnNeed) {
    auto hat = item<EquipVo>(HAT, 2, 1);
    hat->number = 7002;
    struct Case {
        const char* what;
        std::function<void()> choose;
        std::vector<uint8_t> body;  // empty: no request
    };
    const std::vector<Case> cases = {
        {"a worn piece: kind 2, general, piece", [&] { chooseSlot(weapon); },
         PacketBytes().i8(2).i32(1001).i32(7001).bytes()},
        {"a bag piece: kind 1, piece", [&] { chooseBag(hat); }, PacketBytes().i8(1).i32(7002).bytes()},
        {"an empty slot: nothing", [&] { chooseSlot(nullptr, 3); }, {}},
        {"a general: nothing", [&] { proxy->selectedVO.type = EquipmentSelectedVO::GENERAL; }, {}},
        {"nothing chosen: nothing", [&] { proxy->selectedVO.type = EquipmentSelectedVO::NONE; }, {}},
    };
    for (const auto& c : cases) {
        c.choose();
        socket->clearWritten();
        tab->handleSelected();
        const auto frames = sent(336);
        if (c.body.empty()) {
            EXPECT_TRUE(frames.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(frames[0].body, c.body) << c.what;
    }
    chooseSlot(nullptr, 3);
    tab->handleSelected();
    EXPECT_EQ(tab->okTip(), text(3045)) << "an empty slot names the idle text on both buttons";
    EXPECT_EQ(tab->autoTip(), text(3045));
}

TEST_F(StrengthTab, StarsButtonsAndTooltipsFollowTheNeedReply) {
    // The buttons need both a star left and enough votes for the cost of 100: 50 votes turn them
    // off with stars left, 5 of 5 stars with votes to spare.
    struct Case {
        const char* what;
        int32_t stars, level, progress, votes;
        std::vector<int> frames;  // of stars 1..stars
        bool ok, autoOn;
        uint32_t okTip;  // 0: none
        bool superShown, superGrey, moneyShown;
    };
    const std::vector<Case> cases = {
        {"5 of 5: no star left", 5, 5, 0, 5000, {100, 100, 100, 100, 100}, false, false, 3035, false, false, true},
        {"2 of 5, progress 599: frame 5 of star 3",
         5,
         2,
         599,
         5000,
         {100, 100, 5, 1, 1},
         true,
         true,
         0,
         false,
         false,
         true},
        {"votes short: disabled, 3034", 5, 2, 0, 50, {100, 100, 0, 1, 1}, false, false, 3034, false, false, true},
        {"10 stars, level 9: grey emblem, 3027",
         10,
         9,
         0,
         5000,
         {100, 100, 100, 100, 100, 100, 100, 100, 100, 0},
         true,
         true,
         3027,
         true,
         true,
         true},
        {"10 of 10: emblem on, cost hidden, 3049",
         10,
         10,
         0,
         5000,
         {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
         false,
         false,
         3049,
         true,
         false,
         false},
    };
    // Piece and votes are changed in place and the need reply then redraws the tab, so the values
    // have to be written before need is called. Each turn overwrites all of them, which keeps a
    // case from inheriting the one before.
    for (const auto& c : cases) {
        weapon->starCount = c.stars;
        weapon->level = c.level;
        weapon->nextStarProgress = c.progress;
        weapon->superAttr = {2, 40};
        valuesOf(*commander()).armyVotes = c.votes;
        chooseSlot(weapon);
        need(100, 12, 40);
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(starShown(i), i <= c.stars) << c.what << " star " << i;
        // The frames list counts from 0 and the stars from 1. An entry of 0 is the plain result
        // for progress 0, while a clip rests on frame 1 at the lowest, so 0 is compared as 1.
        for (int i = 1; i <= c.stars; ++i)
            EXPECT_EQ(starFrame(i), std::max(1, c.frames[std::size_t(i - 1)])) << c.what << " star " << i;
        // The row is centred in a width of 360 with 24 for each star: 5 stars give (360 - 120) / 2
        // = 120, 10 stars give 60.
        EXPECT_EQ(tab->star->x(), double((360 - c.stars * 24) >> 1)) << c.what;
        EXPECT_EQ(tab->okEnabled(), c.ok) << c.what;
        EXPECT_EQ(tab->autoEnabled(), c.autoOn) << c.what;
        EXPECT_EQ(tab->okTip(), c.okTip ? text(c.okTip) : "") << c.what;
        EXPECT_EQ(tab->superAttri_mc->visible(), c.superShown) << c.what;
        if (c.superShown) {
            EXPECT_EQ(!tab->superAttri_mc->filters().empty(), c.superGrey) << c.what;
        }
        EXPECT_EQ(tab->money_mc->visible(), c.moneyShown) << c.what;
        EXPECT_EQ(tab->cost(), 100) << c.what;
    }
    // Reads what the last case left behind, so the 10 of 10 case has to stay at the end of the
    // table.
    EXPECT_EQ(tab->moneyText->text(), "") << "all stars: the cost is cleared";
}

TEST_F(StrengthTab, TheNeedReplyShowsThePieceAndARefusalNamesIt) {
    // The string is static and not tied to this test's objects. Checking that it is empty shows
    // that the attribute caption below is found without it.
    ASSERT_TRUE(ItemXmlUtil::jichushuxinStr.empty()) << "no item tip has been shown yet";
    chooseSlot(weapon);
    need(100);
    EXPECT_EQ(tab->aimEquip->itemVo(), weapon);
    EXPECT_EQ(tab->moneyText->text(), "100");
    EXPECT_EQ(tab->addValueText->text(), "12");
    // The weapon's base attribute: magic attack, or the skill attack of a
    // piece for the third profession (client text 3506 names them).
    const auto captions = StringTool::split(text(3506), ",");
    ASSERT_GT(captions.size(), 5u);
    EXPECT_EQ(tab->attriNameLabel->text(), captions[weapon->containProfession(3) == 1 ? 5 : 0]);
    EXPECT_FALSE(tab->attriNameLabel->text().empty());
    EXPECT_NE(tab->attriValueText->htmlText().find("<font color='#ffff00'>+30</font>"), std::string::npos);
    EXPECT_EQ(tab->aimEquipName_txt->htmlText(), weapon->colorName());
    // A refusal is the flag alone, without the three numbers. The weapon is still the proxy's
    // selection, yet the tab drops it from view, puts text 3025 in the name field and disables the
    // button.
    deliver(PacketConst::STRENTHEN_EQUIPMENT_NEED_R, 0x0150, PacketBytes().boolean(false));
    EXPECT_EQ(tab->aimEquipName_txt->htmlText(), text(3025));
    EXPECT_FALSE(tab->aimEquip->itemVo());
    EXPECT_FALSE(tab->okEnabled());
}

TEST_F(StrengthTab, TheAutomaticButtonFollowsTheVipLevels) {
    // The game settings: visible from VIP 1, usable from VIP 3.
    struct Case {
        int32_t vip, result;
        bool autoShown;
        double okX;
    };
    // Result 0 means hidden, 1 shown but not usable, 2 usable. Alone, the strengthen button stands
    // at 139, the middle between 89 and 189 where the pair stands.
    for (const Case& c : {Case{0, 0, false, 139}, Case{1, 1, true, 89}, Case{2, 1, true, 89}, Case{3, 2, true, 89}}) {
        vip(c.vip);
        EXPECT_EQ(tab->checkOpenVipPrivilege(), c.result) << c.vip;
        EXPECT_EQ(tab->auto_btn->visible(), c.autoShown) << c.vip;
        EXPECT_FALSE(tab->stop_btn->visible()) << c.vip;
        EXPECT_EQ(tab->ok_btn->x(), c.okX) << c.vip;
        EXPECT_EQ(tab->ok_btn->y(), 322) << c.vip;
        if (c.autoShown) {
            EXPECT_EQ(tab->auto_btn->x(), 189) << c.vip;
        }
        if (c.result == 1) {
            EXPECT_EQ(tab->autoTip(), StringTool::replace(text(3052), "{p0}", "3")) << c.vip;
        } else if (c.result == 2) {
            EXPECT_EQ(tab->autoTip(), "") << c.vip;
        }
    }
}

TEST_F(StrengthTab, TheStrengthenButtonSendsOnceForTheSelection) {
    chooseSlot(weapon);
    need(100);
    socket->clearWritten();
    // The tap depends on the need reply above, which enabled the button. The body starts with 0
    // for a single try, where the automatic mode writes 1, then come kind 2, general and piece.
    tab->strengthTap();
    ASSERT_EQ(sent(348).size(), 1u);
    EXPECT_EQ(sent(348)[0].body, PacketBytes().i8(0).i8(2).i32(1001).i32(7001).bytes());
    // The test calls the tap handler directly, past any disabled button on the page, so the
    // handler itself has to check the enabled state.
    tab->reset();
    socket->clearWritten();
    tab->strengthTap();
    EXPECT_TRUE(sent(348).empty()) << "a disabled button sends nothing";
}

TEST_F(StrengthTab, TheAutomaticModeSendsEverySecondUntilAStopRule) {
    chooseSlot(weapon);
    need(100);
    socket->clearWritten();
    tab->autoTap();
    EXPECT_TRUE(tab->autoRunning());
    EXPECT_FALSE(tab->okEnabled());
    EXPECT_TRUE(tab->stop_btn->visible());
    EXPECT_FALSE(tab->auto_btn->visible());
    run(900);
    EXPECT_TRUE(sent(348).empty()) << "the first request after 1000 ms";
    run(200);
    ASSERT_EQ(sent(348).size(), 1u);
    EXPECT_EQ(sent(348)[0].body, PacketBytes().i8(1).i8(2).i32(1001).i32(7001).bytes());
    // The clock moves without frames in between and run(0) lets the tab catch up: 900 + 200 + 3000
    // = 4100 ms hold four whole seconds, so three requests join the first.
    rt::Runtime::get().advance(3000);  // a late frame: one request for each whole second
    run(0);
    EXPECT_EQ(sent(348).size(), 4u);

    // A slot of the same kind keeps the mode; its requests name the new piece.
    auto other = item<EquipVo>(WEAPON, 2, 2);
    other->number = 7003;
    other->starCount = 5;
    other->level = 1;
    chooseSlot(other);
    tab->handleSelected();
    need(100);
    EXPECT_TRUE(tab->autoRunning());
    EXPECT_FALSE(tab->okEnabled()) << "the button stays disabled while the mode runs";
    socket->clearWritten();
    run(1000);
    ASSERT_FALSE(sent(348).empty());
    EXPECT_EQ(sent(348).back().body, PacketBytes().i8(1).i8(2).i32(1001).i32(7003).bytes());

    struct Stop {
        const char* what;
        std::function<void()> act;
    };
    // The lambdas change the shared weapon, votes and selection. The loop therefore restores level
    // 2, 5000 votes and the weapon slot before each case.
    const std::vector<Stop> stops = {
        {"the stop button", [&] { tab->stopTap(); }},
        {"a general chosen",
         [&] {
             proxy->selectedVO.type = EquipmentSelectedVO::GENERAL;
             tab->handleSelected();
         }},
        {"an empty slot",
         [&] {
             chooseSlot(nullptr, 3);
             tab->handleSelected();
         }},
        {"a slot of another kind",
         [&] {
             auto hat = item<EquipVo>(HAT, 2, 2);
             hat->number = 7004;
             // Inside a lambda a failing ASSERT leaves only the lambda. The mode would then still
             // run, and the check after act() would fail as well.
             ASSERT_NE(hat->equipType, weapon->equipType);
             chooseSlot(hat);
             tab->handleSelected();
         }},
        {"votes below the cost",
         [&] {
             valuesOf(*commander()).armyVotes = 10;
             need(100);
         }},
        {"no star left",
         [&] {
             weapon->level = weapon->starCount;
             need(100);
         }},
        {"the board changes tab", [&] { tab->stopAuto(); }},
    };
    for (const auto& s : stops) {
        weapon->level = 2;
        valuesOf(*commander()).armyVotes = 5000;
        chooseSlot(weapon);
        tab->handleSelected();
        need(100);
        tab->autoTap();
        ASSERT_TRUE(tab->autoRunning()) << s.what;
        s.act();
        EXPECT_FALSE(tab->autoRunning()) << s.what;
        EXPECT_FALSE(tab->stop_btn->visible()) << s.what;
        // Cleared after the stop, so a request found below could only come from a timer left
        // running; 2000 ms would hold two of them.
        socket->clearWritten();
        run(2000);
        EXPECT_TRUE(sent(348).empty()) << s.what;
    }
}

TEST_F(StrengthTab, TheStrengthenReplyUpdatesThePieceOfItsOwner) {
    auto bagPiece = item<EquipVo>(HAT, 2, 1);
    bagPiece->number = 7002;
    bagPiece->strengthenValue = 10;
    rt::find<BackpackProxy>()->addItem(bagPiece);
    // The part that both owner kinds share: level, star count, progress, a value, the bonus, a
    // flag and a last value. The star count 9 differs from the weapon's 5, so applying it would
    // show.
    auto tail = [](int32_t level, int32_t bonus) {
        return PacketBytes().i32(level).i32(9).i32(250).i32(3).i32(bonus).boolean(false).i32(55);
    };
    chooseSlot(weapon);
    deliver(PacketConst::STRENTHEN_EQUIPMENT_R, 0x015C, PacketBytes().i32(2).i32(1001).i32(7001).append(tail(3, 42)));
    EXPECT_EQ(weapon->level, 3);
    EXPECT_EQ(weapon->starCount, 5) << "the star count is read, not applied";
    EXPECT_EQ(weapon->nextStarProgress, 250);
    EXPECT_EQ(weapon->strengthenValue, 42);
    EXPECT_EQ(weapon->superAttr, (std::vector<int32_t>{3, 55}));
    EXPECT_TRUE(tab->effectPlayer->visible()) << "the success effect plays";
    // Taken while the tip is still floating and thus out of the pool; once it has returned, the
    // count is one higher.
    const std::size_t idle = EquipmentStrengthAddTip::pooled();
    run(3000);
    EXPECT_EQ(EquipmentStrengthAddTip::pooled(), idle + 1) << "the gain tip floats and goes back to the pool";

    deliver(PacketConst::STRENTHEN_EQUIPMENT_R, 0x015C, PacketBytes().i32(1).i32(7002).append(tail(1, 10)));
    EXPECT_EQ(bagPiece->level, 1);
    run(3000);
    EXPECT_EQ(EquipmentStrengthAddTip::pooled(), idle + 1) << "no gain: no tip";

    deliver(PacketConst::STRENTHEN_EQUIPMENT_R, 0x015C, PacketBytes().i32(2).i32(1001).i32(9999).append(tail(7, 99)));
    EXPECT_EQ(weapon->level, 3) << "an unknown piece changes nothing";
    // This body ends after level 8. The weapon still has 3, so the handler has to read the reply
    // to its end before it writes the first field.
    deliver(PacketConst::STRENTHEN_EQUIPMENT_R, 0x015C, PacketBytes().i32(2).i32(1001).i32(7001).i32(8));
    EXPECT_EQ(weapon->level, 3) << "a short reply changes nothing";
}

TEST_F(StrengthTab, AGainBeyondTheIntegerRangeFloatsClampedAndALossFloatsNothing) {
    constexpr int32_t kMost = INT32_MAX, kLeast = INT32_MIN;
    // From -1 to 2147483647 the gain is 2147483648, one more than the type holds, so the tip is
    // clamped to +2147483647. A loss shows no tip however large, and a gain that fits is shown as
    // it is: 2147483646 to 2147483647 gives +1.
    struct Case {
        int32_t before, bonus;
        const char* tip;  // "" when no gain tip floats
    } cases[] = {
        {kLeast, kMost, "+2147483647"},  // the difference needs 33 bits
        {-1, kMost, "+2147483647"},
        {kMost, kLeast, ""},  // a loss past the lowest value
        {0, kLeast, ""},
        {kMost - 1, kMost, "+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.bonus));
        weapon->strengthenValue = c.before;
        chooseSlot(weapon);
        const auto body = PacketBytes().i32(2).i32(1001).i32(7001).i32(3).i32(9).i32(250).i32(3).i32(c.bonus);
        deliver(PacketConst::STRENTHEN_EQUIPMENT_R, 0x015C, PacketBytes(body).boolean(false).i32(55));
        EXPECT_EQ(weapon->strengthenValue, c.bonus);
        // A tip is a direct child of the page while it floats, so it has to be read before the
        // 3000 ms run below. A tip left over from the case before would be found here too.
        std::string floated;
        for (const auto& child : page->children())
            if (auto tip = std::dynamic_pointer_cast<EquipmentStrengthAddTip>(child)) floated = tip->text();
        EXPECT_EQ(floated, c.tip);
        run(3000);  // the tip goes back to the pool
    }
}
// Uses no fixture, so it resets the client itself at both ends: the facade is shared by the whole
// process, and a mediator left in it could receive the notes of later tests. The reply carries
// cost 1, and the tab without a page still reports 0.
TEST(StrengthTabUnbound, ANeedReplyBeforeBindingIsDropped) {
    testsupport::resetClient();
    auto& f = rt::Facade::getInstance();
    auto tab = std::make_shared<EquipmentStrengthMediator>();
    f.registerMediator(tab);
    f.registerCommand<R_EquipmentStrengthNeedCmd>(PacketConst::STRENTHEN_EQUIPMENT_NEED_R);
    const auto frame = PacketBytes().boolean(true).i32(1).i32(2).i32(3).frame(0x0150);
    f.send(PacketConst::STRENTHEN_EQUIPMENT_NEED_R, std::make_shared<RecvPacket>(frame.data(), frame.size()));
    EXPECT_EQ(tab->cost(), 0);
    EXPECT_FALSE(tab->hasComponent());
    testsupport::resetClient();
}

}  // namespace
