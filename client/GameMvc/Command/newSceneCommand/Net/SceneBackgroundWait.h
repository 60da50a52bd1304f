#pragma once
// The wait of a scene build for its background picture: the field build
// and the city reply start one when the picture is not loaded yet. It shows
// the in-game load bar with a text (client text 7000 + descID) and its
// progress, and when the picture has loaded (or failed: the scene then
// stands on a plain ground, SceneTool) and the scene's screen has its skin,
// it runs the build once. One wait at a time: a newer one ends the older
// without building. A wait that sees no progress for `ui.loadStallMs`
// (default 30000; 0 waits for ever) ends with one diagnostic line and the
// load bar hidden, leaving the previous scene as it is.
//
// The build is a switch: `leave` lets the scene left behind go (clears
// it), and the renderer's rasters of what died with it go at once
// (rt::Platform::releaseDeadRasters); then `build` makes the new scene, and
// what is no longer on the stage (the screens the build hides, the boards
// it closes) goes the same way (rt::Platform::releaseRastersOffStage),
// before the new scene's first frame makes its own rasters in the memory
// they leave. So the old scene and the new never stand in memory together,
// while the build itself finds what both draw (the frames of the sheets
// their figures share) still kept. No frame is drawn in between: the player sees the old scene until
// the new one stands. Half a second after the build the memory freed goes
// back to the system (RELEASE_AFTER_MS; at once, it would only have the
// first frame take fresh pages again).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rt {
class AssetLoader;
}

class SceneBackgroundWait {
public:
    static constexpr double POLL_MS = 50;  // how often a built picture waits for its screen
    static constexpr double RELEASE_AFTER_MS = 500;

    struct Request {
        std::shared_ptr<rt::AssetLoader> loader;
        uint32_t descID = 0;                // the load bar's text
        std::function<bool()> screenReady;  // the scene's screen has its skin
        std::function<void()> leave;        // the scene left behind goes (may be empty)
        std::function<void()> build;
        std::string what;  // for the diagnostic line ("the field", "the city")
    };

    // Builds at once when the picture has loaded and the screen is ready;
    // otherwise starts the wait (and the load). Answers whether it built.
    static bool buildOrWait(Request request);
    // Ends a running wait without building.
    static void cancel();
    static bool waiting();
};
