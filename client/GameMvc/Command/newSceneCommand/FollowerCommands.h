#pragma once
// The follower heroes and the own actor's updates over the active scene
// (the city when it is active, else the field; the dungeon room where
// said):
//   "HERO_ROLE_INIT"            CreateHeroCmd: the followers of the fighting
//                               generals other than the player, on the own
//                               actor and following it
//   "ADD_HERO_ROLE"             AddHeroCmd: one more follower (a field, else
//                               a room of a type with followers)
//   "REMOVE_HERO_ROLE"          RemoveHeroCmd: one follower less (a field,
//                               else a room)
//   "UPDATA_ROLE_SKIN_EVENT"    UpdataRoleSkinCmd: a general's figure takes
//                               its record and skin again (in a room: the
//                               own party's "LF_" figures)
//   "UPDATA_SCENE_SELF_VIP"     UpdataSelfVipStateCmd: the own VIP icon
//   "UPDATA_SENCE_SELF_ARMYGROUP" UpdataSelfArmyGroupCmd: the own corps name
//                               (empty without a corps) on the own general and
//                               its figure
//   "ALLOW_KEY_MOVE_ROLE"       AllowKeyMoveRoleCmd: arrow-key walking in the
//                               city and the field
//   "CHAT_BORDER_CLICK_EVENT"   ChatBorderClickCommand: the own actor walks to
//                               a point (the tutorial's arrow; also in a room
//                               while its allowMove holds)
// A general without a figure, or a scene without the own actor, is skipped.
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameMvc/Command/BodyCommand.h"
#include "VO/GeneralVOPtr.h"
#include "rt/display/Geometry.h"

class CreateHeroCmd : public NoteCommand<EventConst::HERO_ROLE_INIT> {
protected:
    void run() override;
};

class AddHeroCmd : public NoteCommand<EventConst::ADD_HERO_ROLE> {
protected:
    void run(const GeneralVOPtr& general) override;
};

class RemoveHeroCmd : public NoteCommand<EventConst::REMOVE_HERO_ROLE> {
protected:
    void run(const int32_t& generalId) override;
};

class UpdataRoleSkinCmd : public NoteCommand<EventConst::UPDATA_ROLE_SKIN_EVENT> {
protected:
    void run(const GeneralVOPtr& general) override;
};

class UpdataSelfVipStateCmd : public NoteCommand<EventConst::UPDATA_SCENE_SELF_VIP> {
protected:
    void run() override;
};

class UpdataSelfArmyGroupCmd : public NoteCommand<EventConst::UPDATA_SENCE_SELF_ARMYGROUP> {
protected:
    void run() override;
};

class AllowKeyMoveRoleCmd : public NoteCommand<EventConst::ALLOW_KEY_MOVE_ROLE> {
protected:
    void run(const bool& allow) override;
};

class ChatBorderClickCommand : public NoteCommand<EventConst::CHAT_BORDER_CLICK_EVENT> {
protected:
    void run(const rt::Point& point) override;
};
