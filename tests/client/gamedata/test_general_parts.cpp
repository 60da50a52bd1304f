#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "VO/GeneralVOPtr.h"
#include "VO/PlayerVO.h"

namespace {

// One part of the record: a write through its accessor on the player's own
// record, and whether the general reads it back.
struct PartCase {
    const char* part;
    std::function<void(PlayerVO&)> write;
    std::function<bool(const GeneralVO&)> reads;
};

const PartCase kParts[] = {
    {"core", [](PlayerVO& p) { coreOf(p).name = "铁壁"; }, [](const GeneralVO& g) { return g.name == "铁壁"; }},
    {"look", [](PlayerVO& p) { lookOf(p).hImg = 42; }, [](const GeneralVO& g) { return g.hImg == 42; }},
    {"place", [](PlayerVO& p) { placeOf(p).seatID = 3; }, [](const GeneralVO& g) { return g.seatID == 3; }},
    {"fight", [](PlayerVO& p) { fightOf(p).maxHP = 600; }, [](const GeneralVO& g) { return g.maxHP == 600; }},
    {"gear", [](PlayerVO& p) { gearOf(p).mountId = 7; }, [](const GeneralVO& g) { return g.mountId == 7; }},
    {"recruit", [](PlayerVO& p) { recruitOf(p).hasRecruit = false; }, [](const GeneralVO& g) { return !g.hasRecruit; }},
    {"npc", [](PlayerVO& p) { npcOf(p).gateId = 5; }, [](const GeneralVO& g) { return g.gateId == 5; }},
    {"social", [](PlayerVO& p) { socialOf(p).isOnline = true; }, [](const GeneralVO& g) { return g.isOnline; }},
    {"tip", [](PlayerVO& p) { tipOf(p).tipDesc = "tip"; }, [](const GeneralVO& g) { return g.tipDesc == "tip"; }},
};

}  // namespace

// The parts the readers reach through the accessors are the record's own:
// a write through the player's part reads back from the general the player
// is handed out as.
TEST(GeneralParts, AccessorsReachTheRecordItself) {
    for (const auto& c : kParts) {
        auto player = std::make_shared<PlayerVO>();
        c.write(*player);
        const GeneralVOPtr general = asGeneral(player);
        ASSERT_EQ(general.get(), player.get()) << c.part;
        EXPECT_TRUE(c.reads(*general)) << c.part;
    }
}

// A general and the player's record reach the same part object, whichever
// accessor (general or player, const or not) reads it.
TEST(GeneralParts, GeneralAndPlayerAccessorsAgree) {
    auto player = std::make_shared<PlayerVO>();
    const GeneralVO& general = *asGeneral(player);
    EXPECT_EQ(&coreOf(general), &coreOf(*player));
    EXPECT_EQ(&lookOf(general), &lookOf(*player));
    EXPECT_EQ(&placeOf(general), &placeOf(*player));
    EXPECT_EQ(&fightOf(general), &fightOf(*player));
    EXPECT_EQ(&gearOf(general), &gearOf(*player));
    EXPECT_EQ(&recruitOf(general), &recruitOf(*player));
    EXPECT_EQ(&npcOf(general), &npcOf(*player));
    EXPECT_EQ(&socialOf(general), &socialOf(*player));
    EXPECT_EQ(&tipOf(general), &tipOf(*player));
    valuesOf(*player).gold = 250;
    EXPECT_EQ(player->gold, 250);
}

// The skin and the coloured name read the level and the name from the core
// and the quality and the skins from the look, for a player as for a
// general.
TEST(GeneralParts, SkinAndNameReadAcrossParts) {
    auto player = std::make_shared<PlayerVO>();
    lookOf(*player).setSkinId(3);
    lookOf(*player).levelSkin = {{10, 4}, {20, 5}};
    lookOf(*player).setQuality(2);
    coreOf(*player).name = "<b>";
    coreOf(*player).lv = 12;
    EXPECT_EQ(skinIdOf(*player), 4);
    EXPECT_EQ(skinIdOf(*asGeneral(player)), 4);
    EXPECT_EQ(lookOf(*player).skinIdAt(25), 5);
    EXPECT_EQ(lookOf(*player).skinIdAt(1), 3);
    EXPECT_EQ(colorNameOf(*player), colorNameOf(*asGeneral(player)));
    EXPECT_NE(colorNameOf(*player).find("&lt;b&gt;"), std::string::npos);
    coreOf(*player).isPlayer = true;
    EXPECT_NE(colorNameOf(*player).find("LV:12   [ &lt;b&gt; ]"), std::string::npos);
}
