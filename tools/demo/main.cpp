// The runtime's demo tree in a window, or headless into a PNG:
//
//   demo [--screen WxH] [--headless] [--frames N] [--screenshot FILE] [--realtime] [--draw-frames]
//
// It shows what the runtime draws without the client (docs/rendering.md).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "demo/DemoScene.h"
#include "rt/core/Trace.h"
#include "rt/platform/HeadlessPlatform.h"
#include "rt/platform/SdlPlatform.h"

namespace {

void usage() {
    std::printf(
        "usage: demo [options]\n"
        "  --screen WxH       screen in pixels (default 1280x720)\n"
        "  --headless         no window: render off screen\n"
        "  --frames N         run N frames, then exit\n"
        "  --screenshot FILE  write the last frame as PNG\n"
        "  --realtime         headless: keep real time\n"
        "  --draw-frames      headless: draw every frame, as a window would\n"
        "  --help             this text\n");
}

}  // namespace

// Returns 0 after the help text, 2 for a bad option, and otherwise the code from the platform's
// run(). Arguments are handled from left to right, so the first one that ends the program decides.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    int width = 1280, height = 720;
    bool headless = false;
    rt::RunOptions run;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so that a value is not read again as an
        // option. Gives null at the end of the list.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        const std::string* v = nullptr;
        if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--realtime") {
            run.realtime = true;
        } else if (a == "--draw-frames") {
            // In the tests below, value() runs only once the name has matched. An option without
            // its value therefore fails the test and ends in the last branch as incomplete.
            run.drawFrames = true;
        } else if (a == "--screen" && (v = value())) {
            if (!rt::parseScreenSize(*v, width, height)) {
                std::fprintf(stderr, "demo: --screen takes WxH (like 1280x720), got '%s'\n", v->c_str());
                return 2;
            }
        } else if (a == "--frames" && (v = value())) {
            // atoll reads leading digits and gives 0 for text without any, so a mistyped number is
            // not reported.
            run.frames = std::atoll(v->c_str());
        } else if (a == "--screenshot" && (v = value())) {
            run.screenshot = *v;
        } else {
            std::fprintf(stderr, "demo: unknown or incomplete option '%s' (try --help)\n", a.c_str());
            return 2;
        }
    }

    std::unique_ptr<rt::SdlPlatform> window;
    if (!headless) {
        window = rt::SdlPlatform::create(width, height, "demo");
        // Not fatal: window stays null, and control goes on to the off-screen branch as with
        // --headless.
        if (!window) rt::trace("demo: running without a window");
    }
    if (window) {
        rt::Platform::install(window.get());
        demo::addDemoScene(*window->stage());
        int code = window->run(run);
        // Uninstalled while the window still exists, because install() was given a plain pointer
        // and the window is destroyed when main returns.
        rt::Platform::install(nullptr);
        return code;
    }
    rt::HeadlessPlatform offscreen(width, height);
    rt::Platform::install(&offscreen);
    demo::addDemoScene(*offscreen.stage());
    // A screenshot without a frame count needs just one frame. With --frames 30 the count stays
    // 30, and with --realtime it is left as given.
    if (run.frames <= 0 && !run.realtime && !run.screenshot.empty()) run.frames = 1;
    int code = offscreen.run(run);
    rt::Platform::install(nullptr);
    return code;
}
