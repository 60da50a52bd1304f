#pragma once
// "LEVEL_UP_EFFECT_R": the player's commander or one of the player's
// generals gained levels. The body is the general id (0: the commander),
// then, only when that general has a figure in the active scene (the city,
// else the field, else the dungeon room), the number of levels n and per
// level six gains: hp, macttack, md, sacttack, sd, zhiliao.
//
// Without such a figure nothing more is read and nothing happens. With one,
// the level-up line (client text 3210: "{p}" the name, "%" the figure's
// level plus n) and, per level, a line for each positive gain in the order
// macttack, md, sacttack, sd, zhiliao, hp (client texts 3211 to 3216, "{p}"
// the value) go into the chat store as system lines (the open chat window
// shows them at its next refresh); then the figure plays the level-up
// animation once per level, the sound "generallevelup" plays, and a built
// equipment compose page reads its selection again. The packet changes no
// stored value. A short body changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/LevelUpGainVO.h"

class R_LevelUpEffectCmd : public ReplyCommand {
public:
    static constexpr uint32_t LEVEL_UP_TEXT_ID = 3210;

    // The chat lines of a level-up of `name`, now at `newLevel`, with these
    // gains.
    static std::vector<std::string> lines(const std::string& name, int64_t newLevel,
                                          const std::vector<LevelUpGainVO>& gains);

protected:
    void read(RecvPacket& packet) override;
};
