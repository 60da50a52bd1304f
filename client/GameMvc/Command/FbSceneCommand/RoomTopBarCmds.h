#pragma once
// The room top bar's two commands.
//
// RightUpStartBtnStateCmd ("START_BTN_STATE_UPDATA_EVENT"): works the start
// / ready control's state out of the team roster while the room scene shows:
// 3 (hidden) once the battle has started or the team is being matched, or
// when the own player has no roster entry; 0 for the leader, 2 for a ready
// member, 1 for the others.
//
// MyTeamerShowStateCmd ("FB_TEAMER_SHOW_STATE_EVENT", bool): the room
// scene shows or hides its team-mates (the top bar's toggle).
#include <cstdint>

#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameMvc/Command/BodyCommand.h"

class TeamMemberProxy;

class RightUpStartBtnStateCmd : public NoteCommand<EventConst::START_BTN_STATE_UPDATA_EVENT> {
public:
    static constexpr int32_t HIDDEN = 3;
    // The state for that roster and own player key.
    static int32_t derive(const TeamMemberProxy* roster, const std::string& ownKey);

protected:
    void run() override;
};

class MyTeamerShowStateCmd : public NoteCommand<EventConst::FB_TEAMER_SHOW_STATE_EVENT> {
protected:
    void run(const bool& show) override;
};
