// Whether a resource battle site holds a reward for the own corps to claim.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"

namespace {

// Each flag makes one award, true meaning already claimed; an empty vector makes a site without
// awards.
CopyInfoVOPtr site(int32_t id, bool own, std::vector<bool> claimed) {
    auto vo = std::make_shared<CopyInfoVO>();
    vo->id = id;
    vo->hostIsOwn = own;
    for (bool gained : claimed) {
        auto award = std::make_shared<CopyAwardVO>();
        award->hasGain = gained;
        vo->awards.push_back(award);
    }
    return vo;
}

}  // namespace

TEST(ResourceAward, CheckCopyHasAwardCases) {
    ResourceBattleProxy proxy;
    // The site list is absent until it is assigned, and an absent list counts as no reward.
    EXPECT_FALSE(proxy.checkCopyHasAward(1101)) << "no site list yet";
    // One unclaimed award is enough, so {true, false} on 1101 gives true. Site 1103 also has an
    // unclaimed award but gives false, because the own corps does not hold it.
    proxy.copyInfoList = std::vector<CopyInfoVOPtr>{
        site(1101, true, {true, false}),
        site(1102, true, {true, true}),
        site(1103, false, {false}),
        site(1104, true, {}),
    };
    struct Case {
        int32_t id;
        bool want;
        const char* what;
    };
    const Case cases[] = {
        {1101, true, "own site with an unclaimed reward"},
        {1102, false, "own site, every reward claimed"},
        {1103, false, "held by another corps"},
        {1104, false, "a site without rewards"},
        {9999, false, "an id the list does not hold"},
    };
    for (const Case& c : cases) EXPECT_EQ(proxy.checkCopyHasAward(c.id), c.want) << c.what;
}
