#pragma once
// The welfare state over the client as far as the HUD: the registry's
// classes, a connection whose requests are read back, the HUD shown, the
// city entered, the welfare skins registered, and frame builders of the
// welfare pushes.
#include <set>
#include <string>
#include <vector>

#include "GameLogic/Event/WelfareBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "PacketBytes.h"
#include "WireFixture.h"

namespace welfaretest {

// Open indexes: 53 the button and the recharge tab, 52 the activity tab, 51
// the login-day tab.
inline const std::set<int> kAllOpen{51, 52, 53};

// One tier of the activity list packet (op 500).
struct Tier {
    Tier(int32_t id, uint8_t type, int32_t state, std::vector<int32_t> items = {}, int32_t tickets = 0,
         int32_t money = 0, std::string text = "", int32_t discount = -1)
        : id(id),
          type(type),
          state(state),
          items(std::move(items)),
          tickets(tickets),
          money(money),
          text(std::move(text)),
          discount(discount) {}
    int32_t id;
    uint8_t type;
    int32_t state;               // the server's value
    std::vector<int32_t> items;  // item ids, two of each
    int32_t tickets, money;
    std::string text;  // a text entry when not empty
    int32_t discount;  // written for type 13
};

struct Activity {
    Activity(int32_t id, std::string name, bool recharge, int8_t limit, std::vector<Tier> tiers,
             std::string desc = "说明")
        : id(id),
          name(std::move(name)),
          recharge(recharge),
          limit(limit),
          tiers(std::move(tiers)),
          desc(std::move(desc)) {}
    int32_t id;
    std::string name;
    bool recharge;
    int8_t limit;
    std::vector<Tier> tiers;
    std::string desc;
};

inline PacketBytes activityList(int32_t todayHasPay, const std::vector<Activity>& activities) {
    PacketBytes p;
    p.i32(todayHasPay).i16(int16_t(activities.size()));
    for (const auto& a : activities) {
        p.i32(a.id).text(a.name).text("12月29日--1月5日").text(a.desc).boolean(a.recharge).i8(a.limit);
        p.i16(int16_t(a.tiers.size()));
        for (const auto& t : a.tiers) {
            p.i32(t.id).i8(int8_t(t.type)).text("条件").i8(int8_t(t.items.size()));
            for (int32_t item : t.items) p.i32(item).i32(2).i8(0);
            p.boolean(!t.text.empty());
            if (!t.text.empty()) p.text(t.text);
            p.i32(t.tickets).i32(t.money).i32(t.state);
            if (t.type == 13) p.i32(t.discount);
        }
    }
    return p;
}

class WelfareTest : public hud::WireTest {
protected:
    void SetUp() override;
    // The HUD in the city with these open indexes.
    void enter(const std::set<int>& open = kAllOpen);
    std::shared_ptr<GiftProxy> gifts() const { return rt::find<GiftProxy>(); }
    // The badges raised since the last call.
    std::vector<WelfareTabEffect> badges();

    std::shared_ptr<hud::NoteLog> notes;
};

}  // namespace welfaretest
