#pragma once
// The game on a headless platform against the test server, driven by an
// input script as a player would drive it: the root on the platform's stage,
// the skins' pictures installed, and the frame trace on (the scripts wait
// on its "消息头:" lines, the incoming ops in hex), with the road guard on.
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoadGuard.h"
#include "ScenarioFile.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/platform/HeadlessPlatform.h"
#include "rt/platform/InputScript.h"
#include "rt/text/TextField.h"
#include "tool/IosTool.h"

namespace boottest {

// From the own start point in the city to gate 5's field: a walk on the
// cobbles (design units, 480 high at any screen size), the right arrow to
// the end of the street, the door, gate 5 on the map's second page (both by
// their names, so that the taps find them at any screen size).
inline constexpr const char* kCityToGate5 = R"(tap design 560 420
wait 2500
key 39 7000
wait 500
tap name door
waitfor 20000 MapGateMediator
wait 1500
tap name note5
waitfor 20000 entered gate
)";

}  // namespace boottest

namespace testsupport {
// A scenario's input script played in parts, so that a road test can look
// at the screen and at the server's frames between them: each part runs on
// from where the one before ended to the end of the first line that holds
// the given text.
class ScriptParts {
public:
    explicit ScriptParts(std::string text) : text_(std::move(text)) {}
    // The steps up to and including the next line holding `line`; "" (and a
    // failure of the test) when no line further on holds it.
    std::string upTo(const std::string& line) {
        const size_t hit = text_.find(line, at_);
        if (hit == std::string::npos) {
            ADD_FAILURE() << "no line holds \"" << line << "\" after line " << lineAt(at_) << " of the script";
            return "";
        }
        const size_t eol = text_.find('\n', hit);
        return take(eol == std::string::npos ? text_.size() : eol + 1);
    }
    // The steps left.
    std::string rest() { return take(text_.size()); }

private:
    std::string take(size_t end) {
        std::string part = text_.substr(at_, end - at_);
        at_ = end;
        return part;
    }
    int lineAt(size_t at) const { return 1 + int(std::count(text_.begin(), text_.begin() + long(at), '\n')); }
    std::string text_;
    size_t at_ = 0;
};

class RoadFixture : public GuardedRoadFixture {
protected:
    explicit RoadFixture(int width = 1280, int height = 720) : platform(width, height) {}
    void SetUp() override {
        GuardedRoadFixture::SetUp();
        rt::installSkinAssets();
        rt::Platform::install(&platform);
        rt::Settings::get().set("trace.net.frames", "true");
    }
    void TearDown() override {
        rt::Settings::get().set("trace.net.frames", "");
        GuardedRoadFixture::TearDown();
        rt::Platform::install(nullptr);
    }
    // The road's opening: the test servers playing `scenario` (a file of
    // tools/testserver/scenarios, the demo by default) over res/, and the
    // root on the platform's stage, which starts the boot, the login and
    // the entry; a script's "waitfor 60000 entered the city" waits for
    // the city.
    void startRoad(const std::string& scenario = "demo.json") {
        startServers(std::string(GAME_SOURCE_DIR) + "/res", {}, testsupport::scenarioFile(scenario));
        bootOnPlatform();
    }
    // The root on the platform's stage (the fixture does not own it).
    void bootOnPlatform() {
        stage = std::shared_ptr<rt::Stage>(std::shared_ptr<rt::Stage>{}, platform.stage());
        main = rt::make<Main>();
        auto& facade = GameFacade::getInstance();
        if (!ClassFactories::get().findProxy("SocketProxy")) facade.registerProxy(std::make_shared<SocketProxy>());
        stage->addChild(main);
    }
    // Runs the script (coordinates in design units) to its end, at most
    // `seconds` of real time; its "shot" steps call `shot` with their file.
    void runScript(const std::string& text, const std::function<bool(const std::string&)>& shot, double seconds) {
        std::string error;
        auto steps = rt::InputScript::parse(text, &error);
        ASSERT_TRUE(steps) << error;
        rt::InputScript::Hooks hooks;
        hooks.designToStage = [](rt::Point p) { return rt::Point{p.x * IosTool::scale, p.y * IosTool::scale}; };
        hooks.screenshot = shot;
        rt::InputScript script(std::move(*steps), std::move(hooks));
        script.start(platform);
        ASSERT_TRUE(pumpAdvancingUntil([&] { return script.finished() || platform.exitRequested(); },
                                       [this] { return serversBusy(); }, seconds))
            << "the script stopped at step " << script.stepsDone();
    }
    // Downloads in flight: the script's clock waits for them too (frames in
    // flight on the game connection hold it already, through the game
    // server's clock; BootFixture::framesInFlight), so a loaded machine's
    // slow turns cannot let the client's own timers run past a reply.
    bool serversBusy() const { return rt::Runtime::get().hasWaiters(); }
    // An input script of tools/testserver/scenarios as scripts/play runs it,
    // its pictures moved into the build folder.
    static std::string scenarioScript(const std::string& file) {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/testserver/scenarios/" + file);
        std::stringstream text;
        text << in.rdbuf();
        std::string script = text.str();
        const std::string from = "shot build/", to = "shot " + std::string(GAME_BINARY_DIR) + "/";
        for (size_t at = script.find(from); at != std::string::npos; at = script.find(from, at + to.size()))
            script.replace(at, from.size(), to);
        return script;
    }

public:
    // The script steps below also serve the road helpers beside the fixture.
    // A script step tapping the centre of a display object (stage pixels).
    static std::string tapAt(const rt::DisplayObject& o) {
        const rt::Rect box = o.getBounds(nullptr);
        return "tap " + std::to_string(int(box.x + box.width / 2)) + " " + std::to_string(int(box.y + box.height / 2)) +
               "\n";
    }
    // A script step tapping the middle of the part of a text field whose
    // link is `href` (stage pixels), or "" when no part carries it.
    static std::string tapLink(const rt::TextField& field, const std::string& href) {
        double x0 = 1e9, x1 = -1, y0 = 1e9, y1 = -1;
        for (double y = 1; y < field.boxHeight(); y += 2)
            for (double x = 1; x < field.boxWidth(); x += 2)
                if (field.linkAt(x, y) == href) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) return "";
        const rt::Point p = field.localToGlobal({(x0 + x1) / 2, (y0 + y1) / 2});
        return "tap " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)) + "\n";
    }

protected:
    // The shot hook writing the rendered screen to the step's file.
    std::function<bool(const std::string&)> shots() {
        return [this](const std::string& file) {
            platform.renderNow();
            return platform.screen().save(file);
        };
    }
    // A tap on the centre of a display object, then a short pump.
    void tapOn(const rt::DisplayObject& target) {
        const rt::Rect r = target.getBounds(platform.stage());
        platform.stage()->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        platform.stage()->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        pumpAdvancingUntil([] { return true; }, 0.1);
    }
    // The bodies (hex) of the frames of `op` the server has received.
    std::vector<std::string> received(int op) const {
        std::vector<std::string> out;
        for (const auto& f : game.frames())
            if (f.value("op", 0) == op) out.push_back(f.value("body", ""));
        return out;
    }
    rt::HeadlessPlatform platform;
};

}  // namespace testsupport

namespace boottest {

using RoadFixture = testsupport::RoadFixture;
using testsupport::ScriptParts;

}  // namespace boottest
