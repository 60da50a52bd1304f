#pragma once
// The two-side flag battle (room type 2) in the room scene: once the game
// started, the resource info panel shows (ResouceInfoMediator) with the
// flag count of each side, its resource lines written at once (the goal
// arrives with the start) and by each countdown redraw, and the figures of the
// own role and of the roster's players show their side's line (the own side's
// for team-mates, the other's for enemies). The call-for-help button shows
// outside fights.
#include "GameMvc/Mediator/newScene/fb/RoomMode.h"

class ResourceFightRoomMode : public RoomMode {
public:
    void ownRoleMade(FbSceneMediator& scene, Role& own) override;
    void rosterRoleMade(FbSceneMediator& scene, Role& role, bool enemy) override;
    bool callsForHelp() const override { return true; }
    void countdownRedraw(FbSceneMediator& scene) override;
    bool flagCountRedraw(FbSceneMediator& scene) override;
};
