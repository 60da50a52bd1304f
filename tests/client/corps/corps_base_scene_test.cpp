// The corps base's layer in the room scene: the room builder's step, the
// statues and their menu, the worship chooser, the boss tiles, the call
// cool-down on the fake clock, the HP bar with its hit numbers and the
// damage ranking.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsAdoreMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsBaseSceneMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsBossHurtRankMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "RoomFixture.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "rt/core/Runtime.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/Corps/CorpsBossBloodTip.h"
#include "view/Corps/CorpsRoleCarve.h"
#include "view/comm/ComboList.h"
#include "xmlUtils/CorpsBoosInfoXmlUtild.h"

namespace {

using namespace scenestest;

// Builds the room scene's corps base layer without any server bytes and checks what it draws. The
// fixture registers the proxy and three mediators, fills the proxy, enters a room of the base kind
// and runs its build step, which creates the layer's widgets. Tests then send the statue and
// ranking notes, or call the layer's methods directly, and read the display objects back. The
// proxy is shared state: after setting its fields a test calls changeCd or changeBossView itself
// to have them drawn. Statue records such as the one made here use a zero-based slot and a
// one-based rank.
CorpsBaseCarveVoPtr carve(int slot, const std::string& name, int count = 5) {
    auto s = std::make_shared<CorpsBaseCarveVo>();
    s->rank = slot + 1;
    s->name = name;
    s->count = count;
    s->id = 10101;
    return s;
}

// Keeps typed pointers to what it registers, so tests can reach the mediators' fields without
// looking them up.
class CorpsBaseScene : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        rt::registerSkinLibrary("corpsBaseSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/corpsBaseSwf.xml"));
        rt::registerSkinLibrary("mainUISwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mainUISwf.xml"));
        auto& f = rt::Facade::getInstance();
        f.registerProxy(info = std::make_shared<CorpsInfoProxy>());
        f.registerMediator(base = std::make_shared<CorpsBaseSceneMediator>());
        f.registerMediator(adore = std::make_shared<CorpsAdoreMediator>());
        f.registerMediator(rank = std::make_shared<CorpsBossHurtRankMediator>());
        // No corps reply arrives in this fixture, so the proxy gets an empty corps here before its
        // level and position are set.
        info->setVo(std::make_shared<ArmyGroupVo>());
        info->vo->level = 5;
        // A deputy can have the first boss tile lit. A plain member cannot, and the boss test
        // switches to that position later.
        info->vo->setPosition(corps::DEPUTY);
        // One record for each of the three boss tiles, with ids 1 to 3 for tiles 0 to 2. They are
        // in place before the room is built.
        for (int id = 1; id <= 3; ++id) info->corpsBoosInfoVos.push_back(CorpsBoosInfoXmlUtild::createVoById(id));
        coreOf(*generals->selfGeneral()).name = "Me";
        valuesOf(*generals->selfGeneral()).gold = 1000;
        coreOf(*generals->selfGeneral()).vipLevel = 4;
        auto r = roomOf(918, RoomVO::CORPS_BASE);
        enterRoom(2200, r);
        // The build step is called by hand after entering the room; the layer and its widgets
        // exist from here on, as the next asserts check.
        room->mode().built(*room);
        ASSERT_TRUE(base->hasComponent()) << "the base room's build step makes the layer";
        ASSERT_TRUE(base->bossBloodView && base->bossInfoView);
    }
    // Sends the note for a whole set of statues. The tests pass three records in slot order, with
    // vacancies for the empty places.
    void statues(std::vector<CorpsBaseCarveVoPtr> list) {
        rt::Facade::getInstance().send(EventConst::CORPS_BOSS_STATUE_INFO_CHANGE,
                                       CorpsStatueChange{CorpsStatueChange::ALL, std::move(list)});
    }
    // Dispatches the click on the statue itself, so nothing drawn above it can catch it. The point
    // lies 20 units above the statue's origin and is converted to stage coordinates for the event.
    void tap(const std::shared_ptr<CorpsRoleCarve>& statue) {
        const rt::Point p = statue->localToGlobal({0, -20});
        rt::MouseEvent click(rt::MouseEvent::CLICK, true, p.x, p.y);
        statue->dispatchEvent(click);
    }
    std::string cd() const { return base->cdLabel->text(); }

    std::shared_ptr<CorpsInfoProxy> info;
    std::shared_ptr<CorpsBaseSceneMediator> base;
    std::shared_ptr<CorpsAdoreMediator> adore;
    std::shared_ptr<CorpsBossHurtRankMediator> rank;
};

TEST_F(CorpsBaseScene, StatuesStandAtTheirPlacesAmongTheActors) {
    statues({carve(0, "Ace"), carve(1, "Bee"), CorpsBaseCarveVo::vacancy(2)});
    for (int slot = 0; slot < 3; ++slot) {
        const auto& c = base->carves[size_t(slot)];
        ASSERT_TRUE(c) << slot;
        EXPECT_TRUE(c->parent()) << "among the room's actors";
        // PLACES holds unscaled positions; the layer multiplies both coordinates by 0.74 before it
        // places a statue.
        EXPECT_DOUBLE_EQ(c->x(), CorpsBaseSceneMediator::PLACES[size_t(slot)].x * 0.74);
        EXPECT_DOUBLE_EQ(c->y(), CorpsBaseSceneMediator::PLACES[size_t(slot)].y * 0.74);
    }
    EXPECT_TRUE(base->carves[2]->data()->isNull);
    EXPECT_TRUE(base->bossInfoView->visible());
    // This copy of the shared pointer keeps the replaced statue alive, so its missing parent can
    // be checked after the layer let go of it.
    const auto old = base->carves[1];
    rt::Facade::getInstance().send(EventConst::CORPS_BOSS_STATUE_INFO_CHANGE,
                                   CorpsStatueChange{CorpsStatueChange::ONE, {CorpsBaseCarveVo::vacancy(1)}});
    EXPECT_FALSE(old->parent()) << "the old statue leaves the room";
    EXPECT_TRUE(base->carves[1]->data()->isNull);
    EXPECT_EQ(base->carves[0]->data()->name, "Ace") << "the others stay";
}

// Goes from the tap to the menu, from the menu to the chooser, and from the chooser to the
// request. The statue tapped last is the one the chooser opens on.
TEST_F(CorpsBaseScene, TheStatueMenuAndTheWorshipChooser) {
    // The record has the own general's name from SetUp; apart from its rank, nothing else sets it
    // apart from Ace's record.
    auto own = carve(1, "Me");
    statues({carve(0, "Ace"), own, CorpsBaseCarveVo::vacancy(2)});
    info->adoreCount = 3;
    tap(base->carves[1]);
    EXPECT_FALSE(base->menu->visible()) << "no menu on the own statue";
    tap(base->carves[2]);
    EXPECT_FALSE(base->menu->visible()) << "no menu on a vacancy";
    tap(base->carves[0]);
    ASSERT_TRUE(base->menu->visible());
    ASSERT_TRUE(base->menu->data());
    EXPECT_EQ(base->menu->data()->size(), 2u);
    base->closeMenu();
    // The menu's entries depend on the worships left at the time of the tap: two entries with 3
    // left, one with 0. Hence the menu is closed and the statue tapped again.
    info->adoreCount = 0;
    tap(base->carves[0]);
    EXPECT_EQ(base->menu->data()->size(), 1u) << "no worship without worships left";

    Recorder sent({PacketConst::CORPS_BOSS_ADORE_SELF_INFO_S, EventConst::SHOW_RECHARGE_ALERT}, "AdoreSent");
    auto log = std::make_shared<Recorder>(sent);
    rt::Facade::getInstance().registerMediator(log);
    base->menuChosen(1);
    ASSERT_TRUE(adore->chooser && adore->chooser->parent() == base->carves[0].get());
    EXPECT_FALSE(base->menu->visible()) << "the chosen entry closes the menu";
    // The chooser's index is zero-based and the request's option one-based, so choose(0) sends
    // option 1. choose(1) leads to the recharge alert and sends no second request, which makes two
    // notes in all.
    adore->choose(0);
    adore->choose(1);
    ASSERT_EQ(log->order().size(), 2u);
    const auto* first = log->notes[0].body(PacketConst::CORPS_BOSS_ADORE_SELF_INFO_S);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->slot, 0);
    EXPECT_EQ(first->option, 1);
    EXPECT_EQ(log->notes[1].name, std::string(EventConst::SHOW_RECHARGE_ALERT)) << "option 2 is paid";
}

TEST_F(CorpsBaseScene, TheWorshipCountFloatsItsDifference) {
    statues({carve(0, "Ace", 5), CorpsBaseCarveVo::vacancy(1), CorpsBaseCarveVo::vacancy(2)});
    auto changed = carve(0, "Ace", 8);
    // The new record holds the new total of 8, and the difference of 3 from the old 5 is passed
    // separately for the floating number.
    base->changeCarveAdore(changed, 3);
    EXPECT_EQ(base->carves[0]->data()->count, 8);
    ASSERT_TRUE(base->carves[0]->adoreFloat());
    advance(600);
    EXPECT_FALSE(base->carves[0]->adoreFloat()) << "gone after its rise";
}

TEST_F(CorpsBaseScene, CoolDownTimesOnTheFakeClock) {
    info->bossFight = false;
    // The hours appear once they are needed: 3725 s is 1 h, 2 min and 5 s and shows 01:02:05,
    // while 65 s shows 01:05.
    struct Case {
        double seconds;  // negative: no cool-down message yet
        const char* shown;
        bool enabled;
    } cases[] = {{65, "01:05", true}, {3725, "01:02:05", true}, {-1, "00:00", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // baseCd is a point on the runtime's millisecond timer, not a duration. 65 s become the
        // current time plus 65000, and 0 stands for no cool-down told so far.
        info->baseCd = c.seconds < 0 ? 0 : double(rt::Runtime::get().getTimer()) + c.seconds * 1000;
        base->changeCd();
        EXPECT_EQ(cd(), c.shown);
        EXPECT_TRUE(base->cdView->visible());
        EXPECT_EQ(dynamic_cast<rt::InteractiveObject&>(*base->cdBtn).mouseEnabled(), c.enabled);
    }
    info->baseCd = double(rt::Runtime::get().getTimer()) + 65000;
    base->changeCd();
    advance(1000);
    EXPECT_EQ(cd(), "01:04") << "redrawn each second";
    // Together with the second above this makes 65000 ms, exactly the length of the cool-down.
    advance(64000);
    EXPECT_EQ(cd(), "00:00");
    for (const auto& tile : base->tiles) EXPECT_TRUE(tile.iconGrey) << "no call while the cool-down runs";
}

// Sets the proxy's fields so that calls are possible, then checks each tile against its need. The
// worship value of 250 covers the first two bosses and falls short of the third's 300.
TEST_F(CorpsBaseScene, CallableBossesAndThePlainMembersFirstBoss) {
    info->isCall = true;
    info->myAdoreValue = 250;
    info->callCount = 2;
    info->bossFight = true;
    base->changeBossView();
    EXPECT_FALSE(base->tiles[0].iconGrey);
    EXPECT_FALSE(base->tiles[1].iconGrey);
    EXPECT_TRUE(base->tiles[2].iconGrey) << "its need is 300";
    EXPECT_EQ(base->tiles[2].adoreText->text(), "250/300");
    EXPECT_EQ(base->tiles[2].adoreText->textColor(), CorpsBaseSceneMediator::NOT_CALLABLE);
    info->vo->setPosition(corps::MEMBER);
    // The position is not watched, so the view is asked to redraw after the change.
    base->changeBossView();
    EXPECT_TRUE(base->tiles[0].iconGrey) << "a plain member's boss 0 stays grey";
    // The effect may not exist at all; a missing one counts as hidden.
    EXPECT_FALSE(base->tiles[0].effect && base->tiles[0].effect->visible());
    // The text colour follows the worship value and not the position: the value still covers boss
    // 0, so the text keeps the callable colour under a grey icon.
    EXPECT_EQ(base->tiles[0].adoreText->textColor(), CorpsBaseSceneMediator::CALLABLE);
}

TEST_F(CorpsBaseScene, TheFillByHitPoints) {
    EXPECT_DOUBLE_EQ(CorpsBaseSceneMediator::fillX(360, 10000, 10000), 67.45);
    // The bar moves left by the missing share of its width. With 2500 of 10000 left, three
    // quarters are missing, and 360 * 0.75 = 270 is taken off the full position of 67.45.
    EXPECT_DOUBLE_EQ(CorpsBaseSceneMediator::fillX(360, 2500, 10000), 67.45 - 270);
    EXPECT_DOUBLE_EQ(CorpsBaseSceneMediator::fillX(360, 5, 0), 67.45 - 360) << "no maximum: empty";
}

// Takes one boss through its whole life on the same layer. The ranking panel comes and goes with
// the HP bar, though a different mediator owns it.
TEST_F(CorpsBaseScene, ABossComesUpIsHitAndGoes) {
    base->bossAppears(1, 10000, 10000);
    EXPECT_TRUE(base->bossBloodView->visible());
    // Bosses count from 0 and clip frames from 1, so boss 1 shows frame 2.
    EXPECT_EQ(base->bossBloodView->currentFrame(), 2);
    EXPECT_EQ(base->bloodLabel->text(), "10000/10000");
    EXPECT_FALSE(info->bossFight);
    ASSERT_TRUE(rank->panel);
    EXPECT_TRUE(rank->panel->visible());
    // The arguments are the damage and the hit points left, 10000 - 500 = 9500. The maximum in the
    // label stays the one given when the boss appeared.
    base->bossHit(500, 9500);
    EXPECT_EQ(base->bloodLabel->text(), "9500/10000");
    auto tip = std::dynamic_pointer_cast<CorpsBossBloodTip>(base->bossBloodView->getChildByName("corpsBossBloodTip"));
    ASSERT_TRUE(tip);
    ASSERT_TRUE(tip->digits());
    advance(2100);
    EXPECT_FALSE(base->bossBloodView->getChildByName("corpsBossBloodTip")) << "it removes itself";
    // The shares arrive as finished texts and the panel does no arithmetic on them. Two entries
    // fill two rows, and the third row stays hidden.
    rt::Facade::getInstance().send(EventConst::CORPS_BOSS_HURTRANK_CHANGE,
                                   CorpsBossHurtRank{{{1, "Ace", 500, "5.0%"}, {2, "Bee", 0, "0.1%"}}});
    EXPECT_TRUE(rank->rows[0].view->visible());
    EXPECT_EQ(rank->rows[1].name->text(), "Bee");
    EXPECT_FALSE(rank->rows[2].view->visible());
    base->bossGone();
    EXPECT_FALSE(base->bossBloodView->visible());
    EXPECT_FALSE(rank->panel->visible());
    // The own share is reset when the boss goes, so the next fight does not open with the old
    // figure.
    EXPECT_EQ(rank->selfShare->text(), "0%");
}

}  // namespace
