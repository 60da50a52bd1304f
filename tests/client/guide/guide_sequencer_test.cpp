// The tutorial's sequencer (TaskGuideProxy) over the guides of
// fixtures/guide/config/youngguidecfg.xml: the preload step it inserts,
// the order of its steps and movies, the saves it sends (read back from
// the socket byte for byte), the 200 ms replay and its give-up, skipping
// talks and inserting steps, and the figures' skin paths.

#include "GameLogic/Event/MovieBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "TraceCapture.h"
#include "WireFixture.h"
#include "tool/XmlConvertTool.h"
#include "xmlUtils/YoungGuideXMLUtil.h"

namespace hud {
namespace {

const std::string kGuideRoot = std::string(GAME_SOURCE_DIR) + "/tests/client/guide/fixtures/guide/";

// The step driver and the movie player as the sequencer sees them: what
// they are handed, and how many request bytes had been written by then.
class Driver : public rt::Mediator {
public:
    // Shares the test's socket, so a step handler can see how many request bytes exist at the
    // moment a step is played.
    explicit Driver(std::shared_ptr<rt::MemorySocket> socket) : rt::Mediator("GuideTestDriver"), socket_(socket) {}
    std::vector<std::string> listNotificationInterests() const override {
        return {EventConst::DO_STUDY, EventConst::OVER_STUDY, EventConst::PLAY_MOVIE_EVENT};
    }
    // body() doubles as the type test: it yields a pointer for the matching notification and null
    // otherwise, so the branches exclude one another. The end of a guide is recognised by name
    // alone.
    void handleNotification(const rt::Notification& n) override {
        if (const auto* step = n.body(EventConst::DO_STUDY)) {
            played.push_back((*step)->type);
            writtenAt.push_back(socket_->written().size());
            // This re-enters the sequencer while it is still inside its own DO_STUDY send. The two
            // records above must be made first, because the nested step appends its own entries
            // before this call returns.
            if (advanceOnNext && (*step)->next) rt::find<TaskGuideProxy>()->doNextStep();
        } else if (const auto* movie = n.body(EventConst::PLAY_MOVIE_EVENT)) {
            movies.push_back(*movie);
        } else if (n.is(EventConst::OVER_STUDY)) {
            ++overs;
        }
    }
    std::vector<int32_t> played;    // the types of the steps, in order
    // Runs parallel to played, but a test that clears played must clear this too if it wants to
    // pair the two.
    std::vector<size_t> writtenAt;  // request bytes written at each
    std::vector<PlayMovieRequest> movies;
    int overs = 0;
    bool advanceOnNext = false;

private:
    std::shared_ptr<rt::MemorySocket> socket_;
};

class Sequencer : public WireTest {
protected:
    // The base set-up comes first because the driver needs its socket. The guide lookup is
    // asserted so that a wrong resource root fails here and not as an empty step list later.
    void SetUp() override {
        WireTest::SetUp();
        XmlConvertTool::setResourceRoot(kGuideRoot);
        ASSERT_FALSE(YoungGuideXMLUtil::getStudyGuideByID(1).empty()) << "the guides of " << kGuideRoot;
        // The sequencer alone: this driver stands in for the step driver and
        // the movie player.
        rt::Facade::getInstance().removeMediator("StudyMediator");
        // With the command gone, a movie request is only recorded, and its callback runs when a
        // test calls it.
        rt::Facade::getInstance().removeCommand(EventConst::PLAY_MOVIE_EVENT.name);
        driver = std::make_shared<Driver>(socket);
        rt::Facade::getInstance().registerMediator(driver);
        // Reading the requests also drains them, so a test's first comparison starts from an empty
        // list.
        requests();
    }
    std::vector<int32_t> types() const {
        std::vector<int32_t> out;
        for (const auto& s : guide()->guideStepArr()) out.push_back(s->type);
        return out;
    }
    // The expected save: op 293 with the guide's id as its one int, so save(2) is 293 followed by
    // 2.
    static Sent save(int32_t id) { return {293, Fields().intv(id)}; }
    std::shared_ptr<Driver> driver;
};

TEST_F(Sequencer, APreloadStepGoesAfterTheFirstFieldWaitOrInFront) {
    struct Case {
        int32_t guide;
        std::vector<int32_t> steps;
    };
    // In guide 1 the 61 follows the 10; in guide 3 it follows the 33. Guide 2 also holds a 33, yet
    // its 61 goes in front, so the type number alone does not decide the place.
    for (const Case& c : {Case{1, {1, 2, 3, 4, 10, 61, 31, 33}}, Case{2, {61, 1, 33, 2}}, Case{3, {33, 61, 10}}}) {
        guide()->startStudyGuide(c.guide);
        EXPECT_EQ(types(), c.steps) << "guide " << c.guide;
        EXPECT_EQ(guide()->taskStep(), 0);
        EXPECT_TRUE(guide()->isRun());
    }
    // Guide 2: the inserted step plays first; the file's first step, marked,
    // is saved when the advance reaches it.
    driver->played.clear();
    // Started again because the loop's last start was guide 3. The empty request list below also
    // covers the loop's three starts.
    guide()->startStudyGuide(2);
    EXPECT_EQ(driver->played, (std::vector<int32_t>{61}));
    EXPECT_TRUE(requests().empty()) << "the first step's mark is not acted on";
    guide()->doNextStep();
    EXPECT_EQ(driver->played, (std::vector<int32_t>{61, 1}));
    EXPECT_EQ(requests(), std::vector<Sent>{save(2)});
}

TEST_F(Sequencer, AnUnknownGuideStartsNothing) {
    // Both values are tried because an unknown id must leave the run flag as it was, neither
    // setting nor clearing it.
    for (bool running : {false, true}) {
        guide()->setRun(running);
        guide()->startStudyGuide(99);
        EXPECT_TRUE(driver->played.empty());
        EXPECT_EQ(guide()->isRun(), running);
        EXPECT_EQ(guide()->totalStep(), 0);
    }
    // Nothing has started: advances and replays do nothing.
    guide()->doNextStep();
    // The loop's last pass left the run flag true, so it is the empty step list that has to stop
    // these calls. 400 ms would be time for two replays.
    guide()->startWait();
    advance(400);
    EXPECT_TRUE(driver->played.empty());
    EXPECT_EQ(driver->overs, 0);
    EXPECT_TRUE(requests().empty());
}

// Guide 3 has three steps. The start plays index 0, two advances reach indexes 1 and 2, and the
// third runs off the end, which is where the save and the over notification come from.
TEST_F(Sequencer, TheEndSavesThenSaysOverAndAnIdOfZeroSavesSeven) {
    guide()->startStudyGuide(3);
    // Seeded so that the emptying at the end can be seen; the list object itself must survive.
    guide()->excludesCloseMediator->push_back("MainUIMediator");
    guide()->doNextStep();
    guide()->doNextStep();
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(driver->overs, 0);
    guide()->doNextStep();
    EXPECT_EQ(requests(), std::vector<Sent>{save(3)});
    EXPECT_EQ(driver->overs, 1);
    EXPECT_FALSE(guide()->isRun());
    ASSERT_TRUE(guide()->excludesCloseMediator);
    EXPECT_TRUE(guide()->excludesCloseMediator->empty());

    // The formation screens finish a step themselves and zero the id.
    guide()->setCurrentGuideID(0);
    // The index is already past the last step, so this goes straight to the ending again. The id
    // of 0 is replaced by 7 before the save is written, and 7 stays as the current id.
    guide()->doNextStep();
    EXPECT_EQ(requests(), std::vector<Sent>{save(7)}) << "ended again, as guide 7";
    EXPECT_EQ(guide()->currentGuideID(), 7);
    EXPECT_EQ(driver->overs, 2);
}

TEST_F(Sequencer, MovieStepsGoToTheMoviePlayerAndMovieTwoStays) {
    guide()->startStudyGuide(6);
    ASSERT_EQ(driver->movies.size(), 1u);
    EXPECT_EQ(driver->movies[0].id, 2);
    // Without a callback the movie's end cannot move the guide on, so the test advances by hand.
    EXPECT_FALSE(driver->movies[0].func) << "movie 2 gets no call";
    EXPECT_TRUE(driver->played.empty());

    guide()->doNextStep();
    ASSERT_EQ(driver->movies.size(), 2u);
    EXPECT_EQ(driver->movies[1].id, 3);
    // Read before the callback runs, so this save belongs to the advance onto movie 3 and not to
    // the movie's end.
    EXPECT_EQ(requests(), std::vector<Sent>{save(6)});
    ASSERT_TRUE(driver->movies[1].func);
    driver->movies[1].func();  // the movie ends
    EXPECT_EQ(driver->played, (std::vector<int32_t>{9}));
    EXPECT_EQ(guide()->taskStep(), 2);
}

// The inner advance, made while type 2 is being played, runs to completion before the outer one
// resumes. Both saves carry the same id, so their bytes cannot show the order; the write count at
// the third step does.
TEST_F(Sequencer, ANestedAdvanceEndsBeforeTheOuterSave) {
    driver->advanceOnNext = true;
    guide()->startStudyGuide(8);
    guide()->doNextStep();  // step 1 moves on at once to step 2
    EXPECT_EQ(driver->played, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_EQ(driver->writtenAt.size(), 3u) << "a write count at each step played";
    EXPECT_EQ(driver->writtenAt[2], 0u) << "step 2 plays before step 1's save";
    EXPECT_EQ(requests(), (std::vector<Sent>{save(8), save(8)}));
    // Index 2 and not 3: the outer advance does not move the index again when it resumes.
    EXPECT_EQ(guide()->taskStep(), 2);
}

TEST_F(Sequencer, AStepThatIsNotReadyIsReplayedEvery200MsUntilItGivesUp) {
    guide()->startStudyGuide(5);
    driver->played.clear();
    guide()->startWait();
    advance(150);
    guide()->startWait();  // restarts the 200 ms
    // 150 + 199 ms have passed since the first request. Had the second request not restarted the
    // timer, the replay would have come 50 ms into this wait.
    advance(199);
    EXPECT_TRUE(driver->played.empty());
    advance(1);
    EXPECT_EQ(driver->played, (std::vector<int32_t>{1}));
    EXPECT_EQ(guide()->retries(), 1);
    EXPECT_FALSE(guide()->waiting()) << "one shot";

    // One replay is already counted, so this makes the remaining MAX_REPLAYS - 1. The bound on i
    // ends the loop even if the counter stops rising.
    for (int i = 0; i < TaskGuideProxy::MAX_REPLAYS && guide()->retries() < TaskGuideProxy::MAX_REPLAYS; ++i) {
        guide()->startWait();
        advance(200);
    }
    EXPECT_EQ(driver->played.size(), size_t(TaskGuideProxy::MAX_REPLAYS));
    // Reaching the limit does not stop the guide; the next request to wait does.
    EXPECT_TRUE(guide()->isRun());
    testsupport::TraceCapture trace;
    guide()->startWait();
    EXPECT_FALSE(guide()->waiting());
    EXPECT_FALSE(guide()->isRun()) << "it gives up";
    // The trailing space keeps a text such as "at step 10" from matching.
    EXPECT_EQ(trace.count("at step 1 "), 1u);
    advance(1000);
    EXPECT_EQ(driver->played.size(), size_t(TaskGuideProxy::MAX_REPLAYS));

    // A guide started afterwards has its full count again; so has every
    // step played.
    guide()->startStudyGuide(5);
    EXPECT_EQ(guide()->retries(), 0);
    guide()->startWait();
    EXPECT_TRUE(guide()->waiting());
    // This replay raises the count to 1, which gives the advance something to reset.
    advance(200);
    guide()->doNextStep();
    EXPECT_EQ(guide()->retries(), 0);
    EXPECT_FALSE(guide()->waiting()) << "an advance stops the timer";
}

TEST_F(Sequencer, SkipTalkMovesPastTheRunOfTalks) {
    guide()->startStudyGuide(4);
    guide()->skipTalk();
    // Guide 4 has types 0, 0, 0, 5, 0. The index stops on the last talk of the run, so the next
    // advance plays the 5 at index 3.
    EXPECT_EQ(guide()->taskStep(), 2);
    driver->played.clear();
    guide()->doNextStep();
    EXPECT_EQ(driver->played, (std::vector<int32_t>{5}));
    EXPECT_TRUE(requests().empty());

    guide()->startStudyGuide(5);
    guide()->skipTalk();
    // Index 3 is the last step of guide 5, so the next advance ends the guide and saves it.
    EXPECT_EQ(guide()->taskStep(), 3);
    guide()->doNextStep();
    EXPECT_EQ(driver->overs, 1) << "every following step talks: the guide ends";
    EXPECT_EQ(requests(), std::vector<Sent>{save(5)});
}

TEST_F(Sequencer, AddStepInsertsAtTheCurrentIndexOrBeforeAPosition) {
    guide()->startStudyGuide(4);
    guide()->setTaskStep(3);
    auto inserted = [](int32_t type) {
        auto s = std::make_shared<YoungGuideVO>();
        s->type = type;
        return s;
    };
    // Kept as a pointer, so the later comparison shows that the same object moved up one place.
    const auto former = guide()->guideStepArr()[3];
    guide()->addStep(inserted(70));
    EXPECT_EQ(guide()->guideStepArr()[3]->type, 70);
    EXPECT_EQ(guide()->guideStepArr()[4], former);
    guide()->addStep(inserted(71), 0);
    guide()->addStep(inserted(72), 99);
    // From 0, 0, 0, 5, 0: the 70 goes in at index 3, the 71 in front, and position 99 lies past
    // the end, so the 72 is appended.
    EXPECT_EQ(types(), (std::vector<int32_t>{71, 0, 0, 0, 70, 5, 0, 72}));
    EXPECT_EQ(guide()->taskStep(), 3) << "the caller plays what it inserted";
}

TEST_F(Sequencer, SkipStepPlaysThatStepAndSavesItsMark) {
    guide()->startStudyGuide(8);
    guide()->skipStep(2);
    // Type 2 at index 1 is passed over without being played, and one save is sent, for the step
    // jumped to.
    EXPECT_EQ(driver->played, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(requests(), std::vector<Sent>{save(8)});
    guide()->skipStep(5);
    EXPECT_EQ(driver->played.size(), 2u) << "outside the list";
    EXPECT_TRUE(requests().empty());

    guide()->requestGuide();
    EXPECT_EQ(requests(), (std::vector<Sent>{{280, {}}}));
}

TEST_F(Sequencer, TheFiguresSkinPathsEachOnceInOrder) {
    guide()->startStudyGuide(7);
    const std::string root = GameConst::SWF_URL;
    // Compared as a list, so both the order and the absence of repeats count.
    EXPECT_EQ(guide()->getUrls(), (std::vector<std::string>{root + "guide/guide_jeep", root + "npc/npc_30003",
                                                            root + "mount/3/ms_tank_3", root + "lf_2"}));
}

}  // namespace
}  // namespace hud
