/*
 * Builds a small stage for widget tests and drives it with simulated taps and time. SetUp resets
 * the runtime, hangs root and the interactive layer on an 800 by 480 stage, publishes both through
 * the GameConst statics and parses the skins embedded here. Tests then build widgets from that
 * library, press them through tap() or tapAt() and move time on with wait() or frame(). The
 * statics outlive a test, so TearDown has to clear them before the next one starts.
 */
#include "WidgetsFixture.h"
#include "GameMvc/GameFacade.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Runtime.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/IosTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ComboListTool.h"

namespace widgets {

namespace {

// Sizes are round so that expected positions can be worked out by hand. The scroll bar's track
// runs from y 20 to 220 and its thumb is 20 high, which leaves 180 of travel. ListSkin offsets its
// border by 10 and ListSkinWithoutBar has no scroll bar, so both layouts can be tested. Changing a
// number here shifts the results of tests that rely on it.
const char* kLibrary = R"(<?xml version="1.0" encoding="utf-8"?>
<skins name="widgetTest" version="1">
  <button class="Btn20">
    <up><rect width="20" height="20" fill="#808080"/></up>
  </button>
  <sprite class="CheckBoxSkin">
    <instance name="unSelected" class="Btn20"/>
    <instance name="selected" class="Btn20"/>
    <text name="label" x="24" width="200" height="20" selectable="true"/>
  </sprite>
  <clip class="StateClip" autoPlay="false" totalFrames="2">
    <rect width="30" height="20" fill="#404040"/>
  </clip>
  <sprite class="StepperSkin">
    <text name="input" x="30" width="40" height="20" type="input">5</text>
    <instance name="downBtn" class="Btn20"/>
    <instance name="upBtn" class="Btn20" x="80"/>
  </sprite>
  <sprite class="ScrollBarSkin">
    <instance name="upButton" class="Btn20"/>
    <sprite name="track" y="20"><rect width="20" height="200" fill="#202020"/></sprite>
    <instance name="thumb" class="Btn20" y="20"/>
    <instance name="downButton" class="Btn20" y="220"/>
  </sprite>
  <sprite class="PageBarSkin">
    <instance name="minButton" class="Btn20"/>
    <instance name="preButton" class="Btn20" x="30"/>
    <text name="pageText" x="60" width="60" height="20"/>
    <instance name="nextButton" class="Btn20" x="130"/>
    <instance name="maxButton" class="Btn20" x="160"/>
  </sprite>
  <sprite class="ListSkin">
    <sprite name="boarder" x="10" y="10"><rect width="200" height="220" fill="#101010"/><shape/></sprite>
    <instance name="scrollBar" class="ScrollBarSkin" x="214" y="10"/>
  </sprite>
  <sprite class="ListSkinWithoutBar">
    <sprite name="boarder"><rect width="200" height="220" fill="#101010"/></sprite>
  </sprite>
  <clip class="TabClip" autoPlay="false" totalFrames="2">
    <rect width="60" height="24" fill="#404040"/>
    <text name="label" width="60" height="24"/>
  </clip>
  <sprite class="TabsSkin">
    <instance name="tab0" class="TabClip"/>
    <instance name="tab1" class="TabClip" x="70"/>
    <instance name="tab2" class="TabClip" x="140"/>
  </sprite>
  <sprite class="MenuCell">
    <rect width="60" height="20" fill="#303030"/>
    <text name="label" width="40" height="20"/>
  </sprite>
  <sprite class="MenuBg"><rect width="10" height="10" fill="#000000"/></sprite>
  <sprite class="RewardSkin" x="100" y="50">
    <clip name="icon" autoPlay="false" totalFrames="10"><rect width="30" height="30" fill="#806020"/></clip>
    <text name="numText" x="34" width="80" height="20"/>
    <text name="labelText" x="34" y="20" width="80" height="20"/>
  </sprite>
  <sprite class="CountSkin">
    <instance name="downBtn" class="Btn20"/>
    <text name="numTxt" x="30" width="50" height="20" type="input"/>
    <instance name="upBtn" class="Btn20" x="90"/>
  </sprite>
</skins>
)";

}  // namespace

// The cell is as wide as the list skins' border and 40 high, so the border's 220 holds five whole
// rows and half of a sixth.
TestCell::TestCell() {
    graphics().beginFill(0x406080);
    graphics().drawRect(0, 0, 200, 40);
    graphics().endFill();
}

// Row i holds the int i, so reading it back needs any_cast<int>. An n of 0 or less gives an empty
// list.
std::vector<std::any> rows(int n) {
    std::vector<std::any> out;
    for (int i = 0; i < n; ++i) out.emplace_back(i);
    return out;
}

// Types are added in the order they fire, repeats included, with no note of which dispatcher sent
// them. The listener captures this, so the log must not move or be destroyed while it is still
// listening.
void EventLog::watch(rt::EventDispatcher& d, const std::vector<std::string>& types) {
    for (const auto& t : types) scope_.listen(d, t, [this](rt::Event& e) { seen.push_back(e.type()); });
}

void WidgetsTest::SetUp() {
    rt::Runtime::get().reset();
    IosTool::scale = 1;
    IosTool::pointScale = 1;
    GameConst::STAGE_WIDTH = 800;
    GameConst::STAGE_HEIGHT = 480;
    stage = rt::make<rt::Stage>(800, 480);
    root = rt::make<rt::Sprite>();
    interActive = rt::make<rt::Sprite>();
    interActive->setName("interActiveContainer");
    stage->addChild(root);
    root->addChild(interActive);
    // These are plain pointers that own nothing. The fixture's stage and root members keep the
    // objects alive, and TearDown sets the pointers to null.
    GameConst::stage = stage.get();
    GameConst::root = root.get();
    ToolTip::init(*stage);
    // The shared action menu takes its cells from the shipped main library.
    rt::registerSkinLibrary("mainUISwf",
                            rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/mainUISwf.xml"));
    library = rt::SkinLibrary::parse(kLibrary, "");
    ASSERT_TRUE(library);
    // A mistake in the embedded skins stops the test here: gtest skips the body after a fatal
    // failure in SetUp, but still runs TearDown.
    ASSERT_EQ(library->problems(), 0);
}

// The shared menu is closed first, while the stage and root are still published. The runtime is
// reset last, after the facade has let go of the program's classes.
void WidgetsTest::TearDown() {
    ComboListTool::close();
    GameConst::stage = nullptr;
    GameConst::root = nullptr;
    GameFacade::reset(ClassScope::Program);
    IosTool::scale = 1;
    IosTool::pointScale = 1;
    rt::Runtime::get().reset();
}

// This is the middle of the whole bounding box, children included. For TabsSkin at the origin, 200
// by 24, it is (100, 12), which lies on tab1. To hit a certain part, pass that part or use
// tapAt().
rt::Point WidgetsTest::centre(const rt::DisplayObject& o) const {
    const rt::Rect r = o.getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void WidgetsTest::tap(const rt::DisplayObject& o) {
    const rt::Point p = centre(o);
    tapAt(p.x, p.y);
}

// Press and release come at the same point with no time between them, so this makes a tap and not
// a drag or a long press.
void WidgetsTest::tapAt(double x, double y) {
    stage->pointerDown(x, y);
    stage->pointerUp(x, y);
}

void WidgetsTest::wait(double ms) { rt::Runtime::get().advance(ms); }

void WidgetsTest::frame() { rt::Runtime::get().runFrame(); }

}  // namespace widgets
