// The input script's steps as parsed: every kind with its values, comments,
// the shipped play script, and a bad line stopping the parse with its number;
// taps by name, waits, drags, typing and the memory step as they run.
#include <gtest/gtest.h>

#include "rt/core/Event.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/platform/HeadlessPlatform.h"
#include "rt/platform/InputScript.h"
#include "rt/platform/StatsOverlay.h"
#include "rt/text/TextField.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdio>

namespace {

using Kind = rt::InputScript::Step::Kind;

TEST(InputScript, ParsesEveryStepAndStopsAtABadLine) {
    std::string error;
    auto steps = rt::InputScript::parse(
        "# a comment\n"
        "wait 250\n"
        "waitfor 9000 entered the city\n"
        "tap 10 20\n"
        "tap design 560 420   # on the cobbles\n"
        "tap name rightBottom/growUpBtn\n"
        "key 39 700\n"
        "text 铁骑 营\n"
        "shot build/a.png\n"
        "quit\n"
        "press design 100 200\n"
        "move 300 40 600\n"
        "release\n"
        "memory 2/talent board\n",
        &error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 13u);
    const auto& s = *steps;
    EXPECT_EQ(s[0].kind, Kind::Wait);
    EXPECT_EQ(s[0].ms, 250);
    EXPECT_EQ(s[1].kind, Kind::WaitFor);
    EXPECT_EQ(s[1].ms, 9000);
    EXPECT_EQ(s[1].text, "entered the city");
    EXPECT_EQ(s[2].kind, Kind::Tap);
    EXPECT_FALSE(s[2].design);
    EXPECT_EQ(s[2].x, 10);
    EXPECT_EQ(s[3].kind, Kind::Tap);
    EXPECT_TRUE(s[3].design);
    EXPECT_EQ(s[3].y, 420);
    EXPECT_EQ(s[4].kind, Kind::Tap);
    EXPECT_TRUE(s[4].byName);
    EXPECT_EQ(s[4].text, "rightBottom/growUpBtn");
    EXPECT_EQ(s[5].kind, Kind::Key);
    EXPECT_EQ(s[5].keyCode, 39u);
    EXPECT_EQ(s[5].ms, 700);
    EXPECT_EQ(s[6].kind, Kind::Text);
    EXPECT_EQ(s[6].text, "铁骑 营");
    EXPECT_EQ(s[7].kind, Kind::Shot);
    EXPECT_EQ(s[7].text, "build/a.png");
    EXPECT_EQ(s[8].kind, Kind::Quit);
    EXPECT_EQ(s[9].kind, Kind::Press);
    EXPECT_TRUE(s[9].design);
    EXPECT_EQ(s[9].y, 200);
    EXPECT_EQ(s[10].kind, Kind::Move);
    EXPECT_EQ(s[10].x, 300);
    EXPECT_EQ(s[10].ms, 600);
    EXPECT_EQ(s[11].kind, Kind::Release);
    EXPECT_EQ(s[12].kind, Kind::Memory);
    EXPECT_EQ(s[12].text, "2/talent board");

    for (const char* bad : {"wait\n", "text\n", "tap 10\n", "jump 3\n", "key x 10\n", "tap name\n", "tap name a//b\n",
                            "tap name a/\n", "press 10\n", "move 10 20\n", "move design 1 2 -5\n", "memory\n"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_FALSE(rt::InputScript::parse(std::string("wait 1\n") + bad, &error));
        EXPECT_NE(error.find('2'), std::string::npos) << error;
    }
    EXPECT_TRUE(rt::InputScript::load(std::string(GAME_SOURCE_DIR) + "/scripts/play.input", &error)) << error;
}

// A tap by name lands on the frontmost object on show that the path names,
// wherever the stage's size put it; a path that names nothing is one line,
// and the script goes on. A wait after a tap sees the line its answer wrote
// at once.
TEST(InputScript, ATapByNameHitsTheFrontmostObjectOnShow) {
    rt::Runtime::get().reset();
    static std::vector<std::string> lines;
    lines.clear();
    rt::setTraceSink([](const std::string& line) { lines.push_back(line); });
    rt::HeadlessPlatform platform(400, 300);
    rt::Stage& stage = *platform.stage();
    auto box = [](const std::string& name, double x, double y) {
        auto s = rt::make<rt::Sprite>();
        s->setName(name);
        s->setPosition(x, y);
        s->graphics().beginFill(0x808080, 1);
        s->graphics().drawRect(0, 0, 40, 20);
        return s;
    };
    auto hud = box("hud", 0, 0), bar = box("bar", 200, 200), hidden = box("bar", 0, 0);
    auto scene = box("scene", 0, 0);
    auto sceneBtn = box("btn", 10, 10), hiddenBtn = box("btn", 50, 50), barBtn = box("btn", 30, 40);
    stage.addChild(scene);
    scene->addChild(sceneBtn);
    stage.addChild(hud);
    hud->addChild(hidden);
    hidden->addChild(hiddenBtn);
    hidden->setVisible(false);
    hud->addChild(bar);
    bar->addChild(barBtn);
    std::vector<std::string> taps;
    for (auto* b : {sceneBtn.get(), hiddenBtn.get(), barBtn.get()})
        b->addEventListener(rt::MouseEvent::CLICK,
                            [&taps, b](rt::Event&) { taps.push_back(b->parent()->name() + "/" + b->name()); });

    EXPECT_EQ(rt::InputScript::findByNamePath(stage, "hud/btn"), barBtn.get()) << "the hidden bar is passed over";
    EXPECT_EQ(rt::InputScript::findByNamePath(stage, "btn"), barBtn.get()) << "the frontmost";
    EXPECT_EQ(rt::InputScript::findByNamePath(stage, "scene/btn"), sceneBtn.get());
    EXPECT_EQ(rt::InputScript::findByNamePath(stage, "hud/scene"), nullptr);

    // The bar's button answers at once: the wait after the tap sees that line.
    barBtn->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) { rt::trace("answered"); });
    auto steps = rt::InputScript::parse(
        "tap name hud/bar/btn\nwaitfor 60000 answered\ntap name hud/nothing\ntap name scene/btn\n");
    ASSERT_TRUE(steps);
    rt::InputScript script(std::move(*steps), {});
    script.start(platform);
    for (int i = 0; i < 10 && !script.finished(); ++i) rt::Runtime::get().advance(1);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(taps, (std::vector<std::string>{"bar/btn", "scene/btn"}));
    size_t misses = 0;
    for (const auto& line : lines) misses += line.find("finds nothing named hud/nothing") != std::string::npos;
    EXPECT_EQ(misses, 1u);
    rt::setTraceSink(nullptr);
}

// Two waits for the same text need two lines: the line that ended the first
// wait does not end the second (two reports of one request); a line that
// came during a wait for another still counts for the wait after it.
TEST(InputScript, EachWaitForTheSameTextTakesItsOwnLine) {
    rt::Runtime::get().reset();
    rt::HeadlessPlatform platform(400, 300);
    auto steps = rt::InputScript::parse(
        "waitfor 60000 runs\nwaitfor 60000 fight\nwaitfor 60000 report\nwaitfor 60000 "
        "report\nquit\n");
    ASSERT_TRUE(steps);
    rt::InputScript script(std::move(*steps), {});
    script.start(platform);
    auto run = [](int frames) {
        for (int i = 0; i < frames; ++i) rt::Runtime::get().advance(10);
    };
    run(2);
    rt::trace("fight");  // before the runs: it counts for the wait after theirs
    rt::trace("runs");
    run(10);
    rt::trace("report 1");
    run(10);
    EXPECT_FALSE(script.finished()) << "one report ended the first wait for it only";
    rt::trace("report 2");
    run(10);
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(platform.exitRequested());
}

// A drag: the press holds, the moves arrive in steps along the line, the
// release lets go where the pointer stands.
TEST(InputScript, PressMoveReleaseDragsAlongALine) {
    rt::Runtime::get().reset();
    rt::HeadlessPlatform platform(400, 300);
    rt::Stage& stage = *platform.stage();
    auto pad = rt::make<rt::Sprite>();
    pad->graphics().beginFill(0x808080, 1);
    pad->graphics().drawRect(0, 0, 400, 300);
    stage.addChild(pad);
    std::vector<std::string> seen;
    auto note = [&](const char* what) {
        return [&seen, what](rt::Event& e) {
            auto* m = e.as<rt::MouseEvent>();
            seen.push_back(std::string(what) + " " + std::to_string(int(m ? m->stageX : -1)) + "," +
                           std::to_string(int(m ? m->stageY : -1)));
        };
    };
    pad->addEventListener(rt::MouseEvent::MOUSE_DOWN, note("down"));
    pad->addEventListener(rt::MouseEvent::MOUSE_UP, note("up"));
    int moves = 0;
    rt::Point last;
    pad->addEventListener(rt::MouseEvent::MOUSE_MOVE, [&](rt::Event& e) {
        ++moves;
        if (auto* m = e.as<rt::MouseEvent>()) last = {m->stageX, m->stageY};
    });
    auto steps = rt::InputScript::parse("press 10 20\nmove 110 220 100\nrelease\n");
    ASSERT_TRUE(steps);
    rt::InputScript script(std::move(*steps), {});
    script.start(platform);
    for (int i = 0; i < 50 && !script.finished(); ++i) rt::Runtime::get().advance(10);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(seen, (std::vector<std::string>{"down 10,20", "up 110,220"}));
    EXPECT_EQ(moves, 1 + 5) << "the press's own move, then one per 20 ms";
    EXPECT_DOUBLE_EQ(last.x, 110);
    EXPECT_DOUBLE_EQ(last.y, 220);
}

// A text step types into the focused input field; without one it writes a
// line and the script goes on.
TEST(InputScript, ATextStepTypesIntoTheFocusedField) {
    rt::Runtime::get().reset();
    rt::HeadlessPlatform platform(400, 300);
    static std::vector<std::string> lines;
    lines.clear();
    rt::setTraceSink([](const std::string& line) { lines.push_back(line); });
    auto field = rt::make<rt::TextField>();
    field->setType("input");
    field->setMaxChars(3);
    platform.stage()->addChild(field);
    auto steps = rt::InputScript::parse("text 装甲掷弹兵\n");
    ASSERT_TRUE(steps);
    {
        rt::InputScript script(*steps, {});
        script.start(platform);
        for (int i = 0; i < 10 && !script.finished(); ++i) rt::Runtime::get().advance(1);
        EXPECT_TRUE(script.finished());
    }
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("no input field") != std::string::npos; }),
              1);
    platform.stage()->setFocus(field.get());
    rt::InputScript script(std::move(*steps), {});
    script.start(platform);
    for (int i = 0; i < 10 && !script.finished(); ++i) rt::Runtime::get().advance(1);
    EXPECT_EQ(field->text(), "装甲掷") << "as typed, within the field's limit";
    rt::setTraceSink(nullptr);
}

// A memory step writes the resident size and the most held since the step
// before it: a block touched and freed between two steps shows in the
// second's peak and not in the third's.
TEST(InputScript, AMemoryStepWritesThePeakSinceTheOneBefore) {
    if (rt::peakResidentBytes() == 0) GTEST_SKIP() << "the system does not tell the resident peak";
    rt::Runtime::get().reset();
    rt::HeadlessPlatform platform(64, 64);
    static std::vector<std::string> lines;
    lines.clear();
    rt::setTraceSink([](const std::string& line) { lines.push_back(line); });
    auto steps = rt::InputScript::parse("memory before\nwait 10\nmemory held\nwait 10\nmemory after\n");
    ASSERT_TRUE(steps);
    rt::InputScript script(std::move(*steps), {});
    script.start(platform);
    rt::Runtime::get().advance(1);
    // Pages of its own, whatever the allocator keeps for itself.
    constexpr size_t kBlock = size_t(48) << 20;
    void* pages = mmap(nullptr, kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    for (size_t i = 0; i < kBlock; i += 4096) static_cast<volatile unsigned char*>(pages)[i] = 1;
    munmap(pages, kBlock);
    for (int i = 0; i < 10 && !script.finished(); ++i) rt::Runtime::get().advance(10);
    rt::setTraceSink(nullptr);
    EXPECT_TRUE(script.finished());
    struct Seen {
        double resident = 0, peak = 0;
    };
    std::vector<std::pair<std::string, Seen>> seen;
    for (const auto& line : lines) {
        char label[32] = {};
        Seen s;
        if (std::sscanf(line.c_str(), "memory %31[a-z]: resident %lf MiB, peak %lf MiB", label, &s.resident, &s.peak) ==
            3)
            seen.emplace_back(label, s);
    }
    ASSERT_EQ(seen.size(), 3u) << "one line a step";
    EXPECT_EQ(seen[0].first, "before");
    EXPECT_EQ(seen[2].first, "after");
    const double block = double(kBlock) / (1 << 20);
    EXPECT_GE(seen[1].second.peak, seen[0].second.resident + block * 0.9) << "the block counts in its span";
    EXPECT_LT(seen[2].second.peak, seen[1].second.peak - block * 0.5) << "and not in the next";
    for (const auto& [label, s] : seen) EXPECT_GE(s.peak + 0.5, s.resident) << label;
}

}  // namespace
