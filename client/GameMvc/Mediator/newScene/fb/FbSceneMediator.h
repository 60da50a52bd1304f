#pragma once
// The dungeon room scene. Only the state that the layer manager's map key,
// the session's replies, the HUD, the fight screen and the mount take-offs
// read is here (the room, its fight state and result clip, its figures and
// the own one); the room scene feature builds the scene itself.
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/LayerKeys.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"
#include "VO/newSence/RoomVO.h"

class FbSceneMediator : public BaseUIMediator, public RoomMapState, public SceneRoleList, public CurrentScene {
public:
    static constexpr const char* NAME = "FbSceneMediator";

    explicit FbSceneMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseUIMediator(name, std::move(view)) {}

    // True while a dungeon room is built.
    bool inScene() const override { return SceneRoleList::inScene(); }
    // True while a fight plays in the room.
    bool inFight() const override { return sceneInFight(); }
    // The visibility of the mini-map.
    bool navigationMapDisplayObjectVisible() const override { return mapVisible_; }
    void setNavigationMapDisplayObjectVisible(bool v) override { mapVisible_ = v; }

    void setInFight(bool v) { setSceneInFight(v); }

    // ---- CurrentScene
    Kind sceneKind() const override { return Kind::Room; }
    bool sceneActive() const override { return inScene(); }
    const std::string& sceneName() const override { return getMediatorName(); }
    const RoomVO* sceneRoom() const override { return roomVo.get(); }
    // Leaves the room (the city and field builds clear it).
    void clear() { setInScene(false); }

    // The mount shadow over the room's figures (SceneRoles::blackenAround);
    // when the own figure is among them, "MOUNT_BLACK_ADD_BUFF_S" tells the
    // server with the moving player's room key (index2).
    void setRoleBlack(const Role& moving);

    // The room shown, or null.
    RoomVOPtr roomVo;
    // The own commander's figure, or null.
    std::shared_ptr<Role> myRole;

private:
    bool mapVisible_ = true;
};
