/*
 * Checks the built-in equipment effect table in two ways. One test walks the rows in pairs and
 * verifies rules that hold across the whole table, so a mistyped row shows up without a second
 * copy of the data. The other compares single lookups by level and skin with literal rows, and
 * with nothing where no row exists.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "tool/EquipEffectTool.h"

// The shape of the built-in table: 39 skins, each with a level 1 row followed
// by a level 2 row of the same art variant; each variant has its own
// horizontal anchor per level, and the larger level 2 art always sits higher.
TEST(EquipEffectTool, TableInvariants) {
    const auto rows = EquipEffectTool::EQUIP_EFFECTS();
    // Must be fatal: the loop reads rows i and i + 1, which stays in range only for an even count.
    // 78 rows make 39 pairs.
    ASSERT_EQ(rows.size(), 78u);
    std::set<int> skins;
    std::set<std::pair<int, int>> keys;
    std::map<std::pair<int, int>, int> anchorX;  // (variant, level) -> x
    for (size_t i = 0; i < rows.size(); i += 2) {
        const EquipEffectRow& one = rows[i];
        const EquipEffectRow& two = rows[i + 1];
        SCOPED_TRACE("skin " + std::to_string(one.roleSkin));
        EXPECT_EQ(one.id, 1);
        EXPECT_EQ(two.id, 2);
        EXPECT_EQ(two.roleSkin, one.roleSkin);
        EXPECT_EQ(two.effect, one.effect);
        EXPECT_GE(one.effect, 1);
        EXPECT_LE(one.effect, 3);
        // The same skin must have a greater y at level 2, for example 137 and 176 for skin 1.
        EXPECT_LT(one.y, two.y);
        EXPECT_TRUE(skins.insert(one.roleSkin).second) << "skin listed twice";
        for (const EquipEffectRow* r : {&one, &two}) {
            EXPECT_TRUE(keys.insert({r->id, r->roleSkin}).second);
            EXPECT_GT(r->x, 0);
            EXPECT_GT(r->y, 0);
            // insert keeps an existing entry, so the first row of a variant and level sets the
            // anchor and later rows are compared with it. Variant 1 has x 52 at level 1 and 66 at
            // level 2.
            auto [it, fresh] = anchorX.insert({{r->effect, r->id}, r->x});
            if (!fresh) {
                EXPECT_EQ(it->second, r->x) << "variant " << r->effect << " level " << r->id;
            }
        }
    }
    EXPECT_EQ(skins.size(), 39u);
    // The order is not ascending by number: skin 1000201 has a row as well, yet 505 comes last.
    EXPECT_EQ(rows.front().roleSkin, 1);
    EXPECT_EQ(rows.back().roleSkin, 505);
}

TEST(EquipEffectTool, Lookups) {
    struct Case {
        int level, skin;
        // Empty when the lookup must find nothing; otherwise the values are level, skin, variant,
        // x and y.
        std::optional<EquipEffectRow> row;
    };
    const Case cases[] = {
        {1, 1, EquipEffectRow{1, 1, 1, 52, 137}},
        {2, 1, EquipEffectRow{2, 1, 1, 66, 176}},
        {1, 1000201, EquipEffectRow{1, 1000201, 1, 52, 137}},
        {1, 5, EquipEffectRow{1, 5, 2, 41, 97}},
        {2, 205, EquipEffectRow{2, 205, 2, 48, 126}},
        {1, 8, EquipEffectRow{1, 8, 3, 42, 122}},
        {2, 308, EquipEffectRow{2, 308, 3, 53, 156}},
        {2, 2, EquipEffectRow{2, 2, 1, 66, 187}},
        {1, 504, EquipEffectRow{1, 504, 1, 52, 138}},
        {2, 505, EquipEffectRow{2, 505, 1, 66, 181}},
        {3, 1, std::nullopt},
        {0, 1, std::nullopt},
        {-1, 1, std::nullopt},
        {1, 3, std::nullopt},
        {2, 103, std::nullopt},
        {1, 203, std::nullopt},
        {1, 302, std::nullopt},
        {1, 303, std::nullopt},
        {1, 0, std::nullopt},
    };
    // Levels 0, -1 and 3 are tried with skin 1, which does exist, so the level alone has to cause
    // the miss.
    for (const Case& c : cases) {
        EXPECT_EQ(EquipEffectTool::getEquipEffectObj(c.level, c.skin), c.row)
            << "level " << c.level << " skin " << c.skin;
    }
}
