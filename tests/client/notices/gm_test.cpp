// GM messages: the three tester tools run in the client and send nothing;
// every other text goes to the server unchanged as op 1792.
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/MemoryDebugCmd.h"
#include "NoticesFixture.h"

using namespace notices;

namespace {

class GmMessages : public NoticesTest {
protected:
    // The text goes out as a GM_SEND_MESSAGE_S note through the facade, so the handler itself
    // chooses between a local tool and a request.
    void gm(const std::string& text) { rt::Facade::getInstance().send(PacketConst::GM_SEND_MESSAGE_S, text); }
};

}  // namespace

TEST_F(GmMessages, OtherTextsGoToTheServerAsTheyAre) {
    // Near misses of the tools' forms: an argument too many or missing, a doubled space, a capital
    // letter, a trailing space, text added after the word. A looser match would swallow one of
    // them and send no frame.
    for (const std::string text : {"addgold 100", "guide 1 2", "guide", "open  5", "Guide 3", "memory ",
                                   "memory;open 1", "<a href='event:x'>open</a> 1"}) {
        gm(text);
        // Read inside the loop, since one frame is expected per text; a frame left from the text
        // before would make the count 2.
        auto frames = requests();
        ASSERT_EQ(frames.size(), 1u) << text;
        EXPECT_EQ(frames[0].op, 0x0700u);
        EXPECT_EQ(frames[0].body, textBytes(text)) << text;
    }
    EXPECT_TRUE(recorder->notes.empty());
    EXPECT_TRUE(guide->started.empty());
    EXPECT_TRUE(unlockBoard->introduces.empty());
}

TEST_F(GmMessages, MemoryShowsTheOverlayThenHidesIt) {
    rt::Facade::getInstance().registerCommand<MemoryDebugCmd>(EventConst::MEMORYDEBUG);
    gm("memory");
    ASSERT_EQ(recorder->named(EventConst::MEMORYDEBUG.name).size(), 1u);
    EXPECT_EQ(*recorder->notes[0].body(EventConst::MEMORYDEBUG), stage.get());
    // The handle is kept across the second message, so the last visibility check is on the same
    // overlay object.
    auto overlay = stage->getChildByName(MemoryDebugCmd::OVERLAY_NAME);
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->visible());
    gm("memory");
    EXPECT_FALSE(overlay->visible());
    EXPECT_TRUE(requests().empty());
}

TEST_F(GmMessages, GuideStartsTheTutorialGuideAsTheFieldsFirstFight) {
    gm("guide 12");
    // Checked before the second message, so the flag is known to come from "guide 12".
    EXPECT_TRUE(field->isFirstFight);
    gm("guide x");
    EXPECT_EQ(guide->started, (std::vector<int32_t>{12, 0})) << "a word that is no number gives guide 0";
    EXPECT_TRUE(requests().empty());
}

TEST_F(GmMessages, OpenPresentsTheFeatureOnTheUnlockBoard) {
    gm("open 5");
    ASSERT_EQ(unlockBoard->introduces.size(), 1u);
    const OpenLvRow& row = *unlockBoard->introduces[0];
    EXPECT_EQ(row.introduceID, 5);
    EXPECT_EQ(row.tweenTarget, "mountBtn");
    EXPECT_EQ(row.tweenMediator, "RightBottomMediator");
    // Asserted because the next line calls it.
    ASSERT_TRUE(unlockBoard->backFun);
    unlockBoard->backFun();  // writes a diagnostic line only
    // Looked up after the callback has run, so the single SHOW_UI also shows that the callback
    // opens no second board.
    auto shows = recorder->named(EventConst::SHOW_UI.name);
    ASSERT_EQ(shows.size(), 1u);
    const UIConstWrapper* w = shows[0]->body(EventConst::SHOW_UI);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->uiConst, &GameConst::OPEN_SYSTEM_BOARD_CONST);
    EXPECT_EQ(w->autoRemove, false);
    EXPECT_EQ(w->isTween, false);
    EXPECT_EQ(w->x, 0.0);
    EXPECT_EQ(w->y, 0.0);
    EXPECT_TRUE(w->event.empty());
    EXPECT_TRUE(requests().empty());
}
