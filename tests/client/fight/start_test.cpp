// The start of a live fight: a script reply opens the fight screen, whose
// follow-up "FIGHT_INIT" waits for the background, starts the effect
// libraries, builds the fighters on their seats and sends the start
// notifications in their order, by kind of background.
#include "ActiveScene.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Command/FbSceneCommand/net/R_CopyBattleFireCmd.h"
#include "GameMvc/Command/FightCommand/FightInitCmd.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "ViewFixture.h"
#include "sdk/DevChannelSdk.h"
#include "view/fight/TopBarComponent.h"
#include "view/loadBar/LoadBarRequest.h"

using namespace fighttest;

namespace {

// Sets up a bound fight screen and the commands that lead from a script reply to the start. Tests
// call start() and then read what the recorder and the probes saw. The background is the main
// thing they vary, since it decides whether the start waits and when the playback begins.
class StartTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The skins must be loaded before the screen is bound further down. The two effect
        // libraries are only created, so a test can see that the fight itself starts their
        // loading.
        loaded(rt::AssetKind::Skin, "fightSwf", "skins/fightSwf.xml");
        loaded(rt::AssetKind::Skin, "citySwf", "skins/citySwf.xml");
        auto& queue = rt::AssetQueue::get();
        const std::string root = rt::pathToFileUrl(kRes) + "/";
        skill = queue.create(rt::AssetKind::Skin, "skillEffect", root + "assets/swf/fight/skilleffect.xml");
        bomb = queue.create(rt::AssetKind::Skin, "bombEffect", root + "assets/swf/fight/bombeffect.xml");
        auto& f = rt::Facade::getInstance();
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        f.registerCommand<FightInitCmd>(EventConst::FIGHT_INIT);
        f.registerCommand<R_CopyBattleFireCmd>(PacketConst::COPY_BATTLE_FIRE_R);
        screen = std::make_shared<FightMediator>();
        f.registerMediator(screen);
        // Bound once beforehand: the first binding hides the load bar itself.
        f.send(EventConst::SHOW_UI, &GameConst::FIGHT_CONST);
        ASSERT_TRUE(screen->hasComponent());
        // The binding above sent notifications of its own. They are dropped here, so each test's
        // order begins with its own start.
        recorder->notes.clear();
        playing.clear();
        // The probes are registered last and so miss the binding. The names must match the sent
        // ones to the letter, "STATR_FIGHT" included.
        for (const char* name : {"REMOVE_ALLBOARD", "CHALLENGE_SLIDE_ACTION", "STATR_FIGHT"}) probe(name);
    }
    // The playback state when the named notification goes out.
    void probe(const std::string& name) {
        // Each probe gets a mediator name of its own, such as "ProbeSTATR_FIGHT", so that the
        // three stand side by side in the facade.
        auto watch = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{name}, "Probe" + name);
        // The screen is read through the fixture when the note arrives, so a test that replaces
        // the screen is still followed. A repeated note overwrites the earlier state.
        watch->onNote = [this, name](const rt::Notification&) { playing[name] = screen->isPlayFight(); };
        rt::Facade::getInstance().registerMediator(watch);
    }
    // Sends the two-by-two script as a battle reply, changed only in its background. Zero means
    // none; another number n asks for the picture registered as "fightBg" plus n.
    void start(int32_t background) {
        fightscript::Script s = twoByTwo();
        s.background = background;
        rt::Facade::getInstance().send(PacketConst::COPY_BATTLE_FIRE_R,
                                       packet(PacketConst::COPY_BATTLE_FIRE, fightscript::encode(s)));
    }
    // The keep list of the first "REMOVE_ALLBOARD" since the notes were last cleared. The empty
    // list is static because a reference is returned. Otherwise the reference points into the
    // recorder's note, so it must not be held across a clear.
    const BoardKeepList& kept() {
        static BoardKeepList none;
        const auto* note = recorder->first("REMOVE_ALLBOARD");
        return note ? *note->body(EventConst::REMOVE_ALLBOARD) : none;
    }
    // Entries can be of several kinds. Only the board descriptors are collected, in the order they
    // were sent, and the others are passed over.
    std::vector<const BoardDescriptor*> keptBoards() {
        std::vector<const BoardDescriptor*> out;
        for (const auto& k : kept().entries)
            if (const auto* d = std::get_if<const BoardDescriptor*>(&k)) out.push_back(*d);
        return out;
    }

    std::shared_ptr<FightMediator> screen;
    std::shared_ptr<rt::AssetLoader> skill, bomb;
    // Reading a name that was never probed gives false, so a check for false needs another check
    // that the notification did go out.
    std::map<std::string, bool> playing;
};

// The shared tail of every start, compared name by name in this order. "REMOVE_ALLBOARD" is left
// out because a slide may come between it and this tail.
const std::vector<std::string> kStartNotes = {"HIDE_MAINUI", "HIDE_ALERT", "HIDE_SCREEN_MOVIE_FONT", "STATR_FIGHT"};

// The first list is taken by value and extended, so kStartNotes can be passed on either side and
// stays as it is.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(StartTest, WithoutABackgroundThePlaybackStartsBeforeTheBoardsClose) {
    start(0);
    // The follow-up runs inside the command of "SHOW_UI", so its
    // notifications reach the recorder before "SHOW_UI" itself.
    EXPECT_EQ(recorder->order(), concat({"FIGHT_POINT", "REMOVE_ALLBOARD"}, concat(kStartNotes, {"SHOW_UI"})));
    // The probe ran while "REMOVE_ALLBOARD" was being sent, so true means that the playback had
    // already begun by then.
    EXPECT_TRUE(playing["REMOVE_ALLBOARD"]);
    EXPECT_EQ(keptBoards(), (std::vector<const BoardDescriptor*>{&GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST}));
    EXPECT_EQ(skill->status(), rt::AssetStatus::Loading) << "started, not waited for";
    EXPECT_EQ(bomb->status(), rt::AssetStatus::Loading);

    // The fighters stand on the centred seat points; the top bar shows both sides.
    ASSERT_EQ(screen->fighterTable().size(), 4u);
    const auto& l2 = screen->fighterTable().at("L2");  // seat 5: index 4
    // Seats count from 1 and the point arrays from 0: seat 5 reads LPointArr[4], and R2 on seat 4
    // reads RPointArr[3].
    EXPECT_EQ(l2->x(), screen->playback().LPointArr[4].x);
    EXPECT_EQ(l2->y(), screen->playback().LPointArr[4].y);
    EXPECT_EQ(screen->fighterTable().at("R2")->x(), screen->playback().RPointArr[3].x);
    // Hit points are summed over a side's two fighters. They are separate from the side's power,
    // which the top bar writes in digits further down as "1200" and "900".
    EXPECT_EQ(screen->playback().LTotalHp, 200);
    EXPECT_EQ(screen->playback().RCurrentHp, 200);
    ASSERT_TRUE(screen->topBarComponent());
    EXPECT_EQ(screen->topBarComponent()->LTotal, 200);
    EXPECT_EQ(screen->topBarComponent()->LtotalPointBitmapText->text(), "1200");
    EXPECT_EQ(screen->topBarComponent()->RtotalPointBitmapText->text(), "900");
    EXPECT_EQ(screen->fightAttackArr().size(), 1u);
    // Lower fighters stand in front.
    auto* view = screen->viewContainer();
    // The list is sorted by y, and equal heights are allowed. With the child index check after the
    // loop, it shows that the lowest fighter is also drawn above the top bar.
    for (size_t i = 1; i < screen->fighters().size(); ++i)
        EXPECT_LE(screen->fighters()[i - 1]->y(), screen->fighters()[i]->y());
    EXPECT_GT(view->getChildIndex(screen->fighters().back().get()),
              view->getChildIndex(screen->topBarComponent().get()));

    // A second fight replaces the fighters; the libraries are not started again.
    recorder->notes.clear();
    start(0);
    EXPECT_EQ(screen->fighters().size(), 4u);
    // Fifteen children in all. Had the first fight's four fighters stayed on the stage, there
    // would be nineteen.
    EXPECT_EQ(screen->viewContainer()->numChildren(), 2 + 8 + 1 + 4)
        << "the black cover, the holder, the skin's eight children, the top bar and four fighters";
}

TEST_F(StartTest, ABackgroundThatLoadsShowsTheLoadBarFirst) {
    loaded(rt::AssetKind::Image, "commBase1", "assets/image/common/base1.p");
    // Created but not loaded, so the start has something to wait for. The loader's name decides
    // which background it is: here "fightBg4" shows the file fightbg2.j.
    auto bg = rt::AssetQueue::get().create(rt::AssetKind::Image, "fightBg4",
                                           rt::pathToFileUrl(kRes) + "/assets/image/fight/fightbg2.j");
    start(4);
    // The command returns while the picture is still loading, so "SHOW_UI" reaches the recorder
    // ahead of the rest of the start.
    EXPECT_EQ(recorder->order(), (std::vector<std::string>{"FIGHT_POINT", "LOADBAR_VISIBLE", "SHOW_UI"}));
    const auto* bar = recorder->notes[1].body(EventConst::LOADBAR_VISIBLE);
    // The body holds one of several types: a LoadBarRequest when the bar is shown, a plain bool
    // when it is hidden.
    ASSERT_TRUE(bar && std::holds_alternative<LoadBarRequest>(*bar));
    EXPECT_EQ(std::get<LoadBarRequest>(*bar).descID, 97u);
    EXPECT_EQ(std::get<LoadBarRequest>(*bar).visible, true);
    EXPECT_TRUE(screen->fighters().empty()) << "nothing is built while the picture loads";

    ASSERT_TRUE(runUntil([&] { return recorder->first("STATR_FIGHT") != nullptr; }));
    std::vector<std::string> after;
    // The first three notes were checked above. Progress notes are left out of the order, since
    // their number depends on how the load goes.
    for (size_t i = 3; i < recorder->notes.size(); ++i)
        if (recorder->notes[i].name != "LOADBAR_PROGRESS") after.push_back(recorder->notes[i].name);
    EXPECT_EQ(after, concat({"LOADBAR_VISIBLE", "REMOVE_ALLBOARD"}, kStartNotes));
    EXPECT_TRUE(recorder->first("LOADBAR_PROGRESS"));
    // The order compared above shows that this notification was sent, so false is a recorded state
    // and not a missing entry.
    EXPECT_FALSE(playing["REMOVE_ALLBOARD"]) << "a picture background closes the boards first";
    EXPECT_TRUE(playing["STATR_FIGHT"]);
    EXPECT_EQ(keptBoards(), (std::vector<const BoardDescriptor*>{&GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST}));
    ASSERT_EQ(screen->bgContainer()->numChildren(), 1);
    // The background's one child is itself a container that holds the picture, so extra decoration
    // would show up as more children inside it.
    auto picture = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screen->bgContainer()->getChildAt(0));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->numChildren(), 1) << "the picture alone: no statues beyond the arena";
    EXPECT_EQ(screen->fighters().size(), 4u);
    EXPECT_TRUE(bg->completed());
}

TEST_F(StartTest, TheArenaBoardSlidesAwayBeforeThePlayback) {
    // Already loaded, so the start does not wait: no load bar appears in the order, and "SHOW_UI"
    // comes last again.
    loaded(rt::AssetKind::Image, "fightBg1", "assets/image/fight/fightbg1.j");
    // The arena board keeps the slide's callback.
    auto arena = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::CHALLENGE_SLIDE_ACTION.name}, "ChallengeBoardMediator");
    rt::Facade::getInstance().registerMediator(arena);
    start(1);
    EXPECT_EQ(recorder->order(),
              concat({"FIGHT_POINT", "REMOVE_ALLBOARD", "CHALLENGE_SLIDE_ACTION"}, concat(kStartNotes, {"SHOW_UI"})));
    EXPECT_EQ(keptBoards(), (std::vector<const BoardDescriptor*>{&GameConst::CHALLENGE_MAIN_BOARD_CONST,
                                                                 &GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST}));
    const auto slides = arena->bodies(EventConst::CHALLENGE_SLIDE_ACTION);
    ASSERT_EQ(slides.size(), 1u);
    // "STATR_FIGHT" has already gone out at this point, as the order above shows, so that
    // notification alone does not mean that the playback runs.
    EXPECT_FALSE(screen->isPlayFight()) << "the playback waits for the slide";
    EXPECT_EQ(screen->bgContainer()->numChildren(), 1);
    // The notification's body is the callback itself. Calling it takes the place of the board
    // finishing its slide.
    slides[0]();
    EXPECT_TRUE(screen->isPlayFight());

    // Without an arena board nothing would run the callback: it starts at once.
    rt::Facade::getInstance().removeMediator("ChallengeBoardMediator");
    recorder->notes.clear();
    start(1);
    EXPECT_FALSE(recorder->first("CHALLENGE_SLIDE_ACTION"));
    EXPECT_TRUE(screen->isPlayFight());
    EXPECT_TRUE(trace.contains("no arena board slides away"));
}

TEST_F(StartTest, ABackgroundThatFailsEndsTheWait) {
    // The loader exists but its file does not, so the start begins to wait and the wait has to end
    // through the failure.
    rt::AssetQueue::get().create(rt::AssetKind::Image, "fightBg2", rt::pathToFileUrl(kRes) + "/no/such/picture.j");
    start(2);
    ASSERT_TRUE(runUntil([&] { return recorder->first("STATR_FIGHT") != nullptr; }));
    int bars = 0;
    // Each comparison adds 0 or 1, so this counts the load bar notes. A count of 1 would mean that
    // the bar was left on the screen.
    for (const auto& n : recorder->notes) bars += n.name == "LOADBAR_VISIBLE";
    EXPECT_EQ(bars, 2) << "shown, then hidden";
    EXPECT_TRUE(trace.contains("fightBg2 did not load"));
    EXPECT_EQ(screen->fighters().size(), 4u);
    EXPECT_TRUE(screen->isPlayFight());

    // A background the loader list lacks: the fight starts without it.
    recorder->notes.clear();
    // No loader named "fightBg3" was created, so there is nothing to wait for and the whole start
    // runs inside the send. That is why the result is checked at once, without runUntil.
    start(3);
    EXPECT_TRUE(recorder->first("STATR_FIGHT"));
    EXPECT_TRUE(trace.contains("the loader list has no background fightBg3"));
}

TEST_F(StartTest, ANewerStartEndsTheWaitOfAnOlderOne) {
    rt::AssetQueue::get().create(rt::AssetKind::Image, "fightBg4",
                                 rt::pathToFileUrl(kRes) + "/assets/image/fight/fightbg2.j");
    start(4);
    start(4);  // a second script while the first waits
    ASSERT_TRUE(runUntil([&] { return recorder->first("STATR_FIGHT") != nullptr; }));
    // Runs on after the first "STATR_FIGHT", so that a second one from the older wait would still
    // be caught.
    run(500);
    std::vector<std::string> bars;
    int starts = 0;
    for (const auto& n : recorder->notes) {
        if (const auto* b = n.body(EventConst::LOADBAR_VISIBLE))
            bars.push_back(std::holds_alternative<bool>(*b) ? "hide" : "show");
        starts += n.name == "STATR_FIGHT";
    }
    // The first wait hides its own bar before the second shows one, so shows and hides stay
    // paired. Only the newer wait goes on to start the fight.
    EXPECT_EQ(bars, (std::vector<std::string>{"show", "hide", "show", "hide"}));
    EXPECT_EQ(starts, 1);
}

TEST_F(StartTest, WithoutTheScreenTheStartStillRuns) {
    // With the screen gone and an empty script, "FIGHT_INIT" is sent directly. The order therefore
    // has neither "FIGHT_POINT" nor "SHOW_UI", but the closing of the boards and the start notes
    // still come.
    rt::Facade::getInstance().removeMediator(FightMediator::NAME);
    proxy->setScript({});
    rt::Facade::getInstance().send(EventConst::FIGHT_INIT);
    EXPECT_EQ(recorder->order(), concat({"REMOVE_ALLBOARD"}, kStartNotes));
    EXPECT_TRUE(trace.contains("no FightMediator"));
}

TEST_F(StartTest, AFighterWithoutASeatPointIsShownButNotPlayed) {
    fightscript::Script s = twoByTwo();
    // The index is the seat less one in unsigned 32-bit arithmetic, so seat 0 wraps to 4294967295,
    // the number expected in the trace below. The fighter changed here is R2.
    s.sides[1].fighters[1].seat = 0;  // no seat 0
    rt::Facade::getInstance().send(PacketConst::COPY_BATTLE_FIRE_R,
                                   packet(PacketConst::COPY_BATTLE_FIRE, fightscript::encode(s)));
    // The list holds every fighter that was built, while the table holds those the playback can
    // find by key. R2 is in the first and missing from the second.
    EXPECT_EQ(screen->fighters().size(), 4u);
    EXPECT_EQ(screen->fighterTable().count("R2"), 0u);
    EXPECT_EQ(screen->playback().RTotalHp, 200) << "still counted";
    EXPECT_TRUE(trace.contains("阵型位置    4294967295   出现问题"));
}

TEST_F(StartTest, ANewGameEndsTheWaitOfTheGameBefore) {
    rt::AssetQueue::get().create(rt::AssetKind::Image, "fightBg4",
                                 rt::pathToFileUrl(kRes) + "/assets/image/fight/fightbg2.j");
    start(4);
    ASSERT_TRUE(recorder->first("LOADBAR_VISIBLE")) << "the start waits for its picture";
    // The reset comes while the wait is still open, and the new recorder is registered after it,
    // so whatever that recorder hears was sent in the next game.
    GameFacade::reset(ClassScope::Game);
    // The next game has its own fight proxy and screen; the wait of the game
    // before neither ends in it (its stall) nor shows or hides its load bar.
    auto& f = rt::Facade::getInstance();
    auto next = std::make_shared<testsupport::NoteRecorder>(fightStartNames(), "FightTestRecorder");
    f.registerProxy(std::make_shared<FightProxy>());
    f.registerMediator(next);
    trace.clear();
    // Runs past the stall limit, by which time a wait that had survived the reset would have given
    // up and sent its notes.
    run(ShowUICmd::DEFAULT_STALL_MS + 1000);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty order.
    EXPECT_TRUE(next->notes.empty()) << next->order().front();
    EXPECT_FALSE(trace.contains("did not load"));
}

// The scene the fight starts over takes its fight state at the start: the
// city and a dungeon room hide their figures (the commander stands), and a
// corps boss room hides its boss views.
TEST_F(StartTest, TheSceneUnderTheFightIsInItsFightState) {
    auto& f = rt::Facade::getInstance();
    // The scene has to be registered before the start, as it takes its state from what the start
    // sends. It is removed afterwards, so the rooms below are tested without the city.
    auto city = std::make_shared<ActiveScene<CityMediator>>();
    f.registerMediator(city);
    start(0);
    EXPECT_TRUE(city->sceneInFight());
    EXPECT_FALSE(city->roleContainer()->visible()) << "the city's figures hide under the fight";
    f.removeMediator(CityMediator::NAME);

    std::vector<bool> bossViews;  // the bodies of "CORPS_BOSS_CHANGEVIEW_VISIBLE"
    struct BossViews : rt::Mediator {
        explicit BossViews(std::vector<bool>& seen) : rt::Mediator("BossViews"), seen_(seen) {}
        std::vector<std::string> listNotificationInterests() const override {
            return {"CORPS_BOSS_CHANGEVIEW_VISIBLE"};
        }
        void handleNotification(const rt::Notification& n) override {
            // The body is read through a pointer, so a notification without a bool is recorded as
            // false instead of being dereferenced.
            const bool* shown = n.bodyAs<bool>();
            seen_.push_back(shown && *shown);
        }
        std::vector<bool>& seen_;
    };
    f.registerMediator(std::make_shared<BossViews>(bossViews));
    struct Case {
        int32_t roomType;
        std::vector<bool> bossViews;
    };
    // The two expectations differ in more than the value: room type 4 must send no such
    // notification at all, while type 18 must send exactly one, with false.
    for (const Case& c : {Case{4, {}}, Case{18, {false}}}) {
        SCOPED_TRACE(c.roomType);
        auto room = std::make_shared<ActiveScene<FbSceneMediator>>();
        room->roomVo = std::make_shared<RoomVO>();
        room->roomVo->roomType = c.roomType;
        f.registerMediator(room);
        // Cleared after the room is registered, so that only what the start sends is compared.
        bossViews.clear();
        start(0);
        EXPECT_TRUE(room->inFight());
        EXPECT_EQ(bossViews, c.bossViews);
        f.removeMediator(FbSceneMediator::NAME);
    }
}

// The development channel's floating button (at its place on a screen of
// that size, in the design units of the screens) covers neither the fight's
// top bars nor its buttons, whatever the screen's width.
TEST_F(StartTest, TheChannelButtonCoversNoFightBar) {
    // Screen sizes in pixels. The design height is 480, so 1280x720 has scale 1.5 and a stage 853
    // units wide (853.33 cut to an int), while 1024x768 has scale 1.6 and only 640 units.
    for (auto [width, height] : {std::pair{800, 480}, {1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const double scale = height / 480.0;
        GameConst::STAGE_WIDTH = int(width / scale);
        // A screen bound at that width.
        auto& f = rt::Facade::getInstance();
        // The old screen was laid out for the previous width, so each size gets a new mediator,
        // bound after STAGE_WIDTH is set.
        f.removeMediator(FightMediator::NAME);
        screen = std::make_shared<FightMediator>();
        f.registerMediator(screen);
        f.send(EventConst::SHOW_UI, &GameConst::FIGHT_CONST);
        ASSERT_TRUE(screen->hasComponent());
        // The fight is started because the top bar belongs to a running fight and would otherwise
        // be missing from the list below.
        start(0);
        const rt::Rect place = DevChannelSdk::floatPlace(width, height);
        // The button's place comes in screen pixels. Dividing by the scale puts it in the same
        // units as the bounds taken in the view.
        const rt::Rect button{place.x / scale, place.y / scale, place.width / scale, place.height / scale};
        auto* view = screen->viewContainer();
        std::vector<std::shared_ptr<rt::DisplayObject>> bars{
            screen->topBarComponent(), screen->getEndBtn, screen->quickBtn,     screen->normalBtn,
            screen->replayBtn,         screen->backBtn,   screen->quickOverBtn, screen->stepMC};
        for (const auto& bar : bars) {
            // Controls that are missing or hidden at this point cannot be covered, so they are
            // passed over.
            if (!bar || !bar->visible()) continue;
            const rt::Rect r = bar->getBounds(view);
            // Two rectangles overlap only when all four comparisons hold. They are strict, so
            // touching edges pass: a bar that ends at x 100 does not collide with a button that
            // begins at 100.
            EXPECT_FALSE(r.x < button.right() && button.x < r.right() && r.y < button.bottom() && button.y < r.bottom())
                << bar->name() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
    }
}
