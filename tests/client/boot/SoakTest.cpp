// Three laps of the main road in one process, as a player plays on: the
// city, the door, the gate map, gate 5, both monster groups won, the
// victory board and back to the city, every frame drawn. The memory the
// process holds grows while the caches fill (pictures, skins, clips, the
// renderer's) and then stays: the bytes in use are the same after each lap,
// and since the free pages go back to the system after each scene is built,
// so is the resident size: each return to the city after the first lap is
// within 2 % of the one before (under a sanitizer, whose allocator keeps
// its own heaps, the third within 10 % of the second). Each size is read
// once the city has stood for longer than the renderer's caches keep what a
// frame no longer draws (a second, ten for rasters kept with their owner):
// read sooner, it holds some of the field's and the victory board's rasters
// or not, by when the server's pushes came, up to 11 MiB apart. The sizes at
// each return to the city are recorded (test properties).
#include <fstream>

#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "RoadFixture.h"
#include "ScenarioFile.h"
#include "rt/core/FreeMemory.h"
#include "rt/platform/StatsOverlay.h"

using namespace boottest;
using nlohmann::json;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";

// One lap from the city back to the city; "shot rss" notes the memory.
const std::string kLap = std::string(kCityToGate5) + R"(wait 3000
key 39 3000
waitfor 40000 消息头:204
wait 2500
key 39 4000
waitfor 40000 消息头:302
wait 3000
tap design 426 400
waitfor 20000 entered the city
wait 12000
shot rss
)";

// The demo scenario with each lap's fights won: the first group's end
// reply alone, the second's with the reward, three times.
json lapsScenario(int laps) {
    json scenario = testsupport::scenarioFile("demo.json");
    json& on = scenario["game"]["on"];
    json win, winWithReward;
    json kept = json::array();
    for (const json& rule : on) {
        const int op = rule.value("op", 0);
        if (op == 514 && rule.contains("times")) continue;  // the defeat of the demo's road
        if (op == 516) {
            if (win.is_null()) win = rule;
            else if (!rule.contains("times")) winWithReward = rule;
            continue;
        }
        kept.push_back(rule);
    }
    winWithReward["times"] = 1;
    for (int i = 0; i < laps; ++i) {
        kept.push_back(win);
        kept.push_back(winWithReward);
    }
    on = kept;
    return scenario;
}

using Soak = RoadFixture;

TEST_F(Soak, ThreeLapsOfTheMainRoadHoldTheirMemory) {
    constexpr int kLaps = 3;
    startServers(kRes, {}, lapsScenario(kLaps));
    bootOnPlatform();
    std::string script = "waitfor 60000 entered the city\nwait 12000\nshot rss\n";
    for (int i = 0; i < kLaps; ++i) script += kLap;
    script += "quit\n";
    // Every display frame is drawn, as on the phone: the renderer's caches
    // fill too.
    const auto drawing = rt::Runtime::get().addRenderHook([&] { platform.renderNow(); });
    std::vector<double> rssMiB;  // at the first entry, then after each lap
    runScript(
        script,
        [&](const std::string&) {
            rssMiB.push_back(double(rt::residentMemoryBytes()) / double(1 << 20));
            return true;
        },
        300);
    rt::Runtime::get().removeRenderHook(drawing);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    ASSERT_EQ(rssMiB.size(), size_t(kLaps + 1));
    for (size_t i = 0; i < rssMiB.size(); ++i) {
        RecordProperty("rssMiB" + std::to_string(i), std::to_string(rssMiB[i]));
        std::printf("city entry %zu: %.1f MiB\n", i, rssMiB[i]);
    }
    // Under a sanitizer only the third lap is held, within 10 %.
    const bool released = rt::releasesFreeMemory();
    for (size_t lap = released ? 2 : 3; lap < rssMiB.size(); ++lap)
        EXPECT_NEAR(rssMiB[lap], rssMiB[lap - 1], rssMiB[lap - 1] * (released ? 0.02 : 0.10))
            << "lap " << lap << " against the one before";
    auto city = rt::find<CityMediator>();
    EXPECT_TRUE(city && city->inScene()) << "back in the city";
    // Each lap asked for the field and both fights.
    int entries = 0;
    for (const auto& f : game.frames()) entries += f.value("op", 0) == 513 ? 1 : 0;
    EXPECT_EQ(entries, kLaps);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
