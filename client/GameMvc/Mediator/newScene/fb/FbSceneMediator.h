#pragma once
// The dungeon room scene as registered ("FbSceneMediator"); every operation
// is FbBaseSceneMediator's.
#include "GameMvc/Mediator/newScene/fb/FbBaseSceneMediator.h"

class FbSceneMediator : public FbBaseSceneMediator {
public:
    static constexpr const char* NAME = "FbSceneMediator";

    explicit FbSceneMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : FbBaseSceneMediator(name, std::move(view)) {}

    // The mount shadow over the room's figures (SceneRoles::blackenAround);
    // when the own figure is among them, "MOUNT_BLACK_ADD_BUFF_S" tells the
    // server with the moving player's room key (index2).
    void setRoleBlack(const Role& moving);
};
