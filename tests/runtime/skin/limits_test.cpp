// The two limits of skin libraries: how deep a class nests and what one
// create() builds, both with instances counted through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"

using namespace rt;

namespace {

// `levels` nested sprites: the class's root and levels - 1 inside it.
std::string nested(int levels, const std::string& inner = "") {
    // The class's own sprite is level 1, so the loop starts at 1: nested(3) opens two sprites
    // around `inner`, and nested(1) returns `inner` alone.
    std::string open, close;
    for (int i = 1; i < levels; ++i) {
        open += "<sprite name='s'>";
        close += "</sprite>";
    }
    return open + inner + close;
}

// A sprite holding `draws` rectangles: 1 + draws objects.
std::string drawing(int draws) {
    std::string out;
    for (int i = 0; i < draws; ++i) out += "<rect width='1' height='1'/>";
    return out;
}

// Fixture that gives each test a reset runtime, an empty library registry and its own trace
// capture. The registry is cleared on both sides, so libraries registered by one test are not
// found by the next or by tests elsewhere in the same process.
class SkinLimits : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::get().reset();
        clearSkinLibraries();
    }
    void TearDown() override {
        // Settings are shared by the whole process, so a limit lowered in one test must not reach
        // the next.
        Settings::get().set("skin.maxDepth", "");
        Settings::get().set("skin.maxObjects", "");
        clearSkinLibraries();
    }
    testsupport::TraceCapture traces;
};

TEST_F(SkinLimits, DepthJustUnderAtAndOverTheLimit) {
    struct Case {
        int levels;
        bool builds;
    };
    // The limit itself is still allowed: nested(64) puts 63 sprites inside the root and builds,
    // while nested(65) makes level 65 and is refused.
    for (Case c : {Case{63, true}, Case{64, true}, Case{65, false}}) {
        SCOPED_TRACE(c.levels);
        // The capture lives for the whole test, so it is emptied per case; otherwise the exact
        // counts below would include earlier cases.
        traces.lines().clear();
        auto lib = SkinLibrary::parse("<skins name='deep'><sprite class='Deep'>" + nested(c.levels) +
                                          "</sprite><sprite class='Plain'><shape name='ok'/></sprite></skins>",
                                      "");
        // Parsing succeeds even with a class that is too deep; the refusal belongs to the class
        // and not to the library.
        ASSERT_TRUE(lib);
        EXPECT_EQ(lib->create("Deep") != nullptr, c.builds);
        EXPECT_EQ(lib->children("Deep").empty(), !c.builds);
        // Both create() and children() have asked for the refused class by now, yet the reason is
        // traced once.
        EXPECT_EQ(traces.count("class Deep nests deeper than 64 levels; refused"), c.builds ? 0u : 1u);
        EXPECT_TRUE(lib->create("Plain")) << "the rest of the library stays usable";
    }
}

TEST_F(SkinLimits, DepthCountsThroughInstances) {
    // Outer nests 40 levels and holds Inner (25 levels) on level 40: 64.
    struct Case {
        int inner;
        bool builds;
    };
    // nested(39) ends on level 39, and Inner's root takes the place of the instance on level 40.
    // The totals are 39 + 24 = 63, 39 + 25 = 64 and 39 + 26 = 65, so just the last is refused.
    for (Case c : {Case{24, true}, Case{25, true}, Case{26, false}}) {
        SCOPED_TRACE(c.inner);
        traces.lines().clear();
        auto lib = SkinLibrary::parse("<skins name='deep'><sprite class='Outer'>" +
                                          nested(39, "<instance name='in' class='Inner'/>") +
                                          "</sprite><sprite class='Inner'>" + nested(c.inner) + "</sprite></skins>",
                                      "");
        ASSERT_TRUE(lib);
        EXPECT_EQ(lib->create("Outer") != nullptr, c.builds);
        // Inner alone is at most 26 levels deep, so it builds even where Outer, which holds it, is
        // refused.
        EXPECT_TRUE(lib->create("Inner"));
        EXPECT_EQ(traces.count("class Outer nests deeper than 64 levels (instances counted through)"),
                  c.builds ? 0u : 1u);
    }
}

TEST_F(SkinLimits, ObjectsJustUnderAtAndOverTheLimit) {
    Settings::get().set("skin.maxObjects", "1000");
    // Top (a sprite) holds Leaf (a sprite and its rectangles): 2 + draws.
    struct Case {
        int draws;
        bool builds;
    };
    // With Top and Leaf counted, the totals are 999, 1000 and 1001 objects; exactly 1000 still
    // builds.
    for (Case c : {Case{997, true}, Case{998, true}, Case{999, false}}) {
        SCOPED_TRACE(c.draws);
        traces.lines().clear();
        auto lib = SkinLibrary::parse(
            "<skins name='wide'><sprite class='Top'><instance name='leaf' class='Leaf'/>"
            "</sprite><sprite class='Leaf'>" +
                drawing(c.draws) + "</sprite></skins>",
            "");
        ASSERT_TRUE(lib);
        EXPECT_EQ(lib->create("Top") != nullptr, c.builds);
        // On its own Leaf is 1 + 999 = 1000 objects in the largest case, which just fits.
        EXPECT_TRUE(lib->create("Leaf"));
        if (!c.builds) {
            EXPECT_EQ(traces.count("class Top builds more than 1000 objects (instances counted through); refused"), 1u);
            // refusal() gives the bare reason, without the class name and the "; refused" ending
            // of the traced line.
            EXPECT_EQ(lib->refusal("Top"), "builds more than 1000 objects (instances counted through)");
            EXPECT_TRUE(lib->children("Top").empty());
            // A separate line from the one counted above, which words the refusal differently.
            EXPECT_TRUE(traces.contains("class Top is refused"));
        }
    }
}

TEST_F(SkinLimits, TimelinesCountTheirFramesAndPlacements) {
    Settings::get().set("skin.maxObjects", "1000");
    // A clip of n frames with one child on every frame: 1 + n + n.
    for (auto [frames, builds] : {std::pair{499, true}, std::pair{500, false}}) {
        SCOPED_TRACE(frames);
        auto lib = SkinLibrary::parse(
            "<skins><clip class='C' totalFrames='" + std::to_string(frames) + "'><shape name='s'/></clip></skins>", "");
        ASSERT_TRUE(lib);
        EXPECT_EQ(lib->create("C") != nullptr, builds);
    }
}

// A 2 KB library whose classes each hold two instances of the next would
// build 2^30 objects; a library nested thousands of levels deep, or a chain
// of thousands of classes, would exhaust the stack. Each is refused by
// name, at once, and the rest of the library works.
TEST_F(SkinLimits, HostileLibrariesAreRefusedAndTheRestStaysUsable) {
    // C0 to C29 each place the next class twice, and C30 ends the chain with one shape. The
    // nesting stays at 32 levels with the shape, below 64, so it is the object count that refuses
    // C0.
    std::string doubling = "<skins name='bomb'>";
    for (int i = 0; i < 30; ++i)
        doubling += "<sprite class='C" + std::to_string(i) + "'><instance name='a' class='C" + std::to_string(i + 1) +
                    "'/><instance name='b' class='C" + std::to_string(i + 1) + "'/></sprite>";
    doubling += "<sprite class='C30'><shape name='leaf'/></sprite></skins>";
    auto bomb = SkinLibrary::parse(doubling, "");
    ASSERT_TRUE(bomb);
    EXPECT_FALSE(bomb->create("C0"));
    EXPECT_TRUE(bomb->children("C0").empty());
    EXPECT_TRUE(traces.contains("class C0 builds more than 100000 objects"));
    auto fine = bomb->create("C20");  // 2^11 - 1 sprites and 2^10 shapes
    ASSERT_TRUE(fine);
    // The list holds descendants at every depth but not the root: 2046 sprites and 1024 shapes,
    // 3070 in all, though C20 itself places just two instances.
    EXPECT_EQ(bomb->children("C20").size(), (size_t(1) << 11) - 2 + (size_t(1) << 10));

    auto deep = SkinLibrary::parse(
        "<skins><sprite class='Deep'>" + nested(5000) + "</sprite><sprite class='Plain'/></skins>", "");
    ASSERT_TRUE(deep);
    EXPECT_FALSE(deep->create("Deep"));
    EXPECT_TRUE(deep->create("Plain"));

    // Each class here is shallow in its own markup; the depth comes from following instances from
    // class to class.
    std::string chain = "<skins>";
    for (int i = 0; i < 5000; ++i)
        chain += "<sprite class='K" + std::to_string(i) + "'><instance name='n' class='K" + std::to_string(i + 1) +
                 "'/></sprite>";
    chain += "<sprite class='K5000'/></skins>";
    auto linked = SkinLibrary::parse(chain, "");
    ASSERT_TRUE(linked);
    EXPECT_FALSE(linked->create("K0"));
    // K4990 to K5000 is 11 levels, so the end of the chain still builds although K0 stands 5001
    // levels deep.
    EXPECT_TRUE(linked->create("K4990"));
}

// Instances of another library are counted while building.
TEST_F(SkinLimits, InstancesOfOtherLibrariesCountWhileBuilding) {
    Settings::get().set("skin.maxObjects", "1000");
    auto parts =
        SkinLibrary::parse("<skins name='parts'><sprite class='Big'>" + drawing(600) + "</sprite></skins>", "");
    ASSERT_TRUE(parts);
    // Instances find the library by this registered name, which differs from the name='parts' in
    // its markup. It is registered before One and Two are created.
    registerSkinLibrary("partsSwf", parts);
    auto uses = SkinLibrary::parse(
        "<skins name='uses'><sprite class='One'><instance class='Big' library='partsSwf'/></sprite>"
        "<sprite class='Two'><instance class='Big' library='partsSwf'/>"
        "<instance class='Big' library='partsSwf'/></sprite></skins>",
        "");
    ASSERT_TRUE(uses);
    // Big is 1 + 600 = 601 objects, so One comes to 602 and fits, while Two comes to 1 + 2 * 601 =
    // 1203 and goes over the limit.
    EXPECT_TRUE(uses->create("One"));
    EXPECT_FALSE(uses->create("Two"));
    EXPECT_TRUE(traces.contains("class Two is refused: it builds more than 1000 objects"));
}

}  // namespace
