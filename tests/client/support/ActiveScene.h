#pragma once
// A scene marked active without a picture, for screens that only ask
// whether a scene is the active one (the HUD, the fight screen).
template <class Scene>
class ActiveScene : public Scene {
public:
    ActiveScene() { this->setInScene(true); }
    using Scene::setInScene;
};
