/*
 * Builds the root's screen layers and publishes them, with the load-bar parts, as named
 * properties. The constructor only registers getters; the layers exist after addLayers() has run.
 */
#include "view/GameRoot.h"

namespace {

std::shared_ptr<rt::Sprite> layer(const char* name) {
    auto s = rt::make<rt::Sprite>();
    s->setName(name);
    return s;
}

}  // namespace

GameRoot::GameRoot() {
    // The getters read the fields at each lookup, so they can be registered while the fields are
    // still null; a lookup before the field is set yields null.
    expose("sceneContainer", [this] { return sceneContainer.get(); });
    expose("movieContainer", [this] { return movieContainer.get(); });
    expose("boardContainer", [this] { return boardContainer.get(); });
    expose("interActiveContainer", [this] { return interActiveContainer.get(); });
    expose("effectContainer", [this] { return effectContainer.get(); });
    expose("guideContainer", [this] { return guideContainer.get(); });
    expose("talkContainer", [this] { return talkContainer.get(); });
    expose("loadBar", [this] { return loadBar.get(); });
    expose("loadBarMask", [this] { return loadBarMask.get(); });
    expose("loadBarMain", [this] { return loadBarMain.get(); });
}

// Call it once: a second call would replace the fields but leave the first seven layers as
// children.
void GameRoot::addLayers() {
    sceneContainer = layer("sceneContainer");
    movieContainer = layer("movieContainer");
    boardContainer = layer("boardContainer");
    interActiveContainer = layer("interActiveContainer");
    effectContainer = layer("effectContainer");
    guideContainer = layer("guideContainer");
    talkContainer = layer("talkContainer");
    for (const auto& l : {sceneContainer, movieContainer, boardContainer, interActiveContainer, effectContainer,
                          guideContainer, talkContainer})
        addChild(l);
}
