#pragma once
// "UPDATE_SELE_R": one pushed change of a player value. The body is a show
// flag, a type byte and the type's value fields; the value goes into the
// player record or its owner's proxy, then the screens that show it are
// refreshed, and a gain of a currency-like value (with the show flag set)
// becomes a system line of the chat.
//
// The type table is a tagged union (Value): readValue turns the type code
// and its fields into one alternative. A code without a row reads nothing
// more and changes nothing (one diagnostic line); a short body changes
// nothing either.
//
// Gain lines (talent points, army votes, gold, tickets, honour): only for a
// positive difference with the show flag set; the label (entry of client
// text 3206 cut at ",") followed by the difference goes into the chat store
// as a system line (channel 4, system type 1), honour's also floats as a
// system message, and the system channel's lines go to the chat window
// when it shows that channel. An honour change also floats over the own
// figure while a scene shows it (client text 3227 and the change).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/GeneralVOPtr.h"

class R_UpdateSelfInfoCmd : public ReplyCommand {
public:
    static constexpr uint32_t GAIN_LABELS_TEXT_ID = 3206;
    static constexpr uint32_t HONOUR_FLOAT_TEXT = 3227;
    // Positions of the gain labels in that text.
    enum GainLabel : int { TALENT_POINTS = 1, ARMY_VOTES = 3, GOLD = 4, TICKETS = 5, HONOUR = 6 };

    struct Exploit {
        int32_t exploit;
    };  // type 1
    struct VipLevel {
        int32_t vipLevel;
    };  // type 2
    struct ArmyVotes {
        int32_t armyVotes;
    };  // type 5
    struct TalentPoints {
        int8_t talentNum;
    };  // type 6
    struct TalentPurchases {
        int8_t talentNumBuyTime;
    };  // type 7
    struct Blood {
        int32_t currentBlood, maxBlood;
    };                    // type 8
    struct Unchanged {};  // type 9
    struct Tickets {
        int32_t ticket;
    };  // type 10
    struct Gold {
        int32_t gold;
    };  // type 11
    struct Honour {
        int32_t honour;
    };                   // type 12
    struct PassFlag {};  // type 13
    struct FormationSize {
        int8_t curFormationNum;
    };  // type 14
    struct MessFightPoints {
        int32_t totalPoint;
    };  // type 15
    struct GoldPaid {
        int32_t goldHasPay;
    };  // type 16
    struct Stamina {
        int32_t physicalPower, physicalPowerBuyTime;
    };  // type 18
    struct Battlefield {
        int8_t battleCount;
        int32_t buyCost, buyAward;
    };  // type 19
    using Value = std::variant<Exploit, VipLevel, ArmyVotes, TalentPoints, TalentPurchases, Blood, Unchanged, Tickets,
                               Gold, Honour, PassFlag, FormationSize, MessFightPoints, GoldPaid, Stamina, Battlefield>;

    // The value fields of `type`; nothing, and nothing read, for a type
    // without a row. A short body throws PacketUnderflow.
    static std::optional<Value> readValue(int8_t type, RecvPacket& packet);

protected:
    void read(RecvPacket& packet) override;

private:
    void apply(const Exploit& v);
    void apply(const VipLevel& v);
    void apply(const ArmyVotes& v);
    void apply(const TalentPoints& v);
    void apply(const TalentPurchases& v);
    void apply(const Blood& v);
    void apply(const Unchanged&) {}
    void apply(const Tickets& v);
    void apply(const Gold& v);
    void apply(const Honour& v);
    void apply(const PassFlag&);
    void apply(const FormationSize& v);
    void apply(const MessFightPoints& v);
    void apply(const GoldPaid& v);
    void apply(const Stamina& v);
    void apply(const Battlefield& v);

    // The gain line for a label and a difference (new minus held).
    void gain(GainLabel label, int64_t difference);
    void floatHonour(int64_t difference);
    // The currencies changed: "MONEY_CHANGE" with the player, then the HUD.
    void moneyChanged();
    void showSelfInfo();

    bool showGain_ = false;
    PlayerVOPtr self_;
};
