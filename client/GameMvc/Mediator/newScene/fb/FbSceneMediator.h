#pragma once
// The dungeon room scene. Only the state that the layer manager's map key
// reads is here; the room scene feature builds the scene itself.
#include "GameMvc/Mediator/BaseUIMediator.h"

class FbSceneMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "FbSceneMediator";

    explicit FbSceneMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseUIMediator(name, std::move(view)) {}

    // True while a dungeon room is built.
    bool inScene() const { return inScene_; }
    // True while a fight plays in the room.
    bool inFight() const { return inFight_; }
    // The visibility of the mini-map.
    virtual bool navigationMapDisplayObjectVisible() const { return mapVisible_; }
    virtual void setNavigationMapDisplayObjectVisible(bool v) { mapVisible_ = v; }

    void setInScene(bool v) { inScene_ = v; }
    void setInFight(bool v) { inFight_ = v; }

private:
    bool inScene_ = false;
    bool inFight_ = false;
    bool mapVisible_ = true;
};
