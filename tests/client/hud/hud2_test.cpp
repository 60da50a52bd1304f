// The HUD's second set: the menu bar's places and fold-out, its badges, the
// prompt row fed by op 292, and the slide-in confirm panel answered once.
#include <gtest/gtest.h>

#include <cstring>

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Command/Popup/Net/R_PopupMessageShowCmd.h"
#include "GameMvc/Mediator/Popup/ConfirmBoardMediator.h"
#include "GameMvc/Mediator/email/PromptListMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/pub/PubProxy.h"
#include "HudFixture.h"
#include "rt/display/Stage.h"
#include "view/main/ActivityItem.h"

namespace hud {
namespace {

// A received frame of op 292 with the body's bytes (little-endian).
class Body {
public:
    // The writers return the body itself, so calls chain in wire order. The cast to uint32_t keeps
    // the bit pattern of a negative value, and put() then writes only the low bytes asked for.
    Body& byte(int v) { return put(uint32_t(v), 1); }
    Body& shortv(int v) { return put(uint32_t(v), 2); }
    Body& intv(int v) { return put(uint32_t(v), 4); }
    // The prefix counts bytes, not characters: "张三" is two characters but six UTF-8 bytes, so it
    // is written as 06 00 and then the six bytes.
    Body& str(const std::string& s) {
        shortv(int(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // The frame is a 4-byte length, a 2-byte op and the body. The length counts the op and the
    // body but not itself: a body of the single byte 9 gives length 3 and the frame 03 00 00 00 24
    // 01 09. Each call builds a new packet from the stored bytes, so one body can be read more
    // than once.
    std::shared_ptr<RecvPacket> packet() const {
        std::vector<uint8_t> frame(6);
        const uint32_t length = uint32_t(bytes.size() + 2);
        for (int i = 0; i < 4; ++i) frame[i] = uint8_t(length >> (8 * i));
        frame[4] = 292 & 0xFF, frame[5] = 292 >> 8;
        frame.insert(frame.end(), bytes.begin(), bytes.end());
        return std::make_shared<RecvPacket>(frame.data(), frame.size());
    }

private:
    // Low byte first: put(300, 2) appends 2C 01. n must not exceed 4, since a shift of 32 or more
    // on a 32-bit value is undefined.
    Body& put(uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> bytes;
};

// Adds to the HUD fixture a built HUD and a recorder of two notes: the answers to questions and
// the showing or hiding of the prompt row.
class Hud2Test : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        showHud();
        // Registered after showHud(), so whatever the build itself sends is not recorded. The
        // fold-out test relies on this when it compares the complete list of prompt row notes.
        heard = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{PacketConst::CONFIRM_CONFIRM_S.name, EventConst::PROMPTLIST_SHOW.name},
            "HudTestAnswers");
        rt::Facade::getInstance().registerMediator(heard);
    }
    // The answers sent to the server's questions, in order.
    std::vector<ConfirmAnswer> answers() const { return heard->bodies(PacketConst::CONFIRM_CONFIRM_S); }
    std::shared_ptr<testsupport::NoteRecorder> heard;
};

}  // namespace

TEST_F(Hud2Test, TheBarCountsOnlyShownPlacesAndTheGrowUpGroupFoldsOutAndIn) {
    auto bar = rt::find<RightBottomMediator>();
    ASSERT_TRUE(bar && bar->hasComponent());
    EXPECT_EQ(bar->startX, GameConst::STAGE_WIDTH - RightBottomMediator::RIGHT_MARGIN);
    // Start from an empty bar, whatever the enter state left showing. Both lists may hold null
    // entries, hence the checks.
    for (const auto& m : bar->menus)
        if (m) m->setVisible(false);
    for (const auto& g : bar->growUpBtns)
        if (g) g->setVisible(false);
    bar->taskBtn->setVisible(true);
    bar->worldMapBtn->setVisible(true);
    // Only the task and world map buttons show, and each takes 60: two places to the right of the
    // team button put it at startX - 120. The hidden talent button between them adds nothing.
    EXPECT_EQ(bar->getTargetOpenPosition(bar->teamBtn).x, bar->startX - 120) << "a hidden button takes its place";
    EXPECT_EQ(bar->getTargetOpenPosition(bar->worldMapBtn).x, bar->startX);
    EXPECT_FALSE(bar->growUpBtn->visible()) << "no grow-up button shows";

    bar->grenadeBtn->setVisible(true);
    bar->cardBtn->setVisible(true);
    // The return value is the number of buttons laid out. The same call brings the grow-up entry
    // back, because the group is no longer empty.
    EXPECT_EQ(bar->layoutGrowUpRow(), 2);
    EXPECT_TRUE(bar->growUpBtn->visible());
    EXPECT_EQ(bar->grenadeBtn->x(), 0);
    EXPECT_EQ(bar->cardBtn->x(), RightBottomMediator::GROW_STEP);

    // A tap on the grow-up entry folds the group out; the next one folds it in.
    const double openY = bar->growUpBtn->y() - RightBottomMediator::FOLD_RISE;
    // The target height was read before this call. Folded out, the group stands FOLD_RISE above
    // the entry button; folded in, it returns to y 0. Each move must be over within the 600 ms
    // given to it.
    bar->toggleGrowUp();
    advance(600);
    EXPECT_TRUE(bar->isShowGrow);
    EXPECT_DOUBLE_EQ(bar->growUpBtnsMc->y(), openY);
    bar->toggleGrowUp();
    advance(600);
    EXPECT_FALSE(bar->isShowGrow);
    EXPECT_DOUBLE_EQ(bar->growUpBtnsMc->y(), 0);
    // The whole list is compared: one false from folding out and one true from folding in, with no
    // repeats.
    EXPECT_EQ(heard->bodies(EventConst::PROMPTLIST_SHOW), (std::vector<bool>{false, true}))
        << "the prompt row hides while it is out";
}

TEST_F(Hud2Test, ABadgeByNameShowsForACountAndHidesForZero) {
    auto bar = rt::find<RightBottomMediator>();
    ASSERT_TRUE(bar);
    // Null means that no badge has been made for the button yet, which differs from a badge that
    // exists but is hidden.
    auto badge = [&](const std::shared_ptr<rt::DisplayObject>& button) -> std::shared_ptr<rt::DisplayObject> {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
        return box ? box->getChildByName("iconbitmap") : nullptr;
    };
    // The change note finds its button by display name, so the names are read from the buttons
    // instead of being written out here.
    const std::string task = bar->taskBtn->name(), mall = bar->mallBtn->name();
    EXPECT_FALSE(badge(bar->taskBtn));
    send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE, MenuPromptChange{task, 3, "", nullptr});
    ASSERT_TRUE(badge(bar->taskBtn));
    EXPECT_TRUE(badge(bar->taskBtn)->visible());
    EXPECT_EQ(badge(bar->taskBtn)->x(), 28);
    // A count of zero hides the badge but leaves it in the button, so the lookup must still find
    // it and only its visibility changes.
    send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE, MenuPromptChange{task, 0, "", nullptr});
    EXPECT_FALSE(badge(bar->taskBtn)->visible());
    send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE, MenuPromptChange{task, -1, "", nullptr});
    EXPECT_TRUE(badge(bar->taskBtn)->visible()) << "-1 is a badge without a number";
    send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE, MenuPromptChange{mall, 1, "", nullptr});
    ASSERT_TRUE(badge(bar->mallBtn));
    EXPECT_EQ(badge(bar->mallBtn)->x(), -40) << "an NPC function icon";
    send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE, MenuPromptChange{"noSuchBtn", 2, "", nullptr});  // changes nothing
}

TEST_F(Hud2Test, Op292ReadsAShortForKindsOneToFourAndAByteForKindSix) {
    struct Case {
        Body body;
        int type, id, time, gate;
        std::string msg;
    };
    // Kinds 1 and 4 end with an extra int, the gate; kinds 2 and 3 have none and must leave gateId
    // at 0. The time of 300 does not fit in a byte, so reading a byte there would fail the case
    // and shift the text behind it.
    const std::vector<Case> cases = {
        {Body().byte(1).intv(701).shortv(30).str("进入关卡?").intv(101011208), 1, 701, 30, 101011208, "进入关卡?"},
        {Body().byte(2).intv(702).shortv(300).str("组队?"), 2, 702, 300, 0, "组队?"},
        {Body().byte(3).intv(703).shortv(15).str("交换?"), 3, 703, 15, 0, "交换?"},
        {Body().byte(4).intv(704).shortv(20).str("前往?").intv(55), 4, 704, 20, 55, "前往?"},
    };
    for (const Case& c : cases) {
        auto packet = c.body.packet();
        auto vo = R_PopupMessageShowCmd::readRecord(*packet);
        ASSERT_TRUE(vo) << c.type;
        EXPECT_EQ(vo->type, c.type);
        EXPECT_EQ(vo->id, c.id);
        EXPECT_EQ(vo->time, c.time);
        EXPECT_EQ(vo->msg, c.msg);
        EXPECT_EQ(vo->gateId, c.gate);
    }
    // Kind 6 carries a name, a vocation byte and a time byte, but no id and no text. The message
    // is therefore put together on the client, and the test looks for the name and the word for
    // friend in it.
    auto friendPacket = Body().byte(6).str("张三").byte(2).byte(60).packet();
    auto asked = R_PopupMessageShowCmd::readRecord(*friendPacket);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->name, "张三");
    EXPECT_EQ(asked->vocationId, 2);
    EXPECT_EQ(asked->time, 60);
    EXPECT_NE(asked->msg.find("张三"), std::string::npos);
    EXPECT_NE(asked->msg.find("好友"), std::string::npos);
    // The name goes into the markup as written, not as markup.
    auto marked = Body().byte(6).str("<b>李</b>&").byte(2).byte(60).packet();
    // Only msg is escaped. The name field keeps the raw characters, so code that puts it into
    // markup elsewhere has to escape it again.
    auto escaped = R_PopupMessageShowCmd::readRecord(*marked);
    ASSERT_TRUE(escaped);
    EXPECT_EQ(escaped->name, "<b>李</b>&");
    EXPECT_NE(escaped->msg.find("<font color='#ffe77a'>&lt;b&gt;李&lt;/b&gt;&amp;</font>"), std::string::npos)
        << escaped->msg;
    auto unknown = Body().byte(9).packet();
    EXPECT_FALSE(R_PopupMessageShowCmd::readRecord(*unknown));

    // The row holds three places; the rest waits in order.
    auto row = rt::find<PromptListMediator>();
    ASSERT_TRUE(row);
    // Four records for three places: the fourth must wait without pushing out one that shows.
    for (int i = 0; i < 4; ++i) row->addPrompt(R_PopupMessageShowCmd::readRecord(*cases[size_t(i)].body.packet()));
    int shown = 0;
    // A place counts only if its icon exists, is visible and has a record. pending() also includes
    // the records on show, so it gives 4 and not 1.
    for (const auto& icon : row->icons())
        if (icon && icon->visible() && row->recordOf(icon.get())) ++shown;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(row->pending().size(), 4u);
}

TEST_F(Hud2Test, TheConfirmPanelIsAnsweredOnceByTheTimerOrATap) {
    auto panel = rt::find<ConfirmBoardMediator>();
    ASSERT_TRUE(panel);
    auto tap = [&](const std::shared_ptr<rt::DisplayObject>& button) {
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        button->dispatchEvent(click);
    };
    // The timer answers no, once.
    panel->show("支援?", 11, 1, 5);
    // 100 ms past the 5 s limit. The answer carries the type first and the id second, the reverse
    // of the order in show().
    advance(5100);
    ASSERT_EQ(answers().size(), 1u);
    EXPECT_EQ(answers()[0], (ConfirmAnswer{1, 11, false, std::nullopt}));
    advance(10000);
    EXPECT_EQ(answers().size(), 1u);

    // A tap answers; the timer of that showing no longer does.
    panel->show("支援?", 12, 2, 5);
    // The tap comes 1.6 s into a 5 s run, while the timer is still due. The second tap and the 10
    // s wait then try both ways of getting a second answer.
    advance(1600);
    tap(panel->yesBtn());
    tap(panel->yesBtn());
    advance(10000);
    ASSERT_EQ(answers().size(), 2u);
    EXPECT_EQ(answers()[1], (ConfirmAnswer{2, 12, true, std::nullopt}));

    // A second request replaces the first, which gets no answer.
    panel->show("第一", 13, 1, 5);
    advance(1000);
    panel->show("第二", 14, 1, 5);
    // Counted from the first request, this is 5.5 s: its own timer would have fired at 5 s, while
    // the second, shown at 1 s, is due at 6 s. The next 600 ms pass that mark.
    advance(4500);
    EXPECT_EQ(answers().size(), 2u) << "the first request's timer is gone";
    advance(600);
    ASSERT_EQ(answers().size(), 3u);
    EXPECT_EQ(answers()[2].id, 14);

    // Yes on a type-4 question with an unknown gate sends nothing.
    panel->show("前往?", 15, 4, 0, 999);
    advance(1600);
    tap(panel->yesBtn());
    EXPECT_EQ(answers().size(), 3u);
    EXPECT_FALSE(panel->timing());
}

// The hall's tavern button shows in the city while the tavern is open and
// pushes are left, with its dot counting them; the mining button follows
// the mining tab's feature. The hall asks both at every opening.
TEST_F(Hud2Test, TheTavernAndMiningButtonsFollowTheirFeaturesInTheCity) {
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->pubBtn && hall->miningBtn);
    auto pub = std::make_shared<PubProxy>();
    rt::Facade::getInstance().registerProxy(pub);
    // Every feature starts closed; then two characters are set through the index that each table
    // row gives, so the test does not depend on where those features stand in the string.
    std::string open(GameConst::OPEN_LV_COUNT, '0');
    open[GameConst::OPEN_LV_ARR[GameConst::OPEN_LV_PUB].index()] = '1';
    open[GameConst::OPEN_LV_ARR[GameConst::OPEN_TAB_GRENADEMEDIATOR_TAB4].index()] = '1';
    struct Case {
        const char* name;
        bool city, featureOpen;
        int32_t used, allowed;
        bool shown, dot;
    };
    const Case cases[] = {
        {"pushes left", true, true, 1, 3, true, true},
        {"every push used", true, true, 3, 3, false, false},
        {"the feature closed", true, false, 0, 3, false, false},
        {"outside the city", false, true, 0, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Take away the city left by the round before, so that a case outside the city really has
        // none.
        rt::Facade::getInstance().removeMediator(CityMediator::NAME);
        if (c.city) enterCity();
        enterGame(c.featureOpen ? open : std::string(GameConst::OPEN_LV_COUNT, '0'));
        pub->useCount = c.used;
        pub->totalCount = c.allowed;
        // Preset to the opposite of the expected result, so a note that changes nothing fails the
        // case.
        hall->pubBtn->setVisible(!c.shown);
        rt::Facade::getInstance().sendWithoutBody(EventConst::UPDATE_PUB_BTN_STATE);
        EXPECT_EQ(hall->pubBtn->visible(), c.shown);
        EXPECT_EQ(hall->pubBtn->dotVisible(), c.dot) << "the dot counts the pushes left";
        if (c.city && c.featureOpen) {
            EXPECT_EQ(hall->pubBtn->isOpen, c.used < c.allowed);
        }
        // The mining button does not depend on the pushes: in the "every push used" case the
        // tavern button is hidden while this one shows.
        rt::Facade::getInstance().sendWithoutBody(EventConst::UPDATE_MINING_BTN_STATE);
        EXPECT_EQ(hall->miningBtn->visible(), c.city && c.featureOpen);
    }
    // True lets a hidden tavern button fade in through the hall.
    rt::Facade::getInstance().removeMediator(CityMediator::NAME);
    enterCity();
    enterGame(open);
    pub->useCount = 0;
    hall->pubBtn->setVisible(false);
    send(EventConst::UPDATE_PUB_BTN_STATE, true);
    // Time for the fade to run before the end state is checked.
    advance(1000);
    EXPECT_TRUE(hall->pubBtn->visible());
    EXPECT_TRUE(hall->pubBtn->isOpen);
}

// The corps button's badge: shown for a player in no corps when the HUD is
// built, hidden once a corps is held.
TEST_F(Hud2Test, TheCorpsBadgeShowsWithoutACorps) {
    auto bar = rt::find<RightBottomMediator>();
    ASSERT_TRUE(bar && bar->armyGroupBtn);
    auto badge = [&]() -> std::shared_ptr<rt::DisplayObject> {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(bar->armyGroupBtn.get());
        return box ? box->getChildByName("iconbitmap") : nullptr;
    };
    ASSERT_TRUE(badge()) << "the HUD's build asked for the corps badge";
    EXPECT_TRUE(badge()->visible());
    auto corps = std::make_shared<CorpsInfoProxy>();
    // Holding a corps means that the proxy has a record, even an empty one. Registering it does
    // not update the badge by itself here; the note sent below asks for the check.
    corps->vo = std::make_shared<CorpsInfoProxy::Corps>();
    rt::Facade::getInstance().registerProxy(corps);
    send(EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG);
    EXPECT_FALSE(badge()->visible());
}

}  // namespace hud
