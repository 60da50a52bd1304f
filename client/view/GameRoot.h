#pragma once
// The root of the game's display tree as the screens see it: the screen
// layers and the load-bar children. `Main` is the one root and adds the
// start-up; the layer manager, the boot command and the load-bar installer
// work on this part of it.
//
// Layers, bottom to top: sceneContainer, movieContainer, boardContainer,
// interActiveContainer, effectContainer, guideContainer, talkContainer. Each
// is reachable by its name as a property path of the root.
#include <memory>

#include "rt/display/Sprite.h"

class GameRoot : public rt::Sprite {
public:
    GameRoot();

    std::shared_ptr<rt::Sprite> sceneContainer;
    std::shared_ptr<rt::Sprite> movieContainer;
    std::shared_ptr<rt::Sprite> boardContainer;
    std::shared_ptr<rt::Sprite> interActiveContainer;
    std::shared_ptr<rt::Sprite> effectContainer;
    std::shared_ptr<rt::Sprite> guideContainer;
    std::shared_ptr<rt::Sprite> talkContainer;
    // Set by the load-bar installer.
    std::shared_ptr<rt::DisplayObject> loadBar;
    std::shared_ptr<rt::DisplayObject> loadBarMask;
    std::shared_ptr<rt::DisplayObject> loadBarMain;

protected:
    // Makes the seven layers and adds them in their order.
    void addLayers();
};
