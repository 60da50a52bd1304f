// The hero mode choice on the display tree: the mode on the page cache's
// record (arrows, a second opening, the entry type of enter), the sweep
// button by mode (the gate, the passed hero version, the unpassed one, a
// running sweep) and greyed for a gate not passed.
#include <gtest/gtest.h>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Mediator/mapGate/SelectedLevelModeMediator.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "StageInput.h"
#include "WireFixture.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

namespace hud {
namespace {

// Takes the place of the mediator named "MopupBoardMediator", so the dialog's question whether a
// sweep is running is answered by the plain flag below, which a test flips without starting a real
// sweep.
class RunningSweep : public rt::Mediator, public SweepState {
public:
    RunningSweep() : rt::Mediator("MopupBoardMediator") {}
    bool running = false;
    bool isRun() const override { return running; }
};

class HeroMode : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary(MapGateMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mapGateSwf.xml"));
        sweep = std::make_shared<RunningSweep>();
        // Whatever holds this name has to go before the stub is registered, so that a lookup by
        // name finds the stub.
        rt::Facade::getInstance().removeMediator(sweep->getMediatorName());
        rt::Facade::getInstance().registerMediator(sweep);
        gates = rt::find<MapGateProxy>();
        // The furthest gate is put at note 7 of area 1, page 1, which leaves gate 3 behind it and
        // so passed.
        gates->maxArea = 1;
        gates->maxPage = 1;
        gates->maxNote = 7;
        gates->currentArea = 1;
    }
    // Taps gate 3 (passed, with the hero version 103) on the gate map.
    std::shared_ptr<SelectedLevelModeMediator> choose() {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MAP_GATE_CONST));
        advance(100);
        map = rt::find<MapGateMediator>();
        EXPECT_TRUE(map && map->isStage());
        // The EXPECT macros do not stop the function, and ASSERT cannot be used where a value is
        // returned. The null checks therefore guard the dereferences, and each test asserts on the
        // result.
        if (!map) return nullptr;
        auto three = map->getNoteComponentByID(3);
        EXPECT_TRUE(three);
        if (!three) return nullptr;
        tapAt(*three);
        advance(1100);
        auto dialog = rt::find<SelectedLevelModeMediator>();
        EXPECT_TRUE(dialog && dialog->isStage());
        // Called for its side effect: it empties the log of sent requests, so a test sees only
        // what it causes itself.
        requests();
        // Opening the gate map left its own SHOW_UI in the log, which the later last() and count()
        // checks must not find.
        screens->clear();
        return dialog;
    }
    std::shared_ptr<RunningSweep> sweep;
    std::shared_ptr<MapGateProxy> gates;
    std::shared_ptr<MapGateMediator> map;
};

TEST_F(HeroMode, TheModeLivesOnTheRecordAndDecidesTheEntryType) {
    auto dialog = choose();
    ASSERT_TRUE(dialog && dialog->gate());
    // Compares pointers, not contents: a dialog working on an equal copy would fail here, and its
    // mode would be lost on closing.
    EXPECT_EQ(dialog->gate(), gates->getNoteByID(3)) << "the page cache's record";
    EXPECT_EQ(dialog->name_txt->text(), gates->getNoteByID(3)->name);
    EXPECT_EQ(dialog->pageText->text(), ClientText::get(SelectedLevelModeMediator::TEXT_NORMAL));
    struct Case {
        const char* tap;  // the arrow
        uint32_t mode;
        uint8_t entry;
    };
    // The rows build on each other: the record starts in mode 0, and the last row leaves it in
    // mode 1 for the second opening below.
    for (const Case& c : {Case{"nextButton", 1, 7}, Case{"preButton", 0, 6}, Case{"nextButton", 1, 7}}) {
        SCOPED_TRACE(c.tap);
        tapAt(std::string(c.tap) == "nextButton" ? *dialog->nextButton : *dialog->preButton);
        EXPECT_EQ(gates->getNoteByID(3)->mode, c.mode);
        EXPECT_TRUE(requests().empty()) << "the arrows send nothing";
        tapAt(*dialog->enter_btn);
        // The id stays 3 in hero mode too; only the entry byte tells the modes apart, 6 for normal
        // and 7 for hero.
        EXPECT_EQ(requests(), (std::vector<Sent>{{513, Fields().intv(3).byte(c.entry)}}));
    }
    // Closed in hero mode and opened again: still hero mode.
    tapAt(*dialog->closeButton);
    EXPECT_FALSE(dialog->isStage());
    ASSERT_EQ(choose(), dialog);
    EXPECT_EQ(dialog->pageText->text(), "英雄模式");
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/hero_mode_800x480.png"));
}

TEST_F(HeroMode, TheSweepGoesForTheGateOrItsPassedHeroVersion) {
    auto dialog = choose();
    ASSERT_TRUE(dialog);
    // An empty result means that no sweep board was asked for: no SHOW_UI at all, one for another
    // board, or one without a list of ids as its parameter.
    auto sweepTarget = [&]() -> std::vector<int32_t> {
        auto shown = screens->last(EventConst::SHOW_UI);
        if (!shown || shown->uiConst != &GameConst::MOPUP_CONST || !shown->param) return {};
        auto ids = shown->param->as<std::vector<int32_t>>();
        return ids ? *ids : std::vector<int32_t>{};
    };
    tapAt(*dialog->auto_btn);
    EXPECT_EQ(sweepTarget(), (std::vector<int32_t>{1, 3})) << "normal mode: the gate itself";

    // Besides opening the dialog again this clears the log. Otherwise the {1, 3} of the first
    // sweep would still be the last SHOW_UI, and the check for an empty target would fail.
    choose();
    tapAt(*dialog->nextButton);
    tapAt(*dialog->auto_btn);
    EXPECT_EQ(sweepTarget(), std::vector<int32_t>{});
    EXPECT_EQ(screens->last(EventConst::SYSTEM_MESSAGE_ADD),
              StringTool::replace(ClientText::get(6025), "{x}", "诺曼港外围(英雄)"));
    EXPECT_TRUE(dialog->isStage()) << "the dialog stays";

    // The pass is recorded while the dialog stays open, so the sweep button has to look it up at
    // the tap and not keep the answer from its opening.
    gates->addPassHero(103);
    // With 103 now passed, the running sweep is the one reason left to refuse, which the different
    // message confirms.
    sweep->running = true;
    tapAt(*dialog->auto_btn);
    EXPECT_EQ(screens->last(EventConst::SYSTEM_MESSAGE_ADD), ClientText::get(6022));
    sweep->running = false;
    tapAt(*dialog->auto_btn);
    EXPECT_EQ(sweepTarget(), (std::vector<int32_t>{1, 103})) << "hero mode: the hero version";
}

TEST_F(HeroMode, AGateNotPassedShowsAGreyedInertSweep) {
    auto dialog = choose();
    ASSERT_TRUE(dialog);
    // A copy by value, so the new id and state do not reach the page cache's record of gate 3.
    FieldVO unpassed = *gates->getNoteByID(3);
    unpassed.id = 9999;
    unpassed.state = 1;
    send(EventConst::MAP_GATE_SELECTED_INFO, unpassed);
    EXPECT_FALSE(dialog->sweepEnabled());
    EXPECT_EQ(dialog->auto_btn->filters().size(), 1u);
    // The handler is called directly because a tap might already stop at the disabled button; this
    // shows that the handler itself refuses as well.
    dialog->sweepHandle();
    EXPECT_EQ(screens->count(EventConst::SHOW_UI), 0u);
}

}  // namespace
}  // namespace hud
