#pragma once
// "CREATE_FB_SCENE_EVENT", the follow-up of the room entry's "SHOW_UI":
// builds the room scene for the room record of its body.
//
// The builder names no room type: what differs by type is a column of the
// type's row (RoomRule, RoomRules.tsv) or a hook of its RoomMode.
//
// Before the picture: the frame-rate watch stops; the scene's isCreating is
// set; the room picture "fieldbg" + imgId is asked for; the boards close
// ("REMOVE_ALLBOARD" keeping the row's keeps, else the underground
// auto-fight board and the enlarged map); a new mode of the entered type
// hears of the entry (RoomMode::entering). A loaded picture builds at once;
// otherwise the load bar shows client text 7080 with the load's progress and
// the build follows the load.
//
// leave, first: the gate map hides, the city's arrivals stop and the field
// and the city are cleared, and what they held goes before the room is
// made (SceneBackgroundWait). build, in order: the room's music; isCorps, isTeam;
// setBG on the picture; setRoomVo; "fbResLoaded"; the doors, the own role,
// the followers (the row's followers), the NPCs of passed gates, the players
// and monsters, the flag and resources, the treasures and portal effects;
// "FREE_REBIRTH_COUNT_SHOW" (the row's rebirth); the line-up halos, the
// fight flag, ready false, sortRole on; the own room marked on the mini-map
// (the types with one); the load bar hides; the field and city screens
// hide; the start button and NPC task refreshes and the HUD elements shown
// in the city only; isCreating clears; the HUD's player panel hides; last
// the room's mode hears that the room is built (RoomMode::built: the
// mode's own boards, items and starts).
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameMvc/Command/BodyCommand.h"
#include "VO/newSence/RoomVO.h"

class FbBaseSceneMediator;

class CreateRoomSceneCmd : public NoteCommand<EventConst::CREATE_FB_SCENE_EVENT> {
public:
    static constexpr uint32_t LOAD_BAR_TEXT = 80;

    // The scenes left behind go (only while there is a room scene to build).
    static void leave();
    static void build(const RoomVOPtr& room);
    // The room types whose rooms have follower heroes.
    static bool hasFollowers(int32_t roomType);

protected:
    void run(const RoomVOPtr& room) override;
};
