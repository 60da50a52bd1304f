#pragma once
// Shared set-up of the asset tests: a manual clock, an empty queue and an
// application folder of its own under the temp folder.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "TraceCapture.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/io/Files.h"

namespace assettest {

class AssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Runtime::get().reset(true);
        rt::AssetQueue::get().reset();
        rt::Folders::setApplication(dir.path());
        rt::AssetLoader::setSkinParser(nullptr);
    }
    void TearDown() override {
        rt::AssetQueue::get().reset();
        rt::AssetLoader::setSkinParser(nullptr);
        rt::Folders::resetOverrides();
    }
    void write(const std::string& rel, const std::string& content) {
        ASSERT_TRUE(rt::writeTextFile(dir / rel, content));
    }
    // Local files need only loop turns, no real time.
    bool pumpUntil(const std::function<bool()>& done, int turns = 1000) {
        for (int i = 0; i < turns && !done(); ++i) rt::Runtime::get().pump();
        return done();
    }
    void pumpTurns(int turns) {
        for (int i = 0; i < turns; ++i) rt::Runtime::get().pump();
    }
    testsupport::TempDir dir;
};

// Records the event types an item dispatches, in order (progress once per
// run of progress events).
struct Events {
    explicit Events(rt::AssetItem& item) {
        for (const char* t : {rt::Event::OPEN, rt::Event::COMPLETE, rt::ErrorEvent::IO_ERROR, rt::AssetItem::CHILD_FAIL,
                              rt::AssetLoader::RAW_LOAD}) {
            item.addEventListener(t, [this](rt::Event& e) {
                seen.push_back(e.type());
                if (auto* err = e.as<rt::ErrorEvent>()) errors.push_back(err->text);
            });
        }
        item.addEventListener(rt::ProgressEvent::PROGRESS, [this, &item](rt::Event&) {
            if (seen.empty() || seen.back() != "progress") seen.push_back("progress");
            progress.push_back(item.progress());
        });
    }
    int count(const std::string& type) const { return static_cast<int>(std::count(seen.begin(), seen.end(), type)); }
    std::vector<std::string> seen;
    std::vector<std::string> errors;
    std::vector<double> progress;
};

// A small PNG: opaque green, half-transparent red, fully transparent.
inline void writePng(const std::string& path) {
    rt::makeFolders(rt::parentPath(path));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    const uint32_t colours[6] = {0xFF00FF00, 0x80FF0000, 0x00000000, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) px[y * (s->pitch / 4) + x] = colours[y * 3 + x];
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

}  // namespace assettest
