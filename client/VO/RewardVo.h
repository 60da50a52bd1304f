#pragma once
// One line of a reward or a cost: a kind, an id and a count (500 army
// votes, 3 of an item, one general). Reward lists of many features hold
// these; the reward view draws them, taking the icon frame from the kind.
//
// The display name, the item (kind 7) and the general (kind 8) are looked
// up on first read and kept, so the reward view can set the item's stack
// before it shows it. A copy shares what was looked up before the copy.
#include <cstdint>
#include <string>

#include "VO/GeneralVOPtr.h"
#include "VO/ItemVo.h"

class RecvPacket;

class RewardVo {
public:
    // Kinds.
    static constexpr int32_t TYPE_ONE = 1;    // army votes
    static constexpr int32_t TYPE_TWO = 2;    // gift vouchers
    static constexpr int32_t TYPE_THREE = 3;  // gold
    static constexpr int32_t TYPE_FOUR = 4;   // exploit
    static constexpr int32_t TYPE_FIVE = 5;   // capacity points
    static constexpr int32_t TYPE_SIX = 6;    // talent points
    static constexpr int32_t TYPE_SEVEN = 7;  // an item (id: config id)
    static constexpr int32_t TYPE_EIGHT = 8;  // a general (id: template id)
    static constexpr int32_t TYPE_NINE = 9;   // honour
    static constexpr int32_t TYPE_TEN = 10;   // experience

    RewardVo() = default;
    RewardVo(int32_t type, int32_t id, int32_t count) : type(type), id(id), count(count) {}

    int32_t type = 0;
    int32_t id = 0;
    int32_t count = 0;

    // Reads one entry: int32 kind, int32 id, int32 count. A short body
    // throws PacketUnderflow and gives nothing.
    static RewardVo readReward(RecvPacket& body);

    // The display name: a client text for the currencies and points, the
    // coloured name of the item or general; "" for other kinds. Computed
    // while no non-empty name is stored, then kept.
    const std::string& name() const;
    void setName(std::string name) { name_ = std::move(name); }

    // Kind 7: the item of `id` (any item table), created once; else null.
    ItemVoPtr itemVo() const;
    void setItemVo(ItemVoPtr item) { item_ = std::move(item); }
    // Kind 8: the template general of `id`, created once; else null.
    GeneralVOPtr generalVo() const;
    void setGeneralVo(GeneralVOPtr general) { general_ = std::move(general); }

private:
    mutable std::string name_;
    mutable ItemVoPtr item_;
    mutable GeneralVOPtr general_;
};
