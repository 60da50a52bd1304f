#pragma once
// A small display tree that shows what the runtime draws: a scrolling
// scene with outlined name labels, a HUD panel with HTML text, a link, a
// button that greys the scene, a board over a dim mask with an input
// field, and the frame-rate overlay (F3). It uses the runtime only; the
// `demo` executable shows it (scripts/play --demo).
#include <memory>

#include "rt/display/Sprite.h"

namespace rt {
class Stage;
}

namespace demo {

// Adds the demo's root (scaled like the client's root: the stage height is
// 480 logical units) and the overlay above it to the stage; returns the root.
std::shared_ptr<rt::Sprite> addDemoScene(rt::Stage& stage);

}  // namespace demo
