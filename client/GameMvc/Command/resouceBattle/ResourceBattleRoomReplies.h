#pragma once
// The resource war's battle room replies and pushes (bodies little-endian;
// UTF = uint16 length and UTF-8 bytes; each read whole before anything
// changes):
//   "RESOURCEWAR_ENTER_R" (op 737): int own side, UTF attacking corps, UTF
//     defending corps, bool running; running: UTF station, int seconds to
//     the end, int seconds to the next award, int own count, int enemy
//     count, int kills; else int seconds to the start. The side goes to the
//     roster and the proxy; the in-room panel opens in state 2 (running)
//     or 1 (waiting).
//   "RESOURCEWAR_BATTLEINFO_UPDATE_R" (op 739): int seconds to the end, int
//     seconds to the next award, int own count, int enemy count; a built
//     panel redraws.
//   "RESOURCEWAR_ACHILLES_UPDATE_R" (op 741): int kills; built figures
//     redraw.
//   "RES_DROP_BOX_GET_R" (op 743): int drop box index; a shown room plays
//     that box's opening.
//   "SCENE_MAP_UPDATE_R" (op 744): int n, n x (int room id, int not used,
//     int own count, int opposing kind, int opposing count): the mini-map's
//     marks (the player is not counted in the current room; kind -2
//     monsters, any other enemies); ignored outside a room, without an own
//     side or before the mini-map is built.
#include "GameMvc/Command/ReplyCommand.h"

class R_ResourceBattleEnterCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ResourceBattleInfoUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ResourceBattleKillCountUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ResourceBattleDropboxGetCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_SceneMapUpdateCmd : public ReplyCommand {
public:
    static constexpr int32_t MONSTERS = -2;  // the opposing kind of monster groups

protected:
    void read(RecvPacket& packet) override;
};
