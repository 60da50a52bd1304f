/*
 * Builds generals from templates and fills the proxy's two lists with the player and two such
 * generals.
 */
#include "GeneralsFixture.h"

#include "SampleCommander.h"
#include "VO/PlayerVO.h"

namespace generalstest {

GeneralVOPtr GeneralsFixture::general(int32_t id, uint32_t templ, const std::string& name, uint32_t lv) {
    auto g = GeneralXmlUtild::createGeneralById(templ);
    EXPECT_TRUE(g) << templ;
    // EXPECT_TRUE doesn't stop the helper, so an empty record keeps the writes below from
    // dereferencing null.
    if (!g) g = std::make_shared<GeneralVO>();
    g->id = id;
    g->name = name;
    g->lv = lv;
    g->currentHP = 300, g->maxHP = 600, g->currentExp = 20, g->maxExp = 80;
    return g;
}

void GeneralsFixture::fightingThree() {
    // On failure this leaves only this function, with a and b still null.
    ASSERT_TRUE(testsupport::takeSampleCommander(*generals->selfGeneral()));
    a = general(1002, 20001, "巴顿");
    b = general(1003, 20002, "朱可夫");
    generals->setGeneralArr(GeneralInfosProxy::GeneralList{generals->selfGeneral(), a, b});
    generals->setTeamGeneralArr(GeneralInfosProxy::GeneralList{generals->selfGeneral(), a, b});
}

}  // namespace generalstest
