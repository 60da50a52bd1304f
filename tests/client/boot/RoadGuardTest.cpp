// The road guard's verdict on the lines the client writes: those of missing
// art or an absent screen fail a road unless the road names them; other
// diagnostics, and a board of a feature still to come, do not.
#include "RoadGuard.h"

namespace {

TEST(RoadGuard, LinesOfMissingArtOrAbsentScreensFailARoad) {
    struct Case {
        const char* line;
        bool faulty;
    };
    const Case cases[] = {
        {"skin: no skin library loaded as itemEffectSwf for the class itemGridbg", true},
        {"skin skins/x.xml: no class named Foo", true},
        {"skin itemEffectSwf: cannot read the image skins/itemEffect/border2.p", true},
        {"asset \"\" failed: file not found: assets/image/item/5502.j (assets/image/item/5502.j)", true},
        {"asset \"pic\" failed: not a picture (bad header): assets/image/item/7.j", true},
        {"sound: cannot load assets/sound/music/kc_1.mp3 (no such file)", true},
        {"HIDE_UI: no screen is registered as StoreMediatr", true},
        {"SHOW_UI: no loader or group named grenadeSwf for GrenadeMediator", true},
        {"assets: no loader named \"LF_101\"", true},
        {"assets: \"crossfire_4\" is defined again; the later definition is used", true},
        {"skin a.xml: line 3: class Foo is defined twice; the second is left out", true},
        {"input: line 3 finds nothing named closeBtn on show; the script goes on", true},
        {"SHOW_UI: the board GrenadeMediator is not in the client yet", false},
        {"input: no line with \"扫荡结束\" came within the wait; the script goes on", false},
        {"InitCmd: 383 parts of features still to come are not in the client yet", false},
        {"消息头:1dd     =================================", false},
    };
    boottest::RoadGuard guard;
    for (const Case& c : cases) EXPECT_EQ(guard.faulty(c.line), c.faulty) << c.line;

    // A road that shows a line on purpose names a part of it.
    guard.allow("no loader or group named grenadeSwf");
    EXPECT_FALSE(guard.faulty("SHOW_UI: no loader or group named grenadeSwf for GrenadeMediator"));
    EXPECT_TRUE(guard.faulty("SHOW_UI: no loader or group named vipSwf for VipMediator"));

    // Watching: each faulty line once, with the times it came.
    guard.start();
    for (int i = 0; i < 3; ++i) rt::watchLine("skin: no skin library loaded as a for the class b");
    rt::watchLine("消息头:110");
    guard.stop();
    rt::watchLine("skin: no skin library loaded as c for the class d");  // after the run
    EXPECT_EQ(guard.faults(), "  skin: no skin library loaded as a for the class b  (3 times)\n");
}

}  // namespace
