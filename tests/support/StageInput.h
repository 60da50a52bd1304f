#pragma once
// Taps on a stage as a player makes them (a press and a release at one
// point, in stage coordinates), and pictures of what a stage shows.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/display/Stage.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"

namespace testsupport {

inline void tapAt(rt::Stage& stage, double x, double y) {
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
}

// A tap at the centre of what the target shows.
inline void tapOn(rt::Stage& stage, const rt::DisplayObject& target) {
    const rt::Rect r = target.getBounds(&stage);
    tapAt(stage, r.x + r.width / 2, r.y + r.height / 2);
}

// Draws the stage as it is now and writes it as a PNG file.
inline bool writeStagePicture(const rt::Stage& stage, const std::string& path) {
    auto renderer = rt::createCairoRenderer();
    std::vector<uint32_t> pixels(size_t(stage.stageWidth()) * size_t(stage.stageHeight()));
    rt::RenderTarget target{pixels.data(), stage.stageWidth(), stage.stageHeight(), stage.stageWidth() * 4};
    renderer->render(stage, target);
    return rt::writePng(path, target);
}

}  // namespace testsupport
