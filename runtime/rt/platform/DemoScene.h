#pragma once
// A small display tree that shows what the runtime draws: a scrolling
// scene with outlined name labels, a HUD panel with HTML text, a link, a
// button that greys the scene, a board over a dim mask with an input
// field, and the frame-rate overlay (F3). The game executable shows it
// until the client's own root takes its place.
#include <memory>

#include "rt/display/Sprite.h"

namespace rt {

class Stage;

// Adds the demo's root (scaled like the client's root: the stage height is
// 480 logical units) and the overlay above it to the stage; returns the root.
std::shared_ptr<Sprite> addDemoScene(Stage& stage);

}  // namespace rt
