// The game executable: parses the command line, loads the settings and runs
// the client.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "GameMvc/Mediator/ScreenOnTop.h"
#include "rt/core/FreeMemory.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "rt/display/LiveObjects.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/platform/FrameLog.h"
#include "rt/platform/HeadlessPlatform.h"
#include "rt/platform/InputScript.h"
#include "rt/platform/SdlPlatform.h"
#include "rt/sound/Sound.h"
#include "tool/IosTool.h"

namespace {

// The input script of the setting "run.input" (--input FILE), started on
// the platform; null when none is set. A script that cannot be read ends
// the run before it starts (false in `ok`).
// Its pictures are taken, or skipped (a timed road takes none).
enum class Pictures { Taken, Skipped };
std::unique_ptr<rt::InputScript> startInput(rt::Settings& settings, rt::Platform& platform, rt::Screen& screen,
                                            bool& ok, Pictures pictures = Pictures::Taken) {
    ok = true;
    const std::string path = settings.str("run.input", "");
    if (path.empty()) return nullptr;
    std::string error;
    auto steps = rt::InputScript::load(path, &error);
    if (!steps) {
        std::fprintf(stderr, "game: the input script %s: %s\n", path.c_str(), error.c_str());
        ok = false;
        return nullptr;
    }
    rt::InputScript::Hooks hooks;
    // The root is scaled by IosTool::scale from design units to the stage.
    hooks.designToStage = [](rt::Point p) { return rt::Point{p.x * IosTool::scale, p.y * IosTool::scale}; };
    hooks.screenshot = [&platform, &screen, pictures](const std::string& file) {
        if (pictures == Pictures::Skipped) return true;
        if (!platform.stage()) return false;
        screen.render(*platform.stage());
        return screen.save(file);
    };
    auto script = std::make_unique<rt::InputScript>(std::move(*steps), std::move(hooks));
    script->start(platform);
    return script;
}

// --time-frames (setting run.timeFrames): a headless road on the real
// clock, every frame drawn with the idle between frames as in a window, each
// frame timed against a copy of the screen (rt::FrameLog) with what showed
// (ScreenOnTop) and the script's step; the report's "frames:" lines end the
// run, named by the setting run.road (default: the input script's name).
class RoadTiming {
public:
    RoadTiming(rt::HeadlessPlatform& platform, const rt::InputScript* script, const std::string& scriptPath,
               std::string road)
        : log_(platform.screen().width(), platform.screen().height(), clock_),
          steps_(readAll(scriptPath)),
          road_(std::move(road)) {
        platform.onFrameDrawn([this, script](const rt::HeadlessPlatform::DrawnFrame& f) {
            log_.frame(f.frameMs, onTop_.now(), steps_.name(script ? script->lineBegun() : 0));
        });
    }
    void report() const {
        for (const std::string& line : log_.report(road_)) rt::trace(line);
    }

private:
    static std::string readAll(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    rt::RealClock clock_;
    rt::FrameLog log_;
    rt::StepNames steps_;
    ScreenOnTop onTop_;
    std::string road_;
};

// Opens the window (or the off-screen stage), starts the client and runs
// the frame loop.
int runGame(rt::Settings& settings) {
    int width = 1280, height = 720;
    std::string size = settings.str("screen.size", "1280x720");
    if (!rt::parseScreenSize(size, width, height)) {
        std::fprintf(stderr, "game: --screen takes WxH (like 1280x720), got '%s'\n", size.c_str());
        return 2;
    }
    // Pictures and rasters get pages of their own, handed back when they go
    // (0: the allocator's own rule).
    if (const long long kb = std::clamp<long long>(settings.integer("memory.ownPagesKB", 1024), 0, 32768); kb > 0)
        rt::givePagesOfTheirOwnFrom(size_t(kb) << 10);
    rt::RunOptions run;
    run.frames = settings.integer("run.frames", 0);
    run.screenshot = settings.str("run.screenshot", "");
    run.realtime = settings.boolean("run.realtime", false);
    run.drawFrames = settings.boolean("run.drawFrames", false);
    const bool timeFrames = settings.boolean("run.timeFrames", false);
    bool headless = settings.boolean("headless", false) || timeFrames;
    if (timeFrames) run.realtime = run.drawFrames = true;
    rt::trace("game: starting; resources at", settings.str("res.root"));

    std::unique_ptr<rt::SdlPlatform> window;
    if (!headless) {
        window = rt::SdlPlatform::create(width, height);
        if (!window) rt::trace("game: running without a window");
    }
    if (window) {
        if (settings.str("sound.backend", "mixer") == "mixer") rt::SoundSystem::useMixerOnFirstSound();
        rt::Platform::install(window.get());
        // everything the client's root needs of the platform is there
        // (rt::Platform::get(), the stage, the settings)
        ClientRun::start(*window->stage());
        bool ok = true;
        auto input = startInput(settings, *window, window->screen(), ok);
        // the close button and SIGTERM (through SDL) end the run as a quit does
        const int code = ok ? window->run(run) : 2;
        input.reset();
        ClientRun::end(window->stage());
        rt::SoundSystem::resetToNull();  // the mixer closes before the window's SDL does
        rt::Platform::install(nullptr);
        return code;
    }
    rt::HeadlessPlatform offscreen(width, height);
    rt::HeadlessPlatform::endOnStopSignals();  // SIGTERM and SIGINT end the run as a quit does
    rt::Platform::install(&offscreen);
    ClientRun::start(*offscreen.stage());
    bool ok = true;
    auto input =
        startInput(settings, offscreen, offscreen.screen(), ok, timeFrames ? Pictures::Skipped : Pictures::Taken);
    if (ok && run.frames <= 0 && !run.realtime && !run.screenshot.empty() && !input) run.frames = 1;
    std::unique_ptr<RoadTiming> timing;
    if (timeFrames) {
        const std::string script = settings.str("run.input", "");
        timing = std::make_unique<RoadTiming>(offscreen, input.get(), script,
                                              settings.str("run.road", std::filesystem::path(script).stem().string()));
    }
    const int code = ok ? offscreen.run(run) : 2;
    if (timing) timing->report();
    offscreen.onFrameDrawn(nullptr);
    timing.reset();
    input.reset();
    ClientRun::end(offscreen.stage());
    rt::Platform::install(nullptr);
    return code;
}

void usage() {
    std::printf(
        "usage: game [options]\n"
        "  --res DIR          resource root (default: res/ beside the sources)\n"
        "  --settings FILE    settings file (default: DIR/../settings.conf when present)\n"
        "  --set KEY=VALUE    override one setting (repeatable)\n"
        "  --screen WxH       emulated phone screen in pixels (default 1280x720)\n"
        "  --headless         no window: render off screen\n"
        "  --frames N         run N frames, then exit\n"
        "  --screenshot FILE  write the last frame as PNG\n"
        "  --draw-frames      headless: draw every frame, as a window would\n"
        "  --time-frames      headless on the real clock: time every frame against a copy of the\n"
        "                     screen and report them by what showed and by the script's step\n"
        "  --server N         choose the server numbered N from the list without a tap\n"
        "  --input FILE       play the taps and keys of an input script (docs/settings.md)\n"
        "  --help             this text\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto& settings = rt::Settings::get();
    std::string settingsFile;
    std::vector<std::pair<std::string, std::string>> overrides;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* opt) -> std::string {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "game: %s needs a value\n", opt);
                std::exit(2);
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (a == "--res") {
            overrides.emplace_back("res.root", value("--res"));
        } else if (a == "--settings") {
            settingsFile = value("--settings");
        } else if (a == "--set") {
            std::string kv = value("--set");
            auto eq = kv.find('=');
            if (eq == std::string::npos) {
                std::fprintf(stderr, "game: --set takes KEY=VALUE, got '%s'\n", kv.c_str());
                return 2;
            }
            overrides.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--screen") {
            overrides.emplace_back("screen.size", value("--screen"));
        } else if (a == "--headless") {
            overrides.emplace_back("headless", "true");
        } else if (a == "--draw-frames") {
            overrides.emplace_back("run.drawFrames", "true");
        } else if (a == "--time-frames") {
            overrides.emplace_back("run.timeFrames", "true");
        } else if (a == "--frames") {
            overrides.emplace_back("run.frames", value("--frames"));
        } else if (a == "--server") {
            overrides.emplace_back("launcher.server", value("--server"));
        } else if (a == "--input") {
            overrides.emplace_back("run.input", value("--input"));
        } else if (a == "--screenshot") {
            overrides.emplace_back("run.screenshot", value("--screenshot"));
        } else {
            std::fprintf(stderr, "game: unknown option '%s' (try --help)\n", a.c_str());
            return 2;
        }
    }
    settings.setDefault("res.root", std::string(GAME_SOURCE_DIR) + "/res");
    if (settingsFile.empty()) {
        std::string shipped = std::string(GAME_SOURCE_DIR) + "/settings.conf";
        if (FILE* f = std::fopen(shipped.c_str(), "r")) {
            std::fclose(f);
            settingsFile = shipped;
        }
    }
    if (!settingsFile.empty()) settings.loadFile(settingsFile);
    settings.applyEnvironment({"res.root", "screen.size", "headless", "run.frames", "run.screenshot", "run.realtime",
                               "run.drawFrames", "run.timeFrames", "run.input"});
    for (auto& [k, v] : overrides) settings.set(k, v);
    // The resource root as given, relative to the folder the game starts
    // in; from here on every path is taken from the absolute root.
    {
        std::error_code ec;
        const auto root = std::filesystem::absolute(settings.str("res.root"), ec).lexically_normal();
        if (!ec) settings.set("res.root", root.string());
    }
    // The application's own folder (the splash, the launcher's libraries) is
    // the shipped resource root unless it is set.
    if (!settings.find("io.applicationFolder")) settings.set("io.applicationFolder", settings.str("res.root"));
    // The splash is decoded once into the storage folder (tool/LogoTool.h).
    if (!settings.find("splash.cacheFolder"))
        settings.set("splash.cacheFolder", rt::joinPath(rt::Folders::storage(), "decoded-pictures"));

    const int code = runGame(settings);
    // The display tree ended with the run; one still alive here would die
    // in a static destructor, after the tables it may reach.
    if (const size_t left = rt::displayObjectsAlive())
        std::fprintf(stderr, "game: %zu display objects outlive the end of the client\n", left);
    return code;
}
