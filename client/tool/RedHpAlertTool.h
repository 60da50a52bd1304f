#pragma once
// The red alert over the whole stage: the class "RedHpAlertSkin" of the
// library "mainUISwf", stretched to the logical stage, its alpha swinging
// between 0 and 1 by 0.08 every 30 ms (about 0.8 s a cycle). It lies on top
// of the effect layer and takes no input. The free-for-all room shows it
// while the server's escape alert is on; returning to the city hides it.
//
// The overlay is made on the first show(), at once when the library is
// loaded, else when its loader completes. Showing it again restarts
// nothing but puts it on top of the effect layer again.
#include <memory>

namespace rt {
class DisplayObjectContainer;
class Sprite;
}  // namespace rt

class RedHpAlertTool {
public:
    static void show();
    static void hide();

    // The effect layer, handed over by the layer manager at start.
    static inline std::weak_ptr<rt::DisplayObjectContainer> effectLayer;

    // The instance (null before the first show()), for tests.
    static std::shared_ptr<rt::Sprite> instance();
    static bool pulsing();
    static void reset();
};
