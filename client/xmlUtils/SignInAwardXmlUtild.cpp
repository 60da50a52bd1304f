/*
 * Lists the sign-in awards, one per table row, with RewardItems making the items.
 */
#include "xmlUtils/SignInAwardXmlUtild.h"

#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/KeyedTable.h"
#include "xmlUtils/RewardItems.h"

namespace {
constexpr std::string_view kTable = "config/signinawardcfg.txt";

struct SignInAwardState {
    KeyedTable awards{kTable};
};
}  // namespace

std::vector<SignInAwardXmlUtild::Award> SignInAwardXmlUtild::getAllSignInAward() {
    std::vector<Award> awards;
    for (TxtRow row : ConfigCache::state<SignInAwardState>().awards.table()) {
        // Entries split on ":" and parts on ",", so "1001,2:1002,1" gives two items.
        awards.push_back({row.integer("count"), RewardItems::parse(row.view("awads"), {":", ","}, kTable)});
    }
    return awards;
}
