// The widget gallery: one of each control with sample data, in a window or
// as a headless screenshot (see Gallery.h).
//
//   gallery [--res DIR] [--page controls|cells] [--screen WxH] [--headless] [--frames N] [--screenshot FILE]
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Gallery.h"
#include "rt/platform/HeadlessPlatform.h"
#include "rt/platform/Screen.h"
#include "rt/platform/SdlPlatform.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string res = std::string(GAME_SOURCE_DIR) + "/res";
    std::string screen = "1280x720";
    bool headless = false;
    gallery::Page page = gallery::Page::Controls;
    rt::RunOptions run;
    for (size_t i = 0; i < args.size(); ++i) {
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "gallery: %s needs a value\n", args[i].c_str());
                std::exit(2);
            }
            return args[++i];
        };
        if (args[i] == "--res") res = value();
        else if (args[i] == "--screen") screen = value();
        else if (args[i] == "--headless") headless = true;
        else if (args[i] == "--page") page = value() == "cells" ? gallery::Page::Cells : gallery::Page::Controls;
        else if (args[i] == "--frames") run.frames = std::atoll(value().c_str());
        else if (args[i] == "--screenshot") run.screenshot = value();
        else {
            std::printf(
                "usage: gallery [--res DIR] [--page controls|cells] [--screen WxH] [--headless] [--frames N] "
                "[--screenshot FILE]\n");
            return args[i] == "--help" ? 0 : 2;
        }
    }
    int width = 1280, height = 720;
    if (!rt::parseScreenSize(screen, width, height)) {
        std::fprintf(stderr, "gallery: --screen takes WxH, got '%s'\n", screen.c_str());
        return 2;
    }
    std::unique_ptr<rt::SdlPlatform> window;
    if (!headless) window = rt::SdlPlatform::create(width, height, "widget gallery");
    if (window) {
        rt::Platform::install(window.get());
        gallery::Gallery g(*window->stage(), res, page);
        const int code = window->run(run);
        rt::Platform::install(nullptr);
        return code;
    }
    rt::HeadlessPlatform offscreen(width, height);
    rt::Platform::install(&offscreen);
    gallery::Gallery g(*offscreen.stage(), res, page);
    g.openMenu();
    // The tab bar marks its tab on the next frame; the item pictures load in a few.
    if (run.frames <= 0) run.frames = 10;
    const int code = offscreen.run(run);
    rt::Platform::install(nullptr);
    return code;
}
