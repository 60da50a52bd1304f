// The next-feature hint on the HUD: which feature it names, and when it shows.
#include <gtest/gtest.h>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/main/NextMapSystemMediator.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "HudFixture.h"
#include "rt/assets/PictureLoader.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/ToolTip.h"

namespace hud {
namespace {

// Checks the choice of the next feature as a pure function over hand-made rows, then the hint
// panel that shows it on a built HUD. Progress is set on the gate proxy before the HUD is shown,
// and the notes then hide the panel, show it, or have its entry worked out anew. The panel keeps
// the entry it has until the next-step note arrives, so changing the progress is not enough by
// itself.
MapSystemVoPtr row(int32_t id, int32_t nGate, bool isShow) {
    auto vo = std::make_shared<MapSystemVo>();
    vo->id = id;
    vo->nGate = nGate;
    vo->isShow = isShow;
    return vo;
}

TEST(NextSystemIcon, FirstReachableRowUnlessAShownLowerOneFollows) {
    // The gates are out of order and the hidden rows 2 and 4 lie between shown ones, so a plain
    // first match and a plain lowest gate would both give wrong ids in some case.
    const std::vector<MapSystemVoPtr> rows{row(1, 2, true), row(2, 8, false), row(3, 6, true), row(4, 5, false),
                                           row(5, 4, true)};
    struct Case {
        int32_t maxNote;
        int32_t id;  // 0: none
    };
    // A row is reachable while its gate is not below maxNote, so at 2 row 1 still counts. At 3 the
    // search meets hidden row 2 (gate 8), then shown row 3 (6), then shown row 5 (4), and ends on
    // 5. At 5 row 5 is out and row 4 is hidden, so 3 stays. At 7 and 8 only hidden row 2 is left,
    // which gives none.
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 5}, Case{5, 3}, Case{7, 0}, Case{8, 0}, Case{9, 0}}) {
        const auto next = MapGateProxy::nextSystemIcon(rows, c.maxNote);
        EXPECT_EQ(next ? next->id : 0, c.id) << "maxNote " << c.maxNote;
    }
    // With no rows the result is null, as it is when no row fits.
    EXPECT_FALSE(MapGateProxy::nextSystemIcon({}, 1));
}

class NextHintTest : public HudTest {
protected:
    std::shared_ptr<NextMapSystemMediator> hint() const { return rt::find<NextMapSystemMediator>(); }
    // Needs the hint mediator to be registered and its panel built, so call it after showHud.
    bool shows() const { return hint()->panel()->visible(); }
};

TEST_F(NextHintTest, BuiltHiddenByTheHudAndShownWhileThereIsAnEntry) {
    rt::find<MapGateProxy>()->maxNote = 5;  // the demo's progress: row 2 is next
    showHud();
    ASSERT_TRUE(hint() && hint()->hasComponent);
    EXPECT_EQ(hint()->panel()->parent(), hud()->component());
    EXPECT_EQ(hint()->panel()->x(), 10);
    EXPECT_EQ(hint()->panel()->y(), 180);
    // Having an entry is not enough: the panel stays hidden, with an empty text, until the state
    // note asks for it.
    EXPECT_FALSE(shows());
    EXPECT_EQ(hint()->needText()->text(), "");

    send(EventConst::NEXT_MAP_SYSTEM_STATE, true);
    EXPECT_TRUE(shows());
    EXPECT_EQ(hint()->needText()->text(), "通关卡昂郊外");
    EXPECT_NE(hint()->tipText().find("军衔"), std::string::npos);
    EXPECT_NE(hint()->icon()->url().find("map/icon/2.p"), std::string::npos);
    // A tap on the panel shows the feature's description as its tooltip
    // (the start-up bar gone, as in the game).
    layers->loadBarMainVisible(false);
    // The bounds are taken in stage coordinates because the pointer calls expect those; the
    // panel's own x and y are relative to the HUD.
    const rt::Rect panel = hint()->panel()->getBounds(stage.get());
    stage->pointerDown(panel.x + panel.width / 2, panel.y + panel.height / 2);
    stage->pointerUp(panel.x + panel.width / 2, panel.y + panel.height / 2);
    ASSERT_TRUE(ToolTip::instance());
    EXPECT_TRUE(ToolTip::instance()->visible() && ToolTip::instance()->stage());
    EXPECT_EQ(ToolTip::instance()->label->text(), "军衔:通过卡昂郊外后开启");
    // The tooltip goes by its own timer, with no second tap; the 100 ms lie beyond its hide time.
    advance(ToolTip::hideTime + 100);
    EXPECT_EQ(ToolTip::instance()->state(), ToolTip::State::Hidden);

    send(EventConst::NEXT_MAP_SYSTEM_STATE, false);
    EXPECT_FALSE(shows());
    // Works after the note has hidden the panel because an entry is still there; the test below
    // shows the same call failing without one.
    hint()->setVisible(true);
    EXPECT_TRUE(shows());

    // Reaching a further gate alone changes nothing; the next-step notice
    // works the entry out again and shows it, in a field too.
    rt::find<MapGateProxy>()->maxNote = 8;
    hint()->hide();
    // The state note shows the panel again with the old entry, although maxNote is already 8.
    send(EventConst::NEXT_MAP_SYSTEM_STATE, true);
    EXPECT_EQ(hint()->needText()->text(), "通关卡昂郊外");
    // Hidden first, so that the panel seen afterwards can only come from the next-step note.
    send(EventConst::NEXT_MAP_SYSTEM_STATE, false);
    send(EventConst::NEXT_MAP_SYSTEM_NEXT);
    EXPECT_TRUE(shows());
    EXPECT_EQ(hint()->needText()->text(), "通关鲁尔工业区");
    // The tooltip text must change together with the caption, or a tap would describe the feature
    // already passed.
    EXPECT_EQ(hint()->tipText().find("军衔"), std::string::npos);
}

TEST_F(NextHintTest, WithoutAnEntryNothingShows) {
    // Beyond the gates of all rows, so no entry is found when the HUD is built.
    rt::find<MapGateProxy>()->maxNote = 99;
    showHud();
    send(EventConst::NEXT_MAP_SYSTEM_STATE, true);
    EXPECT_FALSE(shows());
    // The three ways to show the panel, namely the state note, setVisible and the next-step note,
    // are tried in turn, and each must leave it hidden.
    hint()->setVisible(true);
    EXPECT_FALSE(shows());
    EXPECT_EQ(hint()->tipText(), "");
    send(EventConst::NEXT_MAP_SYSTEM_NEXT);
    EXPECT_FALSE(shows());
}

}  // namespace
}  // namespace hud
