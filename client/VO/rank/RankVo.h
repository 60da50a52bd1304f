#pragma once
// The rows of the seven ranking lists (op 504). Every row knows its place
// in its list (`rank`, counted from 1 in server order) and whether it is
// the player's own (`isSelf`: the place equals the own rank the server sent
// with the list). `player` and `army` are the two names a row can carry:
// the player and the player's corps in every list but the corps list,
// where `army` names the ranked corps itself and `player` stays empty; the
// gate list has no corps. Each list's row reads its fields in wire order.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class RecvPacket;

class RankVo {
public:
    virtual ~RankVo() = default;
    int32_t rank = 0;
    bool isSelf = false;
    std::string player;
    std::string army;
};
using RankVoPtr = std::shared_ptr<RankVo>;

// List 0, combat power: int power, text player, text army.
class RankVo0 : public RankVo {
public:
    int32_t power = 0;
    static std::shared_ptr<RankVo0> read(RecvPacket& packet);
};

// List 1, level: text level (shown as sent), text player, text army.
class RankVo1 : public RankVo {
public:
    std::string level;
    static std::shared_ptr<RankVo1> read(RecvPacket& packet);
};

// List 2, mount: int level (the mount's id), text player, text army. The
// mount's name is looked up in "config/mountcfg.txt" once, at first use.
class RankVo2 : public RankVo {
public:
    int32_t level = 0;
    const std::string& name() const;
    static std::shared_ptr<RankVo2> read(RecvPacket& packet);

private:
    mutable std::optional<std::string> name_;
};

// List 3, gate: text gate (shown as sent), text player.
class RankVo3 : public RankVo {
public:
    std::string gate;
    static std::shared_ptr<RankVo3> read(RecvPacket& packet);
};

// List 4, corps: text army (the corps), short level, int tec, int
// lastArmyFightRank (its place in the last corps battle).
class RankVo4 : public RankVo {
public:
    int16_t level = 0;
    int32_t tec = 0;
    int32_t lastArmyFightRank = 0;
    static std::shared_ptr<RankVo4> read(RecvPacket& packet);
};

// List 5, battle points: int point, text player, text army.
class RankVo5 : public RankVo {
public:
    int32_t point = 0;
    static std::shared_ptr<RankVo5> read(RecvPacket& packet);
};

// List 6, zippo: int level (the zippo's id), text player, text army. The
// zippo's name is looked up in "config/zippo.txt" once, at first use.
class RankVo6 : public RankVo {
public:
    int32_t level = 0;
    const std::string& name() const;
    static std::shared_ptr<RankVo6> read(RecvPacket& packet);

private:
    mutable std::optional<std::string> name_;
};

namespace rankvo {
// The number of lists and the reader of a row of list `list` (0 to 6).
inline constexpr int LISTS = 7;
RankVoPtr readRow(int list, RecvPacket& packet);
}  // namespace rankvo
