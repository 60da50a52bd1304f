#pragma once
// "FIELD_TO_CITY_R" (op 521): the player enters a city: int city id, int x,
// int y (the start position in server units). It may come while a field, a
// dungeon room or a city is the active scene.
//
// At once: "SHOW_UI" of the city screen; "HIDE_UI" of the field, the
// field-pass board, the gate map and the world map (and of the second
// intro cut-scene, which then leaves the facade); the city players' proxy
// takes the start point (x and y times 0.74, cut toward zero) and forgets
// its players; the city's area becomes the current area; every board but
// the play-time notice, the free-for-all boards, the sweep and the offline
// experience closes. Then, once the city picture has loaded (at once when
// it is loaded, else behind the load bar with client text 7084) and the
// city screen has its skin, the field is cleared and the room left
// (leaveForCity; scenebuild::clearRoom: its state, its escape banner,
// "HIDE_UI" of the room scene), what they held goes (SceneBackgroundWait),
// and the city scene is built (buildCity): music, setBG, the city record, the line-up, the
// NPCs, the tutorial request of the first scene, the task auto-check
// decision (then no current field) and the HUD notifications of the city;
// after a dungeon room of room type 17 (an assassination room) the
// assassination board shows again.
//
// A city id that the city table does not hold changes nothing: one
// diagnostic line and the masked alert TEXT_UNKNOWN_CITY.
#include <cstdint>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/CityVO.h"

class R_FieldToCityCmd : public ReplyCommand {
public:
    static constexpr const char* TEXT_UNKNOWN_CITY = "进入城镇失败!";
    static constexpr uint32_t LOAD_BAR_TEXT = 84;

    // The scenes left behind go: the field cleared, the room left.
    static void leaveForCity();
    // The city scene on its loaded picture.
    static void buildCity(const CityVOPtr& city);
    // Whether the city's task auto-check runs after this field (the last
    // current field and whether it was the newest gate).
    static bool taskAutoCheck();

protected:
    void read(RecvPacket& packet) override;
};
