// The scene actor: sheets and their names, the state and label table,
// texts and icons, talk, effects, the black state, the mount and removal.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "ActorsFixture.h"
#include "VO/GeneralVO.h"
#include "VO/VocationVO.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/XmlConvertTool.h"
#include "view/newScene/MountRole.h"
#include "view/newScene/NpcRole.h"
#include "view/newScene/RestComponent.h"
#include "view/newScene/TalkComponent.h"

namespace actors {
namespace {

// The default skin 7 goes with the sheet lf_7 that ready() writes by default. The record's skin id
// does not pick the sheet here, as place() is given the sheet name, but the black sheet and the
// mount's rider are found by it.
GeneralVOPtr record(int skin = 7, std::string name = "Ivan") {
    auto vo = std::make_shared<GeneralVO>();
    vo->name = std::move(name);
    vo->setSkinId(skin);
    return vo;
}

class RoleTest : public ActorsTest {
protected:
    // A standing actor over a sheet with every label, its clip ready.
    std::shared_ptr<Role> ready(GeneralVOPtr vo = record(), const std::string& labels = kAllLabels,
                                const std::string& sheet = "lf_7") {
        // The sheet has to be on disk before the actor asks for it, and settle() then lets it load
        // and be cut. Tests that skip settle() see an actor whose g_skin is still null.
        writeSheet(root + sheet, 14, labels);
        auto actor = place(400, 300, sheet, std::move(vo));
        settle();
        return actor;
    }
};

TEST_F(RoleTest, SheetNamesAreLowerCasedUnderTheSheetRoot) {
    auto field = Role::create<Role>("LF_1305");
    auto city = Role::create<Role>("LC_22");
    auto npc = Role::create<NpcRole>("NPC_30003", record());
    EXPECT_EQ(field->url(), GameConst::SWF_URL + "lf_1305");
    EXPECT_EQ(city->url(), GameConst::SWF_URL + "lc_22");
    EXPECT_EQ(npc->url(), GameConst::SWF_URL + "npc/npc_30003");
    // The difference grows with the thousands: 1305 loses 100 and 2017 loses 200. In the third
    // case the millions drop out first, so 1001305 is treated as 1305.
    EXPECT_EQ(Role::blackSheetId(1305), 1205);
    EXPECT_EQ(Role::blackSheetId(2017), 1817);
    EXPECT_EQ(Role::blackSheetId(1001305), 1205);  // the level-skin millions do not count
}

TEST_F(RoleTest, AFreshActorStandsAndPlaysStandOnceItsSheetIsReady) {
    // Passing null shows that an actor without a record stands and plays as well.
    auto actor = ready(nullptr);
    EXPECT_EQ(actor->state, 0);
    ASSERT_TRUE(actor->g_skin);
    // The clip hangs inside the holder that skin() returns, and the holder is the actor's backmost
    // child at index 0. Other tests place effects and glows relative to that holder.
    EXPECT_EQ(actor->g_skin->parent(), actor->skin().get());
    EXPECT_TRUE(actor->g_skin->visible());
    EXPECT_EQ(actor->g_skin->playingLabel(), "stand");
    EXPECT_TRUE(actor->g_skin->isPlaying());
    // The first stand runs at 3 frames a second, while the stand that follows an attack runs at 5,
    // as the table in the next test shows.
    EXPECT_DOUBLE_EQ(actor->g_skin->frameRate(), 3);
    EXPECT_EQ(actor->getChildIndex(actor->skin().get()), 0);
}

// Each operation from standing: the label, its frame rate, the state, and
// what plays once the label's single pass ends.
TEST_F(RoleTest, StateAndLabelTable) {
    struct Case {
        const char* name;
        std::function<void(Role&)> op;
        const char* label;
        double fps;
        int state;
        const char* after;  // "" when the label loops or nothing follows
        double afterFps;
    };
    // Single-pass labels such as attack and hurt leave the state at 0, while run, keyRun, speak
    // and die set 1, 2, 3 and 99. For die the last columns repeat the label, because nothing is
    // queued behind it.
    const Case cases[] = {
        {"run", [](Role& r) { r.run(); }, "run", 12, 1, "", 0},
        {"keyRun", [](Role& r) { r.keyRun(); }, "run", 12, 2, "", 0},
        {"speak", [](Role& r) { EXPECT_TRUE(r.speak()); }, "speak", 4, 3, "", 0},
        {"attack", [](Role& r) { r.attack(); }, "attack", 6, 0, "stand", 5},
        {"skillAttack", [](Role& r) { r.skillAttack(); }, "skillAttack", 6, 0, "stand", 5},
        {"hurt", [](Role& r) { r.hurt(); }, "hurt", 6, 0, "stand", 5},
        {"enjoy", [](Role& r) { EXPECT_TRUE(r.enjoy()); }, "enjoy", 6, 0, "stand", 5},
        {"levelUp", [](Role& r) { EXPECT_TRUE(r.levelUp()); }, "levelUp", 6, 0, "stand", 5},
        {"die", [](Role& r) { r.die(); }, "die", 4, 99, "die", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh actor for each row, since a state left by an earlier row, 99 above all, would
        // make the actor refuse the next operation.
        auto actor = ready();
        c.op(*actor);
        EXPECT_EQ(actor->g_skin->playingLabel(), c.label);
        EXPECT_DOUBLE_EQ(actor->g_skin->frameRate(), c.fps);
        EXPECT_EQ(actor->state, c.state);
        // An empty text begins with the terminating zero, so rows without a follow-up skip this
        // part.
        if (*c.after) {
            // One second covers the single pass and the change to the queued stand.
            rt::Runtime::get().advance(1000);
            EXPECT_EQ(actor->g_skin->playingLabel(), c.after);
            EXPECT_DOUBLE_EQ(actor->g_skin->frameRate(), c.afterFps);
        }
        actor->removeSelf();
    }
}

TEST_F(RoleTest, ASkillOfVocationTwoQueuesNothing) {
    auto vo = record();
    vo->vocation = std::make_shared<VocationVO>();
    vo->vocation->id = 2;
    auto actor = ready(vo);
    actor->skillAttack();
    rt::Runtime::get().advance(1000);
    // A record without a vocation goes on to stand after this label. With vocation 2 the clip
    // stays on skillAttack and stops at its end.
    EXPECT_EQ(actor->g_skin->playingLabel(), "skillAttack");
    EXPECT_FALSE(actor->g_skin->isPlaying());
}

TEST_F(RoleTest, DeadActorsRefuseEverythingUntilRevived) {
    auto actor = ready();
    actor->die();
    ASSERT_EQ(actor->state, 99);
    actor->stand();
    actor->run();
    actor->keyRun();
    EXPECT_FALSE(actor->speak());
    EXPECT_FALSE(actor->enjoy());
    EXPECT_FALSE(actor->levelUp());
    EXPECT_EQ(actor->state, 99);
    EXPECT_EQ(actor->g_skin->playingLabel(), "die");
    // Reviving is done by writing the state directly. stand() is refused while the state is 99, so
    // the state has to change first; stand() then brings it to 0.
    actor->state = -1;
    actor->stand();
    EXPECT_EQ(actor->state, 0);
    EXPECT_EQ(actor->g_skin->playingLabel(), "stand");
}

TEST_F(RoleTest, RefusalsOnASheetWithoutTheLabels) {
    // This sheet lacks the speak, enjoy, levelUp and die labels. Its own name, lf_8, keeps it
    // apart from the full lf_7 that the talker further down uses.
    auto actor = ready(record(), kPlainLabels, "lf_8");
    EXPECT_FALSE(actor->speak());
    EXPECT_FALSE(actor->enjoy());
    EXPECT_FALSE(actor->levelUp());
    EXPECT_EQ(actor->state, 0);
    actor->die();  // no "die" label: the state still changes
    EXPECT_EQ(actor->state, 99);
    // With no die label the clip goes on with what it was playing, even though the actor now
    // counts as dead.
    EXPECT_EQ(actor->g_skin->playingLabel(), "stand");
    // Speaking twice gives true without replaying.
    auto talker = ready();
    ASSERT_TRUE(talker->speak());
    // At 4 frames a second a frame lasts 250 ms, so after 300 ms the clip has left the label's
    // first frame and a replay would show as a jump back.
    rt::Runtime::get().advance(300);
    const int frame = talker->g_skin->currentFrame();
    EXPECT_TRUE(talker->speak());
    EXPECT_EQ(talker->g_skin->currentFrame(), frame);
}

TEST_F(RoleTest, TheIdleChanceComesWithinAHundredChecks) {
    auto actor = ready();
    int ticks = 0;
    // The cap is one above the bound checked below: if the idle label does not come, the loop ends
    // with 3001 ticks and the first expectation fails.
    while (actor->g_skin->playingLabel() != "enjoy" && ticks < 3001) {
        actor->onFrame();
        ++ticks;
    }
    EXPECT_LE(ticks, 3000);
    // The draw is made once per ENJOY frames, so the label can begin on a multiple of that number
    // and not in between.
    EXPECT_EQ(ticks % Role::ENJOY, 0);
}

TEST_F(RoleTest, NameGuildDescriptionAndTitleLines) {
    auto actor = ready();
    const auto& name = actor->nameLine();
    EXPECT_DOUBLE_EQ(name->y(), -105);
    // Centred on the actor's point: x is minus half the width.
    EXPECT_NEAR(name->x(), -name->width() / 2, 1e-9);
    actor->setDescText("desc");
    // Lines stack upwards in steps of 20. With the name at -105 the description is at -125; the
    // guild line then slips in between and lifts it to -145.
    EXPECT_DOUBLE_EQ(actor->descLine()->y(), name->y() - 20);
    actor->setArmyText("Eagles");
    EXPECT_EQ(actor->armyText(), "【Eagles】");
    EXPECT_DOUBLE_EQ(actor->descLine()->y(), name->y() - 40);
    actor->setTitleText({"Hero", "Veteran"});
    ASSERT_TRUE(actor->titleBlock());
    // The title block is placed by its bottom edge, y plus height, because its height depends on
    // the number of titles. It rests on the topmost line present: the description, or the guild
    // line once the description is empty.
    EXPECT_NEAR(actor->titleBlock()->y() + actor->titleBlock()->height(), actor->descLine()->y(), 1e-9);
    actor->setDescText("");
    EXPECT_NEAR(actor->titleBlock()->y() + actor->titleBlock()->height(), actor->guildLine()->y(), 1e-9);
    actor->setTitleText({});
    EXPECT_FALSE(actor->titleBlock());

    auto raised = record();
    // The record's own textY replaces the usual -105, and the lines above count from it: -130 for
    // the name, -150 for the description. The empty guild name takes no step.
    raised->textY = -130;
    raised->armyGroup = "";
    auto high = place(200, 300, "LF_7", raised);
    EXPECT_DOUBLE_EQ(high->nameLine()->y(), -130);
    high->setDescText("d");
    EXPECT_DOUBLE_EQ(high->descLine()->y(), -150);
    EXPECT_EQ(high->roleName(), raised->name);
}

TEST_F(RoleTest, IconsComeFromTheirLibrariesOnDemand) {
    registerLibrary(
        "vipIconSwf",
        R"(<skins><sprite class="vipIconSkin"><rect width="16" height="12" fill="#f0c000"/></sprite></skins>)");
    registerLibrary(
        "fightSwf",
        R"(<skins><clip class="jobIcon" autoPlay="false" totalFrames="3"><rect width="14" height="14" fill="#808080"/></clip></skins>)");
    auto actor = ready();
    EXPECT_FALSE(actor->vipIcon());  // a false VIP flag makes nothing
    ASSERT_TRUE(actor->jobIcon());   // the record's first set (false) made it
    EXPECT_FALSE(actor->jobIcon()->visible());
    actor->setIsVip(true);
    ASSERT_TRUE(actor->vipIcon());
    const auto& name = actor->nameLine();
    // Icons line up leftwards from the name with gaps of 3, the VIP icon being 16 wide and the job
    // icon 14.
    EXPECT_DOUBLE_EQ(actor->vipIcon()->x(), name->x() - 16 - 3);
    actor->setIsShowJob(true);
    EXPECT_DOUBLE_EQ(actor->jobIcon()->x(), name->x() - 14 - 3);
    // The job icon goes next to the name and pushes the VIP icon outwards. With the name at x -20
    // the job icon would be at -37 and the VIP icon at -56.
    EXPECT_DOUBLE_EQ(actor->vipIcon()->x(), actor->jobIcon()->x() - 16 - 3);
    EXPECT_DOUBLE_EQ(actor->vipIcon()->y(), name->y() - 3);
    // The fight flag stands the actor; the library is not there: no icon.
    actor->run();
    actor->setIsShowFight(true);
    EXPECT_EQ(actor->state, 0);
    EXPECT_TRUE(actor->isShowFight());
    EXPECT_FALSE(actor->fightIcon());
}

TEST_F(RoleTest, TalkBubblesLastTheirDelayAndANewTextRestartsIt) {
    registerLibrary("citySwf", R"(<skins><sprite class="RoleTalkBoardSkin">
        <sprite name="backGroud_L"><rect width="40" height="40" fill="#ffffff"/></sprite>
        <sprite name="backGroud_R"><rect width="40" height="40" fill="#ffffff"/></sprite>
        <text name="_labelText" width="40" height="20"/></sprite></skins>)");
    auto vo = record();
    // With a single line to say, whichever line gets picked is known.
    vo->sceneTalk = {"Hold the line!"};
    auto actor = ready(vo);
    actor->setHideTalkDelay(15000);  // says a line at once
    ASSERT_TRUE(actor->talkComponent());
    EXPECT_EQ(actor->talkComponent()->parent(), actor.get());
    EXPECT_EQ(actor->talkComponent()->label(), "Hold the line!");
    EXPECT_DOUBLE_EQ(actor->talkComponent()->x(), Role::TALKCOMP_X);
    EXPECT_EQ(actor->talkComponent()->type(), TalkComponent::RIGHT);
    // The bubble's height follows the figure: a taller sheet puts it higher, with 15 of overlap.
    EXPECT_DOUBLE_EQ(actor->talkComponent()->y(), 15 - actor->skin()->height());
    rt::Runtime::get().advance(10000);
    actor->talk("Forward!");
    rt::Runtime::get().advance(6000);  // the first timer would have ended it here
    EXPECT_EQ(actor->talkComponent()->parent(), actor.get());
    // Now 15001 ms after the second text and 25001 ms after the first, so the bubble is gone once
    // the restarted delay has run out.
    rt::Runtime::get().advance(9001);
    EXPECT_EQ(actor->talkComponent()->parent(), nullptr);
    // Facing left puts the bubble on the left with its tail there.
    actor->keyStartMove(-1, 0, false);
    tick(*actor);
    actor->talk("Back!");
    EXPECT_DOUBLE_EQ(actor->talkComponent()->x(), -Role::TALKCOMP_X);
    EXPECT_EQ(actor->talkComponent()->type(), TalkComponent::LEFT);
    actor->talk("");  // ignored
    EXPECT_EQ(actor->talkComponent()->label(), "Back!");
}

TEST_F(RoleTest, ALoopingEffectWaitsAndShowsOnALaterRetry) {
    writeSheet(root + "fight/action/1003", 4, "play,1", 0xff2020);
    writeSheet(root + "fight/action/1001", 4, "play,1", 0xffff20);
    auto actor = ready();
    EXPECT_FALSE(actor->setEffect(1003, "down", true));  // the first request prepares a clip
    EXPECT_FALSE(actor->setEffect(1003, "down", true));
    // Two requests for the same effect leave one waiting entry, although both prepared a clip for
    // the pool.
    EXPECT_EQ(actor->waitingEffects(), 1u);
    EXPECT_FALSE(actor->setEffect(1001));  // not looping: dropped
    EXPECT_EQ(actor->waitingEffects(), 1u);
    settle();
    // Waiting effects are retried once in ENJOY frames. One frame short of that nothing has
    // started, and the next frame starts the effect.
    for (int i = 0; i < Role::ENJOY - 1; ++i) actor->onFrame();
    EXPECT_EQ(actor->runningEffects(), 0u);
    actor->onFrame();
    ASSERT_EQ(actor->runningEffects(), 1u);
    EXPECT_EQ(actor->waitingEffects(), 0u);
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::BitmapClip>(actor->getChildAt(0)));  // "down": behind everything
    // A one-shot effect from a prepared pool plays its frames once and goes back.
    auto once = actor->setEffect(1001);
    ASSERT_TRUE(once);
    EXPECT_EQ(once->parent(), actor.get());
    // Without the "down" position an effect goes in front of everything.
    EXPECT_EQ(actor->getChildIndex(once.get()), actor->numChildren() - 1);
    rt::Runtime::get().advance(1000);
    EXPECT_EQ(once->parent(), nullptr);
    // The single prepared clip has come back after its pass. A count of 0 would mean it was lost,
    // and 2 that another one was made.
    EXPECT_EQ(FightActionEffectTool::pooled("1001"), 1u);
    // Looping effects do not end by themselves; clearing by id takes the clip off and returns it
    // to the pool.
    actor->clearEffectById(1003);
    EXPECT_EQ(actor->runningEffects(), 0u);
    EXPECT_EQ(FightActionEffectTool::pooled("1003"), 2u);  // both early requests prepared one
}

TEST_F(RoleTest, TheEquipmentGlowPairFollowsItsLevel) {
    // Builds the library for one glow level with its two clips, D for behind the figure and U for
    // in front. Level 1 gives the names skin_roleEffectD_1_1 and skin_roleEffectU_1_1.
    auto glowLibrary = [](int level) {
        const std::string s = std::to_string(level) + "_1";
        return "<skins><clip class=\"skin_roleEffectD_" + s +
               "\" totalFrames=\"2\"><rect width=\"10\" height=\"10\" fill=\"#ffff00\"/></clip>" +
               "<clip class=\"skin_roleEffectU_" + s +
               "\" totalFrames=\"2\"><rect width=\"10\" height=\"10\" fill=\"#ffff00\"/></clip></skins>";
    };
    registerLibrary("roleEffect_1_1", glowLibrary(1));
    registerLibrary("roleEffect_2_1", glowLibrary(2));
    auto vo = record(101);
    vo->equipEffect = 1;
    writeSheet(root + "lf_101", 3, "stand,1|run,2");
    auto actor = place(300, 300, "LF_101", vo);
    // Both helpers look up the holder's index again at each call, because swapping the glow pair
    // changes the child list.
    auto below = [&] { return actor->getChildAt(actor->getChildIndex(actor->skin().get()) - 1); };
    auto above = [&] { return actor->getChildAt(actor->getChildIndex(actor->skin().get()) + 1); };
    // Unwraps the clip from its player and gives null for another kind of child, which the first
    // assertion relies on.
    auto glowOf = [](const std::shared_ptr<rt::DisplayObject>& o) {
        auto p = std::dynamic_pointer_cast<rt::ClipPlayer>(o);
        return p ? p->clip() : nullptr;
    };
    ASSERT_TRUE(glowOf(below()));
    // Asks whether the clip came from that skin class, which tells the levels and the two sides
    // apart although the pictures are identical.
    EXPECT_TRUE(rt::getSkinClass("roleEffect_1_1", "skin_roleEffectD_1_1").made(*glowOf(below())));
    EXPECT_TRUE(rt::getSkinClass("roleEffect_1_1", "skin_roleEffectU_1_1").made(*glowOf(above())));
    EXPECT_DOUBLE_EQ(below()->x(), -52);
    EXPECT_DOUBLE_EQ(below()->y(), -137);
    actor->setEquipEffect(2);
    EXPECT_TRUE(rt::getSkinClass("roleEffect_2_1", "skin_roleEffectD_2_1").made(*glowOf(below())));
    EXPECT_TRUE(rt::getSkinClass("roleEffect_2_1", "skin_roleEffectU_2_1").made(*glowOf(above())));
    EXPECT_DOUBLE_EQ(above()->y(), -176);
    const int children = actor->numChildren();
    actor->setEquipEffect(0);
    // Level 0 takes away both halves of the pair, hence two children fewer.
    EXPECT_EQ(actor->numChildren(), children - 2);
}

TEST_F(RoleTest, TheBlackStateShowsTheBlackSheetForItsDuration) {
    // The record's skin 1305 leads to the black sheet 1205. It has to exist before setBlack() asks
    // for it.
    writeSheet(root + "black/b_1205", 2, "stand,1", 0x101010);
    auto actor = ready(record(1305));
    actor->setBlack();
    const double end = actor->blackEndTime();
    EXPECT_DOUBLE_EQ(end, rt::Runtime::get().nowMs() + 5000);
    settle();
    ASSERT_TRUE(actor->blackClip());
    EXPECT_TRUE(actor->blackClip()->visible());
    EXPECT_EQ(actor->blackClip()->playingLabel(), "stand");
    // The normal clip is hidden and also paused, so it does not play on unseen.
    EXPECT_FALSE(actor->g_skin->visible());
    EXPECT_TRUE(actor->g_skin->paused());
    actor->setBlack();  // within the duration: the first end time stays
    EXPECT_DOUBLE_EQ(actor->blackEndTime(), end);
    actor->run();  // no visible sheet: no label, the state changes
    EXPECT_EQ(actor->state, 1);
    // The state is put back by hand because the actor was set running without a clip to show it.
    actor->state = 0;
    // Moves the clock to one millisecond past the end time. The explicit onFrame() is where the
    // actor compares the times and takes the black sheet off.
    rt::Runtime::get().advance(end - rt::Runtime::get().nowMs() + 1);
    actor->onFrame();
    EXPECT_FALSE(actor->blackClip()->visible());
    EXPECT_TRUE(actor->g_skin->visible());
    EXPECT_FALSE(actor->g_skin->paused());
    EXPECT_DOUBLE_EQ(actor->blackEndTime(), 0);
    // A raised duration is one value for all, and removeBlack sets it back.
    Role::BLACK_LAST_TIME = 50000;
    actor->setBlack();
    EXPECT_DOUBLE_EQ(actor->blackEndTime(), rt::Runtime::get().nowMs() + 50000);
    actor->removeBlack();
    EXPECT_EQ(Role::BLACK_LAST_TIME, 5000);
    EXPECT_FALSE(actor->blackClip()->visible());
    EXPECT_TRUE(actor->g_skin->visible());
}

TEST_F(RoleTest, AMissingBlackSheetLeavesTheFigureShowing) {
    auto actor = ready(record(1305));
    // The figure is hidden when the black clip is ready and not when it is asked for, so a failed
    // load does not make the actor vanish.
    actor->setBlack();
    settle();
    EXPECT_FALSE(actor->blackClip());
    EXPECT_TRUE(actor->g_skin->visible());
}

TEST_F(RoleTest, AMountedRecordShowsTheMountWithItsRider) {
    // The mount's own sheet is named by the mount id, the rider's by the mount id and the skin:
    // ms_2 and ms2_101. Both have the same frames and labels, so one frame number suits both
    // clips.
    writeSheet(root + "mount/2/ms_2", 8, "stand,1|run,3|readyrun,6|readyrun1,7", 0x606020);
    writeSheet(root + "mount/2/ms2_101", 8, "stand,1|run,3|readyrun,6|readyrun1,7", 0x2060a0);
    writeSheet(root + "black/b_1", 2, "stand,1", 0x101010);  // skin 101's black sheet
    auto vo = record(101);
    vo->mountId = 2;
    auto actor = ready(vo);
    auto mount = actor->mountSkin();
    ASSERT_TRUE(mount);
    EXPECT_EQ(mount->url(), GameConst::SWF_URL + "mount/2/ms_2");
    // The plain sheet is loaded but hidden, as the mount with its rider replaces it.
    EXPECT_FALSE(actor->g_skin->visible());
    EXPECT_TRUE(mount->visible());
    ASSERT_TRUE(mount->mountClip());
    ASSERT_TRUE(mount->riderClip());
    EXPECT_EQ(mount->mountClip()->playingLabel(), "stand");
    // Running plays the lead-ins first; the rider shows the mount's frame.
    actor->run();
    // Collects each label as it first appears. The readyrun lead-in is a single frame, so the
    // clock moves in 10 ms steps in order not to jump over it.
    std::vector<std::string> labels{mount->mountClip()->playingLabel()};
    for (int t = 0; t < 100; ++t) {
        rt::Runtime::get().advance(10);
        if (mount->mountClip()->playingLabel() != labels.back()) labels.push_back(mount->mountClip()->playingLabel());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"readyrun", "readyrun1", "run"}));
    EXPECT_DOUBLE_EQ(mount->mountClip()->frameRate(), 12);
    EXPECT_EQ(mount->riderClip()->currentFrame(), mount->mountClip()->currentFrame());
    // The black state hides and pauses the mount; its end shows the mount.
    actor->state = 0;
    actor->setBlack();
    settle();
    EXPECT_FALSE(mount->visible());
    EXPECT_TRUE(mount->paused());
    actor->removeBlack();
    EXPECT_TRUE(mount->visible());
    // Ending the black state goes back to the mount and not to the plain sheet, since the record
    // still has a mount.
    EXPECT_FALSE(actor->g_skin->visible());
    // Dismounting shows the plain sheet again.
    vo->mountId = 0;
    actor->setMount();
    EXPECT_FALSE(mount->visible());
    EXPECT_TRUE(actor->g_skin->visible());
}

TEST_F(RoleTest, ContactBoxesAndPause) {
    // The first actor stands at (400, 300). An offset of (59, 29) is still contact, while 60 to
    // the side is not.
    auto a = ready();
    auto b = place(459, 329, "LF_7");
    EXPECT_TRUE(a->hitTestAttackHot(*b));
    b->setPosition(460, 329);
    EXPECT_FALSE(a->hitTestAttackHot(*b));
    b->setPosition(459, 300);
    // The position alone would be contact again; the dead state is what rules it out.
    b->state = 99;
    EXPECT_FALSE(a->hitTestAttackHot(*b));
    a->run();
    a->pausedAnimation(true);
    // Pausing a running actor also brings it to standing, so it does not go on running when
    // resumed.
    EXPECT_EQ(a->state, 0);
    EXPECT_TRUE(a->g_skin->paused());
    a->pausedAnimation(false);
    EXPECT_FALSE(a->g_skin->paused());
}

TEST_F(RoleTest, RemovalDetachesAndLateSheetsDoNothing) {
    writeSheet(root + "lf_7", 3, "stand,1|run,2");
    // There is no settle() here: the actor is removed while its sheet is still on the way.
    auto actor = place(400, 300, "LF_7", record());
    // The duration is shared by all actors, so the test raises it to prove that removal sets it
    // back to 5000.
    Role::BLACK_LAST_TIME = 9000;
    actor->removeSelf();
    EXPECT_EQ(actor->parent(), nullptr);
    EXPECT_TRUE(actor->removed());
    EXPECT_EQ(Role::BLACK_LAST_TIME, 5000);
    EXPECT_FALSE(actor->role());
    settle();  // the sheet completes after the removal
    // The late sheet finds the actor removed and must not build a clip for it.
    EXPECT_FALSE(actor->g_skin);
    EXPECT_EQ(actor->skin()->parent(), nullptr);
}

}  // namespace
}  // namespace actors

// ---------------------------------------------------------------- resting

namespace actors {
namespace {

// The resting counter's texts after a number of one-second ticks, and the
// total of the experience shown meanwhile.
TEST_F(ActorsTest, TheRestingCounterShowsTheTimeAndTheExperienceGained) {
    // The captions come from the client's text table, so its resource root is set before the first
    // lookup.
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res");
    auto skin = rt::make<rt::Sprite>();
    // The counter finds its fields by these names among the skin's children.
    for (const char* name : {"timeLabel", "expLabel"}) {
        auto field = rt::make<rt::TextField>();
        field->setName(name);
        skin->addChild(field);
    }
    auto text = [&](const char* name) {
        return std::static_pointer_cast<rt::TextField>(skin->getChildByName(name))->text();
    };
    // The expected text is the caption from the table, four spaces and the value; 797 is the
    // caption of the time and 798 that of the experience.
    auto line = [](uint32_t id, const std::string& value) { return ClientText::get(id) + "    " + value; };
    RestComponent rest(skin);
    rest.start();
    struct Case {
        int seconds;  // since the start
        const char* shown;
    };
    int at = 0;
    for (const Case c : {Case{0, "00:00:00"}, Case{60, "00:01:00"}, Case{3661, "01:01:01"}, Case{86400, "1天"}}) {
        // Cases give seconds since the start, so the clock moves by the difference: 60, then 3601,
        // then 82739. 3661 seconds are one hour, one minute and one second, while a full day
        // switches to a count of days.
        rt::Runtime::get().advance(1000.0 * (c.seconds - at));
        at = c.seconds;
        EXPECT_EQ(text("timeLabel"), line(797, c.shown)) << c.seconds << " s";
    }
    // Gains add up, 5 and 7 showing as 12.
    rest.setExp(5);
    rest.setExp(7);
    EXPECT_EQ(text("expLabel"), line(798, "12"));
    // Stopping also clears the total, so the next rest does not carry the old gain along.
    rest.stopTimer();
    EXPECT_EQ(rest.totalExp(), 0u);
    rest.start();
    rest.setExp(0);
    EXPECT_EQ(text("timeLabel"), line(797, "00:00:00"));
    EXPECT_EQ(text("expLabel"), line(798, "0")) << "a new rest counts from 0";
    // A counter without its text children still counts.
    RestComponent bare(rt::make<rt::Sprite>());
    bare.start();
    rt::Runtime::get().advance(2000);
    EXPECT_EQ(bare.elapsedSeconds(), 2);
}

// The counter's clip steps one frame a display frame while the counter
// plays it (however often it is told to), stands still otherwise, and is
// left to step as any clip once the counter is gone.
TEST_F(ActorsTest, TheRestingCountersClipStepsOnceAFrameOnlyWhileItPlays) {
    auto clip = rt::make<rt::MovieClip>();
    // Long enough that the clip does not wrap to its first frame, which would spoil the difference
    // of frame numbers.
    clip->setFrames(std::vector<rt::Frame>(100));
    clip->stop();
    auto rest = rt::make<RestComponent>(clip);
    auto& runtime = rt::Runtime::get();
    // The frames the clip moved on over 200 ms against the frames that ran.
    auto stepsOver200Ms = [&] {
        const int frame = clip->currentFrame();
        const uint64_t frames = runtime.frameCount();
        runtime.advance(200);
        return std::pair{clip->currentFrame() - frame, int(runtime.frameCount() - frames)};
    };
    struct Case {
        const char* what;
        std::function<void()> tell;
        bool steps;
    };
    // The rows share one clip and one counter and run in order, each starting from the state the
    // previous one left. Playing twice must not double the steps, nor may it take a second stop to
    // halt the clip.
    const Case cases[] = {
        {"made standing", [] {}, false},
        {"played", [&] { rest->play(); }, true},
        {"played again while playing", [&] { rest->play(); }, true},
        {"stopped", [&] { rest->stop(); }, false},
        {"stopped again", [&] { rest->stop(); }, false},
        {"played after a stop", [&] { rest->play(); }, true},
        {"played twice at once", [&] { rest->stop(), rest->play(), rest->play(); }, true},
    };
    for (const Case& c : cases) {
        c.tell();
        const auto [steps, frames] = stepsOver200Ms();
        // With no frames run, zero steps would equal zero frames and the check would say nothing.
        ASSERT_GT(frames, 0) << c.what;
        EXPECT_EQ(steps, c.steps ? frames : 0) << c.what;
    }
    // Stopped before it is destroyed, so the steps counted afterwards come from the clip's own
    // play().
    rest->stop();
    rest.reset();
    clip->play();
    const auto [steps, frames] = stepsOver200Ms();
    EXPECT_EQ(steps, frames) << "a clip whose counter is gone plays as any clip";
}

}  // namespace
}  // namespace actors
