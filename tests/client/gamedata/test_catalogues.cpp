/*
 * Checks the lookups that turn the fixture tables into vocations, skills, talents, generals,
 * items, equipment, chips, mall goods and stores. A lookup that finds nothing answers with null,
 * an empty list or a placeholder record, and some kinds of miss also send a notice. The tests read
 * these notices from MissNotices::texts(), a static list that is cleared when the fixture member
 * is built, so a test sees its own misses in call order. Checks on that list therefore depend on
 * which lookups ran before them. Records are often changed after creation to reach states that no
 * table row describes.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "GameDataFixture.h"
#include "VO/ContainerType.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralRecruit.h"
#include "VO/GeneralTip.h"
#include "VO/LockTips.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/IntelligenceXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/SkillXmlUtild.h"
#include "xmlUtils/TalentXmlUtild.h"
#include "xmlUtils/VocationXmlUtild.h"

// The base constructor resets the facade before notices registers its command on it. The member is
// destroyed after TearDown, so its removeCommand call reaches a facade that has already been
// reset.
class Catalogues : public FixtureRoot {
protected:
    MissNotices notices;
};

TEST_F(Catalogues, Vocations) {
    auto infantry = VocationXmlUtild::createVocationById(1);
    ASSERT_TRUE(infantry);
    // The id columns become lists of texts, not numbers; a single id gives a list of one, as
    // vocation 2 shows.
    EXPECT_EQ(infantry->skinID, (std::vector<std::string>{"1001", "1002"}));
    EXPECT_EQ(infantry->generalID, (std::vector<std::string>{"10001", "10002"}));
    EXPECT_EQ(infantry->desc, "<b>近战</b>");
    EXPECT_EQ(infantry->desc2, "<i>二</i>");
    EXPECT_EQ(VocationXmlUtild::createVocationById(2)->skinID, std::vector<std::string>{"2001"});
    auto again = VocationXmlUtild::createVocationById(1);
    // Pointers are compared here: two calls for one id must give two objects with equal contents,
    // so that a caller changing its record does not alter another caller's.
    EXPECT_NE(again, infantry);
    EXPECT_EQ(again->name, infantry->name);
    EXPECT_EQ(VocationXmlUtild::getProfessionById(3), "狙击兵");
    EXPECT_TRUE(notices.texts().empty());

    // Both lookups miss on the same id and both report it, hence two equal notices. If the first
    // miss were remembered silently, the second would be absent.
    EXPECT_FALSE(VocationXmlUtild::createVocationById(8));
    EXPECT_FALSE(VocationXmlUtild::getProfessionById(8));
    EXPECT_EQ(notices.texts(),
              (std::vector<std::string>{"在配置文件没有找到id为8的职业", "在配置文件没有找到id为8的职业"}));
    EXPECT_EQ(VocationXmlUtild::dic().count(8), 0u) << "misses are not kept";
    EXPECT_EQ(VocationXmlUtild::dic().count(1), 1u);
    // The document pointer is asserted first because the next line dereferences it.
    ASSERT_NE(VocationXmlUtild::GeneralTipXml(), nullptr);
    EXPECT_STREQ(VocationXmlUtild::GeneralTipXml()->document_element().child_value("power"), "力量影响近战攻击");
}

TEST_F(Catalogues, SkillsTalentsAndBooks) {
    auto skill = SkillXmlUtild::createSkillById(301);
    EXPECT_EQ(skill->id, 301u);
    EXPECT_EQ(skill->nameImg, 2u);
    EXPECT_EQ(skill->hurtEffect, 13u);
    EXPECT_EQ(skill->desc, "[b]造成伤害[/b]") << "used as written";
    // A skill lookup does not answer null. Id 0 and the unknown 77 both give a placeholder with id
    // 0 and a fixed name, so callers have to test the id rather than the pointer.
    for (uint32_t id : {0u, 77u}) {
        auto none = SkillXmlUtild::createSkillById(id);
        ASSERT_TRUE(none);
        EXPECT_EQ(none->id, 0u);
        EXPECT_EQ(none->name, "无");
        EXPECT_EQ(none->desc, "无");
    }

    auto talent = TalentXmlUtild::createSimpleTalentById(5001);
    ASSERT_TRUE(talent);
    EXPECT_EQ(talent->desc, "<b>冲</b>");
    EXPECT_EQ(talent->img, "t1");
    EXPECT_EQ(talent->needGift, 0u) << "the simple form leaves needGift to the caller";
    EXPECT_FALSE(TalentXmlUtild::createSimpleTalentById(5999));
    // Lookup by vocation fills more than the simple form: talent 5002 comes with its needGift of 4
    // and a vocation record. A vocation without talents gives an empty list.
    auto area = TalentXmlUtild::createAreaByVocationID(1);
    ASSERT_EQ(area.size(), 2u);
    EXPECT_EQ(area[1]->id, 5002u);
    EXPECT_EQ(area[1]->needGift, 4u);
    ASSERT_TRUE(area[1]->vocation);
    EXPECT_EQ(area[1]->vocation->name, "步兵");
    EXPECT_TRUE(TalentXmlUtild::createAreaByVocationID(4).empty());

    auto book = IntelligenceXmlUtild::getIntelligenceById(6001);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->pType, 1);
    EXPECT_EQ(book->cost, 10);
    EXPECT_EQ(book->tip, "<b>加攻</b>");
    EXPECT_FALSE(IntelligenceXmlUtild::getIntelligenceById(6999));
    // The exact list also proves that the skill placeholders and the empty vocation 4 were silent;
    // of all the misses in this test, the talent lookup alone reported.
    EXPECT_EQ(notices.texts(), std::vector<std::string>{"在配置文件没有找到id为5999的天赋"}) << "books send no notice";
}

TEST_F(Catalogues, GeneralTemplate) {
    auto g = GeneralXmlUtild::createGeneralById(10001);
    ASSERT_TRUE(g);
    // A general is read in parts, through one accessor for each group of fields; identity, looks,
    // fight values, gear and recruiting are checked separately.
    EXPECT_EQ(coreOf(*g).id, 10001);
    EXPECT_EQ(coreOf(*g).xmlId, 10001);
    EXPECT_EQ(coreOf(*g).name, "李云");
    EXPECT_EQ(coreOf(*g).lv, 1u);
    EXPECT_EQ(lookOf(*g).aImg, 15u);
    EXPECT_EQ(lookOf(*g).rImgS, 14u);
    ASSERT_TRUE(fightOf(*g).vocation);
    EXPECT_EQ(fightOf(*g).vocation->id, 1u);
    EXPECT_EQ(lookOf(*g).quality(), 3u);
    EXPECT_EQ(placeOf(*g).textY, 120);
    EXPECT_EQ(fightOf(*g).maxHP, 500);
    // A new general starts at full health, so currentHP equals maxHP without a further call.
    EXPECT_EQ(fightOf(*g).currentHP, 500);
    EXPECT_EQ(fightOf(*g).sAttack, 21);
    EXPECT_EQ(fightOf(*g).mAttack, 25);
    EXPECT_EQ(tipOf(*g).tipDesc, "<b>猛将</b>");
    ASSERT_EQ(gearOf(*g).giftInfos.size(), 1u) << "gift2 0 is none";
    EXPECT_EQ(gearOf(*g).giftInfos[0]->id, 5001u);
    // needGift comes from the place of the talent, not from the talent row: the first gets 2 and
    // the second 4, as general 10002 shows below.
    EXPECT_EQ(gearOf(*g).giftInfos[0]->needGift, 2u);
    // The recruiting needs are split at two levels into pairs of texts: here "1" with "10", and
    // "2" with "3".
    EXPECT_EQ(recruitOf(*g).recruitNeeds, (std::vector<std::vector<std::string>>{{"1", "10"}, {"2", "3"}}));
    EXPECT_TRUE(gearOf(*g).equips.empty());

    auto two = GeneralXmlUtild::createGeneralById(10002);
    ASSERT_EQ(gearOf(*two).giftInfos.size(), 2u);
    EXPECT_EQ(gearOf(*two).giftInfos[1]->id, 5002u);
    EXPECT_EQ(gearOf(*two).giftInfos[1]->needGift, 4u);
    EXPECT_TRUE(gearOf(*GeneralXmlUtild::createGeneralById(10003)).giftInfos.empty()) << "a missing talent is left out";

    // The simplified form fills the looks and leaves the rest at its defaults, so an empty name
    // and a maxHP of 0 do not mean a broken row.
    auto looks = GeneralXmlUtild::createGeneralSimplifyById(10001);
    EXPECT_EQ(lookOf(*looks).rImgB, 13u);
    EXPECT_EQ(coreOf(*looks).name, "");
    EXPECT_EQ(fightOf(*looks).maxHP, 0);

    // Earlier lookups, such as general 10003 with its missing talent, can have left notices.
    // Clearing them keeps the exact comparison below to the two misses on 77.
    notices.texts().clear();
    EXPECT_FALSE(GeneralXmlUtild::createGeneralById(77));
    EXPECT_FALSE(GeneralXmlUtild::createGeneralSimplifyById(77));
    EXPECT_EQ(notices.texts(),
              (std::vector<std::string>{"在配置文件没有找到id为77的将领", "在配置文件没有找到id为77的将领"}));
    EXPECT_EQ(GeneralXmlUtild::dic().count(10001), 1u);
}

TEST_F(Catalogues, LevelSkinQualityAndColourName) {
    // The rows bracket the levels where the skin changes. Template 10001 moves from 100 to 101
    // between levels 29 and 45, and to 102 by level 60; past the last step the skin stays, so
    // level 99 still gives 102.
    struct Case {
        uint32_t templateId, lv;
        int32_t skin;
    };
    const Case cases[] = {{10001, 1, 100},  {10001, 29, 100}, {10001, 45, 101}, {10001, 60, 102},
                          {10001, 99, 102}, {10002, 45, 101}, {10002, 60, 101}, {10002, 1, 100},
                          {10003, 9, 7},    {10003, 10, 200}, {10004, 80, 42}};
    for (const Case& c : cases) {
        auto g = GeneralXmlUtild::createGeneralById(c.templateId);
        // skinIdOf works from the current level, so the level must be set before the call; a fresh
        // general would give the skin of level 1.
        coreOf(*g).lv = c.lv;
        EXPECT_EQ(skinIdOf(*g), c.skin) << c.templateId << " at level " << c.lv;
    }
    auto g = GeneralXmlUtild::createGeneralById(10003);
    EXPECT_EQ(lookOf(*g).quality(), 6u) << "a stored 0 reads as 6";
    EXPECT_EQ(colorNameOf(*g), "<font color='#ffe77a'>赵六</font>");
    // The player flag changes the form of the name: level first, then the name in square brackets.
    // The colour still follows the quality.
    coreOf(*g).isPlayer = true;
    coreOf(*g).lv = 12;
    EXPECT_EQ(colorNameOf(*g), "<font color='#ffe77a'>LV:12   [ 赵六 ]</font>");
    lookOf(*g).setQuality(2);
    // The colour text is '#ff00', not padded to six digits; item names of quality 2 use the same
    // spelling.
    EXPECT_EQ(colorNameOf(*g), "<font color='#ff00'>LV:12   [ 赵六 ]</font>");
    // Markup in the name must come out as visible text. Escaping covers the name alone, while the
    // surrounding font tag and level stay as they are.
    coreOf(*g).name = "<b>赵</b>&六";  // a player's name from the server
    EXPECT_EQ(colorNameOf(*g), "<font color='#ff00'>LV:12   [ &lt;b&gt;赵&lt;/b&gt;&amp;六 ]</font>");
}

TEST_F(Catalogues, FactoryKinds) {
    // Kinds 1, 2 and 3 search the item, equipment and chip tables, and -1 searches them all. Id
    // 3001 exists as item and as equipment: -1 finds the item, so equipment with a shared id must
    // be asked for with kind 2.
    struct Case {
        int32_t id, kind;
        const char* name;  // nullptr: no record
    };
    const Case cases[] = {
        {1001, 1, "药水"},     {1001, -1, "药水"},     {2001, 2, "狙击枪"},    {2001, -1, "狙击枪"},
        {4001, 3, "攻击芯片"}, {4001, -1, "攻击芯片"}, {3001, -1, "同号道具"}, {3001, 2, "同号装备"},
        {2001, 1, nullptr},    {1001, 2, nullptr},     {1001, 3, nullptr},     {0, -1, nullptr},
        {-5, 1, nullptr},      {9999, -1, nullptr},
    };
    for (const Case& c : cases) {
        auto item = ItemXmlUtil::createItemById(c.id, c.kind);
        // Rows without a name expect null and skip the rest, since there is no record to read a
        // name from.
        if (!c.name) {
            EXPECT_FALSE(item) << c.id << " kind " << c.kind;
            continue;
        }
        ASSERT_TRUE(item) << c.id << " kind " << c.kind;
        EXPECT_EQ(item->plainName(), c.name);
    }
    EXPECT_TRUE(notices.texts().empty());
    // The unknown kind 7 misses twice, but the list holds one notice: passing false as the third
    // argument keeps the second call quiet.
    EXPECT_FALSE(ItemXmlUtil::createItemById(1001, 7));
    EXPECT_FALSE(ItemXmlUtil::createItemById(1001, 7, false));
    EXPECT_EQ(notices.texts(), std::vector<std::string>{"在配置文件没有找到id为1001的道具"});
}

TEST_F(Catalogues, ItemsByTypeAndEquipmentRefill) {
    const auto potions = ItemXmlUtil::createItemByType(2);
    ASSERT_EQ(potions.size(), 2u);
    EXPECT_EQ(potions[0]->id, 1001);
    EXPECT_EQ(potions[0]->liquanPrice, 10) << "built as the factory builds it";
    EXPECT_EQ(potions[1]->id, 1002);
    EXPECT_TRUE(ItemXmlUtil::createItemByType(77).empty());

    // The record starts as 2002 and gets instance values that no table supplies. Replacing it with
    // template 2001 must overwrite the template fields in place and leave these two alone.
    auto worn = std::dynamic_pointer_cast<EquipVo>(ItemXmlUtil::createItemById(2002, 2));
    worn->number = 901;
    worn->level = 4;
    ASSERT_TRUE(ItemXmlUtil::replaceEquip(2001, *worn));
    EXPECT_EQ(worn->id, 2001);
    EXPECT_EQ(worn->plainName(), "狙击枪");
    EXPECT_EQ(worn->equipType, 1);
    EXPECT_EQ(worn->number, 901) << "instance fields stay";
    EXPECT_EQ(worn->level, 4);
    // withstand 1:5, evasion 2:6, berserk empty, fightBack 7 (no colon),
    // kanWithstand 3:7:9, kanEvasion 4:8, kanBerserk 5:9, kanFightBack 6:10.
    EXPECT_EQ(worn->arrs, (std::vector<int32_t>{5, 6, 0, 0, 7, 8, 9, 10}));
    // The named fields repeat the array: withstand is its first entry, kanWithstand the fifth and
    // kanFightBack the last. The number after the first colon counts, so 3:7:9 gives 7, and a text
    // without colon gives 0.
    EXPECT_EQ(worn->withstand, 5);
    EXPECT_EQ(worn->kanWithstand, 7);
    EXPECT_EQ(worn->kanFightBack, 10);
    // A failed replacement returns false and must leave the target as it was, which the id check
    // below confirms. It sends no notice either.
    EXPECT_FALSE(ItemXmlUtil::replaceEquip(9999, *worn));
    EXPECT_FALSE(ItemXmlUtil::replaceEquip(0, *worn));
    EXPECT_EQ(worn->id, 2001);
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(Catalogues, ItemFields) {
    auto item = ItemXmlUtil::createItemById(1001, 1);
    EXPECT_EQ(item->type, 2);
    EXPECT_EQ(item->liquanPrice, 10);
    EXPECT_EQ(item->jintiaoPrice, 5);
    EXPECT_EQ(item->rongyuPrice, 3);
    EXPECT_EQ(item->junpiaoPrice, 100);
    EXPECT_EQ(item->splitType, 7);
    EXPECT_EQ(item->splitNum, 2);
    EXPECT_EQ(item->maxStack, 99);
    EXPECT_EQ(item->desc, "<b>好药</b>");
    EXPECT_EQ(item->sCount, 0);
    EXPECT_EQ(item->useType, "1,2");
    EXPECT_EQ(item->quality, 2);
    // A new item carries -2, which name() does not take for a time limit; a value of 0 does add
    // the suffix, as the name test at the end shows.
    EXPECT_EQ(item->countdownTime, -2);
    EXPECT_EQ(item->colorName(), "<font color='#ff00'>药水</font>");
    EXPECT_EQ(ItemXmlUtil::createItemById(1002, 1)->sCount, 3);

    // The factory returns the base item type, so chip fields need a cast. It gives null if the
    // record is of another class, hence the assertion before the reads.
    auto chip = std::dynamic_pointer_cast<ChipItemVo>(ItemXmlUtil::createItemById(4001, 3));
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->type, 28);
    EXPECT_EQ(chip->nowPower, 10) << "a new chip starts at its default power";
    EXPECT_EQ(chip->maxPower, 50);
    EXPECT_EQ(chip->nextId, 4002);
    EXPECT_EQ(chip->desc1, "[b]一级[/b]");

    auto gun = std::dynamic_pointer_cast<EquipVo>(ItemXmlUtil::createItemById(2001, 2));
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->type, 1);
    EXPECT_EQ(gun->equipType, 1);
    EXPECT_EQ(gun->sAttack, 7) << "from the column sattack";
    EXPECT_EQ(gun->rongyuPrice, 8);
    EXPECT_TRUE(gun->strengthEnabled);
    EXPECT_FALSE(gun->resolveEnabled);
    EXPECT_EQ(gun->medalType, 0) << "medal fields only for types 6 and 7";
    EXPECT_EQ(gun->strength, 0);
    EXPECT_EQ(gun->starMaxCount, 5);
    EXPECT_TRUE(gun->superAttr.empty());
    // The sum is left unfolded to show its six addends; the total is 152.
    EXPECT_EQ(gun->FightingValue(), 100 + 20 + 10 + 3 + 2 + 17);

    auto corselet = std::dynamic_pointer_cast<EquipVo>(ItemXmlUtil::createItemById(2004, 2));
    EXPECT_EQ(corselet->createId, 10001);
    EXPECT_EQ(corselet->modelId, "m7");
    EXPECT_EQ(corselet->modelX, -5);
    EXPECT_DOUBLE_EQ(corselet->modelS, 0.5);
    // The column has several parts, and the first one decides whether the points count: 2004 gets
    // its 250, while 2005 falls back to 0.
    EXPECT_EQ(corselet->totalPoint, 250);
    EXPECT_EQ(corselet->tenacity, 4);
    auto other = std::dynamic_pointer_cast<EquipVo>(ItemXmlUtil::createItemById(2005, 2));
    EXPECT_EQ(other->totalPoint, 0) << "the first part of totalPoint is not 1";
    EXPECT_DOUBLE_EQ(other->modelS, 1.0);
}

TEST_F(Catalogues, ProfessionTestsAndTexts) {
    auto equip = [](int32_t id) { return std::dynamic_pointer_cast<EquipVo>(ItemXmlUtil::createItemById(id, 2)); };
    // The answer is a number, not a yes or no: 0 means the vocation does not fit, and a match can
    // be 1 or, as for equipment 2004, 5. Test it against 0 rather than for equality with 1.
    EXPECT_EQ(equip(2001)->containProfession(3), 1);
    EXPECT_EQ(equip(2001)->containProfession(2), 0);
    EXPECT_EQ(equip(2003)->containProfession(4), 1) << "all vocations";
    EXPECT_EQ(equip(2004)->containProfession(4), 5);
    // Equipment built without a template fits no vocation and has an empty vocation text.
    EXPECT_EQ(EquipVo().containProfession(1), 0);
    EXPECT_EQ(equip(2004)->getProfessionStr(), "全职业");
    EXPECT_EQ(equip(2003)->getProfessionStr(), "通用");
    EXPECT_EQ(equip(2001)->getProfessionStr(), "狙击兵");
    EXPECT_EQ(EquipVo().getProfessionStr(), "");
}

TEST_F(Catalogues, BaseAttributeCaptions) {
    // The call comes before the reads of captions, type names and lock texts in this test; keep
    // that order when adding checks.
    ItemXmlUtil::initInfoCig();
    auto equip = [](int32_t id) { return std::dynamic_pointer_cast<EquipVo>(ItemXmlUtil::createItemById(id, 2)); };
    using V = std::vector<std::string>;
    // The result has two shapes. Weapons and hats give a caption and its value as two entries; the
    // other pieces give ready lines, grouped into up to two blocks.
    EXPECT_EQ(ItemXmlUtil::getEquipVoBaseAttribute(*equip(2001)), (V{"特攻", "7"})) << "weapon of vocation 3";
    EXPECT_EQ(ItemXmlUtil::getEquipVoBaseAttribute(*equip(2002)), (V{"带兵", "50"})) << "hat of vocation 2";
    EXPECT_EQ(ItemXmlUtil::getEquipVoBaseAttribute(*equip(2003)), (V{"意志 5"})) << "medal with only will";
    // The form depends on how much is set: a lone value is one entry without a line feed, while
    // several values fill two blocks whose lines all end in one.
    EXPECT_EQ(ItemXmlUtil::getEquipVoBaseAttribute(*equip(2006)),
              (V{"力量 2\n近攻 4\n远攻 5\n", "意志 3\n远防 6\n带兵 7\n"}));
    EXPECT_EQ(ItemXmlUtil::getEquipVoBaseAttribute(*equip(2004)), (V{"力量 1\n体质 2\n", "意志 3\n韧性 4\n"}));
    // No values at all still give two blocks, both empty. An empty list means something else,
    // namely an equipment type without captions, as type 9 shows below.
    EXPECT_EQ(ItemXmlUtil::getEquipVoBaseAttribute(*equip(2005)), (V{"", ""}));
    EquipVo plain;
    plain.equipType = 2;
    plain.tAttack = 9;
    EXPECT_EQ(ItemXmlUtil::getEquipVoBaseAttribute(plain), (V{"远攻", "9"}));
    plain.equipType = 9;
    EXPECT_TRUE(ItemXmlUtil::getEquipVoBaseAttribute(plain).empty());
    EXPECT_EQ(ItemXmlUtil::equipTypeStr.size(), 7u);
    EXPECT_EQ(LockTips::REFINE, "[精炼]") << "lock texts are taken raw";
    EXPECT_EQ(LockTips::STONESETTING, "镶嵌");
}

TEST_F(Catalogues, ChipMerge) {
    ChipItemVo target;
    target.nowPower = 30;
    target.nextId = 4002;
    ChipItemVo added;
    added.nowPower = 50;
    // 30 + 50 = 80 still fits, so the answer is 1 with the full 50. With 80 added the sum is 110,
    // which passes the limit of 100 and gives 2 with the surplus of 10.
    EXPECT_EQ(ItemXmlUtil::getChipRedundancy(target, added), (std::array<int32_t, 2>{1, 50}));
    added.nowPower = 80;
    EXPECT_EQ(ItemXmlUtil::getChipRedundancy(target, added), (std::array<int32_t, 2>{2, 10}));
    // Without a next level there is no room left, so the whole 5 comes back as surplus.
    target.nextId = 0;
    added.nowPower = 5;
    EXPECT_EQ(ItemXmlUtil::getChipRedundancy(target, added), (std::array<int32_t, 2>{2, 5}))
        << "last level caps at its power";
    // The search follows nextId until a level can hold the power: 40 fits the 50 of chip 4001, 60
    // needs the next level with 100, and 200 exceeds them all and gets the last maximum.
    EXPECT_EQ(ItemXmlUtil::getChipMaxPower(4001, 40), 50);
    EXPECT_EQ(ItemXmlUtil::getChipMaxPower(4001, 60), 100);
    EXPECT_EQ(ItemXmlUtil::getChipMaxPower(4001, 200), 100);
    // The walk has to stop even when the ids lead back to an earlier chip; without such a stop
    // this call would not return.
    EXPECT_EQ(ItemXmlUtil::getChipMaxPower(4101, 5), 0) << "a looping chain ends";
    EXPECT_EQ(ItemXmlUtil::getChipMaxPower(4201, 5), 0) << "a broken chain ends";
}

TEST_F(Catalogues, CurrencySplitAndEffects) {
    // The amount becomes the stack of the currency item. The answer can be null, as for the gift
    // currency under this root, so callers must test it.
    auto gold = ItemXmlUtil::getItemByCurrencyType(ItemXmlUtil::CASH_CONST, 300);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->currentStack, 300);
    EXPECT_FALSE(ItemXmlUtil::getItemByCurrencyType(ItemXmlUtil::GIFT_CONST, 1));
    auto split = ItemXmlUtil::createItemBySplitType(7);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0]->id, 1001);
    EXPECT_EQ(split[1]->id, 1002);
    EXPECT_EQ(split[1]->plainName(), "大药水");
    // The same id built by createItemById has type 2. Records from the split list are partial and
    // must not be used where the full item is needed.
    EXPECT_EQ(split[0]->type, 0) << "only id and the common fields";
    EXPECT_EQ(ItemXmlUtil::getItemEffectId(1001), 55);
    EXPECT_EQ(ItemXmlUtil::getItemEffectId(0), 0);
    EXPECT_EQ(ItemXmlUtil::getItemEffectId(2001), 0);
}

TEST_F(Catalogues, MallCatalogue) {
    // The two lists run in parallel: the name at an index belongs to the type at the same index.
    auto [names, types] = ItemXmlUtil::getMallTitle();
    EXPECT_EQ(names, (std::vector<std::string>{"热卖", "道具"}));
    EXPECT_EQ(types, (std::vector<int32_t>{1, 2}));

    auto goods = ItemXmlUtil::getMallVos();
    ASSERT_EQ(goods.size(), 3u) << "the row of a missing item is left out";
    // The references point into records owned by goods, so that vector must stay alive while they
    // are used.
    const MallItemVo& plain = *goods[0];
    EXPECT_EQ(plain.mallTypes, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(plain.item->currentStack, 10);
    EXPECT_EQ(plain.item->containerType, ContainerType::MALL);
    EXPECT_EQ(plain.item->countdownTime, -2);
    EXPECT_EQ(plain.itemType, 2);
    EXPECT_EQ(plain.price, 5) << "the item's gold price";
    EXPECT_EQ(plain.costPrice, 0);
    EXPECT_EQ(plain.typeStr, " 金条");
    EXPECT_EQ(plain.rankLevel, 0) << "rank fields only for honour goods";
    const MallItemVo& discounted = *goods[1];
    // costPrice is set beside the reduced price of 25; for the goods above, sold without a
    // discount, it stays 0.
    EXPECT_EQ(discounted.costPrice, 100);
    EXPECT_EQ(discounted.price, 25);
    EXPECT_EQ(discounted.typeStr, " 军票");
    const MallItemVo& honour = *goods[2];
    EXPECT_EQ(honour.price, 8);
    EXPECT_EQ(honour.rankLevel, 3);
    EXPECT_EQ(honour.rankDesc, "<b>军衔不足</b>");
    EXPECT_EQ(honour.rankMax, 2);
    EXPECT_EQ(honour.sortIndex, 5);

    auto first = ItemXmlUtil::createMallVoByItemId(1001);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->currencyType, 3);
    EXPECT_FALSE(ItemXmlUtil::createMallVoByItemId(9999));
    // Item 1002 exists in the item table but has no mall row, so it gives null just like the
    // unknown 9999.
    EXPECT_FALSE(ItemXmlUtil::createMallVoByItemId(1002));
    // The raw table still holds all four rows; leaving out the one with a missing item happens
    // when the goods are built.
    EXPECT_EQ(ItemXmlUtil::mallItemCfgXml()->size(), 4u);

    MallItemVo zero;
    // SetType works on the attached item and the fields set here, so all of them must be in place
    // before the call.
    zero.item = ItemXmlUtil::createItemById(1001, 1);
    zero.discountPrice = 10;
    zero.num = 0;
    zero.currencyType = 2;
    zero.SetType();
    EXPECT_EQ(zero.price, 0) << "a bundle of 0 gives 0, not a division by zero";
    EXPECT_EQ(zero.costPrice, 10);
}

TEST_F(Catalogues, StoreCatalogue) {
    auto store = ItemXmlUtil::getStoreDataById(1);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->name, "杂货店");
    // Tab names and tab ids are separate lists of equal length, matched by index. The ids are
    // texts, while getStoreItems takes numbers.
    EXPECT_EQ(store->titleNames, (std::vector<std::string>{"药品", "装备"}));
    EXPECT_EQ(store->titles, (std::vector<std::string>{"1", "2"}));
    EXPECT_FALSE(ItemXmlUtil::getStoreDataById(5));
    EXPECT_EQ(notices.texts(), std::vector<std::string>{"在配置文件没有找到id为5的商店道具"});

    // The first argument is the store and the second the tab. Stores must match as whole ids, or
    // the entries of store 11 would slip into store 1.
    auto tab1 = ItemXmlUtil::getStoreItems(1, 1);
    ASSERT_EQ(tab1.size(), 2u) << "store 11 is not store 1";
    EXPECT_EQ(tab1[0]->itemId, 1001);
    ASSERT_TRUE(tab1[0]->item);
    EXPECT_EQ(tab1[0]->item->currentStack, 5);
    EXPECT_EQ(tab1[0]->item->containerType, ContainerType::STORE);
    EXPECT_EQ(tab1[0]->item->sellType, 1);
    // Unlike the mall, a store keeps an entry whose item is missing, with its itemId and a null
    // item. Code that walks the list must check the item before using it.
    EXPECT_EQ(tab1[1]->itemId, 9999);
    EXPECT_FALSE(tab1[1]->item) << "an entry without item";
    auto tab2 = ItemXmlUtil::getStoreItems(1, 2);
    ASSERT_EQ(tab2.size(), 1u);
    EXPECT_EQ(tab2[0]->sellType, 3);
    EXPECT_EQ(ItemXmlUtil::getStoreItems(2, 1).size(), 2u);
}

TEST_F(Catalogues, ItemNameSuffixAndTimeLimit) {
    auto item = ItemXmlUtil::createItemById(1001, 1);
    EXPECT_EQ(item->name(), "药水");
    // Type 2 is ignored and the limit stays at -1. Type 1 sets the limit, its parameter and the
    // container together, and from then on name() adds the suffix.
    item->setTimeLimitedType(2);
    EXPECT_EQ(item->limitedType, -1);
    item->setTimeLimitedType(1);
    EXPECT_EQ(item->limitedType, 1);
    EXPECT_EQ(item->limitedParameter1, 43200);
    EXPECT_EQ(item->containerType, ContainerType::MALL);
    EXPECT_EQ(item->name(), "药水(限时)");
    // The stored name now ends in the suffix itself, while the item is still limited; name() has
    // to notice this and return it unchanged.
    item->setName("药水(限时)");
    EXPECT_EQ(item->name(), "药水(限时)") << "the suffix is not added twice";
    auto expired = ItemXmlUtil::createItemById(1002, 1);
    // A countdown of 0 is enough for the suffix, without a call to setTimeLimitedType.
    expired->countdownTime = 0;
    EXPECT_EQ(expired->name(), "大药水(限时)");
}
