#pragma once
// The dungeon room scene. Only the state that the layer manager's map key
// and the session's replies read is here; the room scene feature builds the
// scene itself.
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"

class FbSceneMediator : public BaseUIMediator, public RoomMapState, public SceneRoleList {
public:
    static constexpr const char* NAME = "FbSceneMediator";

    explicit FbSceneMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseUIMediator(name, std::move(view)) {}

    // True while a dungeon room is built.
    bool inScene() const override { return SceneRoleList::inScene(); }
    // True while a fight plays in the room.
    bool inFight() const override { return inFight_; }
    // The visibility of the mini-map.
    bool navigationMapDisplayObjectVisible() const override { return mapVisible_; }
    void setNavigationMapDisplayObjectVisible(bool v) override { mapVisible_ = v; }

    void setInFight(bool v) { inFight_ = v; }
    // Leaves the room (the city and field builds clear it).
    void clear() { setInScene(false); }

private:
    bool inFight_ = false;
    bool mapVisible_ = true;
};
