#pragma once
// The corps boss replies (texts: a 16-bit byte count and UTF-8).
//
//   2080 bool call possible, int seconds of cool-down -> bossFight, baseCd
//        (run clock + seconds x 1000); then changeCd once the layer is built
//   2085 int kind: 1 int boss index, int HP, int max HP (the boss comes up);
//        2 int damage, int HP (a hit); 3 (the boss is gone); 4 bool present
//        (bossIsAppear only). Kinds 1-3 change nothing before the HP bar.
//   577  int boss total HP, int n, n x (text name, int damage) -> one
//        "CORPS_BOSS_HURTRANK_CHANGE" with the rows [place from 1, name,
//        damage, share]
//   578  int boss total HP, int own damage -> "CORPS_BOSS_SELF_HURT_CHANGE"
//   2072 text reward -> a masked alert with the yes button only
//   579  the boss result record (showWorldBossResult) -> the world-boss
//        result board
// Share: max(0.001, damage / total) x 100 with one decimal and "%" (a row
// with damage 0 shows "0.1%"); own damage 0 and a boss total of 0 or less
// show "0%".
#include <cstdint>
#include <string>

#include "GameMvc/Command/ReplyCommand.h"

namespace corpsboss {
// The share text of a damage in the boss total HP.
std::string shareText(int32_t damage, int32_t total);
}  // namespace corpsboss

class R_CorpsBossClearCdCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBossHpChangeCmd : public ReplyCommand {
public:
    static constexpr int32_t APPEARS = 1, HIT = 2, GONE = 3, PRESENT = 4;

protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBossSendTopFiveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBossSendSelfHurtCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBossAttackBossReawardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBossEndPanelCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
