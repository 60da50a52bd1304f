#pragma once
// "GROWUPREWARD_CAN_DRAW_R" (op 472, pushed): int32 level-reward id. With a
// row of LevelRewardXmlUtild the reward becomes a secretary push (its text
// and one growth-reward link); no file fills that table and no overlay is
// registered, so the reply is read and dropped.
#include <optional>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/secretary/GirlPushMsgVo.h"

class R_GrowuprewardCanDrawCmd : public ReplyCommand {
public:
    // The push for a level-reward id, or none without its row.
    static std::optional<GirlPushMsgVo> pushFor(int32_t id);

protected:
    void read(RecvPacket& packet) override;
};
