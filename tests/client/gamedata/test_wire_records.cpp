/*
 * Builds binary records field by field, reads them through the item and general readers and checks
 * both the values and where reading stops. The builders nest like the records: an item body opens
 * the chip and equipment bodies, equipment goes into a general record, and holes can carry further
 * records. Fields have no tags, so the builders must write exactly the order and widths the
 * readers expect. A record of known layout but unknown id is read past and gives null, while one
 * whose layout cannot be determined throws UnmeasurableRecord and empties the packet. Data that
 * ends too early throws PacketUnderflow.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "PacketBytes.h"
#include "VO/ContainerType.h"
#include "VO/IntelligenceVO.h"
#include "VO/PlayerVO.h"
#include "VO/SkillVO.h"
#include "VO/VocationVO.h"
#include "rt/core/Runtime.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {
// Takes 4 + 2 + 1 + 4 = 11 bytes. Kind and config id are not part of the body, because readItem
// receives them as arguments.
PacketBytes itemBody(int32_t number, int16_t stack, bool lock, int32_t secondsLeft) {
    PacketBytes b;
    b.i32(number).i16(stack).boolean(lock).i32(secondsLeft);
    return b;
}
// The item body plus 4 + 4 + 1 bytes, 20 in all.
PacketBytes chipBody(int32_t number, int32_t power, int32_t level, bool lockChip) {
    PacketBytes b = itemBody(number, 1, false, -2);
    b.i32(power).i32(level).boolean(lockChip);
    return b;
}
// Equipment body without holes.
PacketBytes equipTail(PacketBytes b, int32_t level, int32_t superType, int32_t strengthen, bool active,
                      int32_t superValue) {
    // Writes level, star count, star progress, super type, strengthening, active flag and super
    // value, 25 bytes. The star count is set to level + 1 so that reading the two in the wrong
    // order shows up. The super type and its value are not neighbours on the wire, though the
    // reader joins them in superAttr.
    b.i32(level).i32(level + 1).i32(7).i32(superType).i32(strengthen).boolean(active).i32(superValue);
    return b;
}
PacketBytes plainEquipBody(int32_t number) {
    PacketBytes b = itemBody(number, 1, false, -2);
    // The hole count sits between the item body and the tail, which makes 11 + 1 + 25 = 37 bytes.
    b.i8(0);
    return equipTail(b, 3, 6, 12, true, 5);
}

// The defaults name a template, vocation and skill that the fixture tables contain. Tests for a
// miss change just templateId.
struct WireGeneralFields {
    int32_t id = 501, templateId = 10001;
    std::string name = "老兵";
    int32_t lv = 45, vocation = 2, skill = 301;
};

// Fields 1 to 19.
PacketBytes generalHead(const WireGeneralFields& f) {
    // The values differ from field to field so that a swapped pair cannot pass. The vocation is a
    // single byte among four-byte numbers. A tip record starts with this same head.
    PacketBytes b;
    b.i32(f.id).i32(f.templateId).text(f.name).i32(f.lv).i32(300).i32(900).i32(450).i32(600);
    b.i32(11).i32(12).i32(13).i32(14).i8(static_cast<int8_t>(f.vocation)).i32(f.skill);
    b.i32(31).i32(32).i32(33).i32(34).i32(35);
    return b;
}

// A full general record with the given equipment entries and intelligence entries.
PacketBytes generalRecord(const WireGeneralFields& f, const PacketBytes& equipment, int8_t equipCount,
                          const PacketBytes& books, int32_t bookCount) {
    PacketBytes b = generalHead(f);
    // The eight secondary values, berserkPercent first with 41 and kanFightBack last with 48.
    for (int32_t v = 41; v <= 48; ++v) b.i32(v);
    // The equipment count is a byte and the book count a four-byte number. Neither is checked
    // against the entries passed in, so the caller has to keep them in step. The closing 9 is
    // bookNum, which comes after the last book.
    b.i8(2).i8(3).i8(equipCount).append(equipment).i32(bookCount).append(books).i32(9);
    return b;
}

PacketBytes book(int32_t id, bool active) {
    PacketBytes b;
    // After the id come the current and the maximum experience, stepUp, openLevel and the active
    // flag, 21 bytes.
    b.i32(id).i32(100).i32(200).i32(3).i32(20).boolean(active);
    return b;
}
}  // namespace

class WireRecords : public FixtureRoot {
protected:
    void SetUp() override {
        FixtureRoot::SetUp();
        // Puts the clock back to 0 for each test, so that advancing by 2500 gives exactly 2500.
        rt::Runtime::get().reset(true, 0);
    }
    MissNotices notices;
};

TEST_F(WireRecords, ItemBodyAndExpiry) {
    // With the clock still at 0, a duration and a point in time would be the same number and the
    // test could not tell them apart.
    rt::Runtime::get().advance(2500);
    struct Case {
        int32_t secondsLeft;
        int64_t countdown;
    };
    // 30 seconds become the end time 2500 + 30 x 1000 = 32500 in milliseconds. The values 0, -1
    // and -2 are stored as they come, without adding the clock.
    for (const Case& c : {Case{30, 2500 + 30000}, Case{0, 0}, Case{-1, -1}, Case{-2, -2}}) {
        RecvPacket p = itemBody(77, 12, true, c.secondsLeft).packet();
        auto item = ItemVo::readItem(p, 1, 1001);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->number, 77);
        EXPECT_EQ(item->currentStack, 12);
        EXPECT_TRUE(item->isLock);
        EXPECT_EQ(item->countdownTime, c.countdown) << c.secondsLeft;
        EXPECT_EQ(p.bytesAvailable(), 0u);
    }
}

TEST_F(WireRecords, ChipBody) {
    RecvPacket p = chipBody(8, 44, 2, true).packet();
    // readItem returns the base type, and the cast gives null if kind 3 built another class.
    auto chip = std::dynamic_pointer_cast<ChipItemVo>(ItemVo::readItem(p, 3, 4001));
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->nowPower, 44);
    EXPECT_EQ(chip->level, 2);
    EXPECT_TRUE(chip->isLockChip);
    EXPECT_EQ(p.bytesAvailable(), 0u);
}

TEST_F(WireRecords, EquipmentHolesAndTail) {
    PacketBytes b = itemBody(900, 1, false, -2);
    // Four holes follow. Each has an index byte, an open flag and a has-chip flag, and when both
    // flags are set, a kind, an id and a body.
    b.i8(4);
    b.i8(0).boolean(false).boolean(true);  // closed hole: no nested record
    b.i8(1).boolean(true).boolean(true).i8(3).i32(4001).append(chipBody(901, 33, 1, false));
    b.i8(2).boolean(true).boolean(false);                                                    // open, empty
    // The id 4999 is in no table, but kind 3 gives the layout, so the chip body can be skipped and
    // the tail still starts at the right byte.
    b.i8(3).boolean(true).boolean(true).i8(3).i32(4999).append(chipBody(902, 1, 1, false));  // unknown chip id
    b = equipTail(b, 4, 1, 12, true, 5);
    b.i32(0x5A5A5A5A);  // the next field of the packet
    RecvPacket p = b.packet();
    auto equip = std::dynamic_pointer_cast<EquipVo>(ItemVo::readItem(p, 2, 2001));
    ASSERT_TRUE(equip);
    ASSERT_EQ(equip->chipList.size(), 4u);
    EXPECT_FALSE(equip->chipList[0]->isOpen);
    EXPECT_FALSE(equip->chipList[0]->item);
    ASSERT_TRUE(equip->chipList[1]->item);
    EXPECT_EQ(equip->chipList[1]->item->number, 901);
    EXPECT_EQ(std::dynamic_pointer_cast<ChipItemVo>(equip->chipList[1]->item)->nowPower, 33);
    EXPECT_EQ(equip->chipList[1]->index, 1);
    EXPECT_TRUE(equip->chipList[2]->isOpen);
    EXPECT_FALSE(equip->chipList[2]->item);
    EXPECT_FALSE(equip->chipList[3]->item) << "an unknown chip id is read past";
    // The count goes by the open flag: holes 1, 2 and 3 are open although just one of them holds a
    // chip.
    EXPECT_EQ(equip->getChipHasOpenHoleCount(), 3);
    EXPECT_EQ(equip->level, 4);
    EXPECT_EQ(equip->starCount, 5);
    EXPECT_EQ(equip->nextStarProgress, 7);
    EXPECT_EQ(equip->strengthenValue, 12);
    EXPECT_TRUE(equip->superAttrActivate);
    EXPECT_EQ(equip->superAttr, (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(p.readInt(), 0x5A5A5A5A) << "the packet stays aligned";

    // The same record read again from a later packet takes the new values.
    PacketBytes again = itemBody(900, 1, false, -2);
    again.i8(0);
    again = equipTail(again, 4, 2, 12, true, 6);
    RecvPacket q = again.packet();
    // The second read goes into the same object. The hole list and the super attribute have to be
    // replaced, because appending would leave the four old holes and a superAttr of four numbers.
    equip->read(q);
    EXPECT_TRUE(equip->chipList.empty());
    EXPECT_EQ(equip->superAttr, (std::vector<int32_t>{2, 6}));
}

TEST_F(WireRecords, FightingValue) {
    // soldierMaxNum 100, mAttack 10, mDefense 5, tAttack 3, tDefense 2, sAttack 7.
    auto gun = std::dynamic_pointer_cast<EquipVo>(ItemXmlUtil::createItemById(2001, 2));
    gun->strengthenValue = 12;
    EXPECT_EQ(gun->FightingValue(), 152) << "no super attribute before a read";
    struct Case {
        int32_t type, value;
        bool active;
        int32_t fighting;
    };
    // The same object is used for the three cases, so the value has to be worked out from the
    // current fields on each call. An attribute that is not active still counts for something
    // here: type 3 gives 164 against 152 without any.
    for (const Case& c : {Case{6, 5, true, 193}, Case{1, 5, true, 186}, Case{3, 5, false, 164}}) {
        gun->superAttr = {c.type, c.value};
        gun->superAttrActivate = c.active;
        EXPECT_EQ(gun->FightingValue(), c.fighting) << "type " << c.type;
    }
}

TEST_F(WireRecords, UnknownIdsOfAKnownKindKeepThePacketAligned) {
    // The body has to follow the kind, as the reader picks the layout by kind before it knows
    // whether the id exists.
    for (int32_t kind : {1, 2, 3}) {
        PacketBytes b = kind == 1   ? itemBody(1, 1, false, -2)
                        : kind == 3 ? chipBody(1, 1, 1, false)
                                    : plainEquipBody(1);
        b.i32(1234);
        RecvPacket p = b.packet();
        EXPECT_FALSE(ItemVo::readItem(p, kind, 9999)) << kind;
        // The marker is read correctly only if the unknown record was consumed to its last byte.
        EXPECT_EQ(p.readInt(), 1234) << kind;
    }
}

TEST_F(WireRecords, UnknownIdWithoutAKindStopsThePacket) {
    PacketBytes b = plainEquipBody(1);
    b.i32(1234);
    RecvPacket p = b.packet();
    // Kind -1 leaves the layout to be found through the id, and 9999 is in no table. The reader
    // cannot tell where the next field starts, so the marker is dropped along with the record.
    EXPECT_THROW(ItemVo::readItem(p, -1, 9999), UnmeasurableRecord);
    EXPECT_EQ(p.bytesAvailable(), 0u);
    RecvPacket q = itemBody(1, 1, false, -2).packet();
    // An id that exists does not help when the kind itself is unknown. This call leaves the notice
    // checked below, and the one before it leaves none.
    EXPECT_THROW(ItemVo::readItem(q, 5, 1001), UnmeasurableRecord);
    EXPECT_EQ(notices.texts(), std::vector<std::string>{"在配置文件没有找到id为1001的道具"});
}

TEST_F(WireRecords, GeneralRecordFieldsInOrder) {
    PacketBytes equipment;
    // An entry in a general record is a slot byte, an id and a body. Unlike a record in a hole it
    // has no kind byte.
    equipment.i8(1).i32(2001).append(plainEquipBody(700));
    equipment.i8(7).i32(2004).append(plainEquipBody(701));
    PacketBytes books = book(6001, true);
    // The count of 3 passed below includes this book, because it is on the wire even though no
    // entry is built for it.
    books.append(book(6999, false));  // not in the table: skipped
    books.append(book(6002, false));
    RecvPacket p = generalRecord(WireGeneralFields{}, equipment, 2, books, 3).packet();
    auto g = GeneralVO::read(p);
    ASSERT_TRUE(g);
    EXPECT_EQ(p.bytesAvailable(), 0u);
    EXPECT_EQ(g->id, 501);
    EXPECT_EQ(g->xmlId, 10001);
    EXPECT_EQ(g->name, "老兵");
    EXPECT_EQ(g->lv, 45u);
    EXPECT_EQ(g->currentExp, 300u);
    EXPECT_EQ(g->maxExp, 900u);
    EXPECT_EQ(g->currentHP, 450);
    EXPECT_EQ(g->maxHP, 600);
    EXPECT_EQ(g->power, 11);
    EXPECT_EQ(g->tenacity, 14);
    ASSERT_TRUE(g->vocation);
    EXPECT_EQ(g->vocation->id, 2u) << "the wire's vocation replaces the template's";
    EXPECT_EQ(g->skill->name, "火力压制");
    EXPECT_EQ(g->mAttack, 31);
    EXPECT_EQ(g->sAttack, 35);
    EXPECT_EQ(g->berserkPercent, 41);
    EXPECT_EQ(g->kanFightBack, 48);
    EXPECT_EQ(g->equipEffectType, 2);
    EXPECT_EQ(g->equipEffect, 3);
    EXPECT_EQ(g->bookNum, 9);
    EXPECT_EQ(skinIdOf(*g), 101) << "template's level skins at the wire's level";
    EXPECT_EQ(g->tipDesc, "<b>猛将</b>") << "template fields stay";
    ASSERT_EQ(g->equips.size(), 2u);
    // The index is the slot byte of the entry.
    EXPECT_EQ(g->equips[0]->index, 1);
    EXPECT_EQ(g->equips[0]->containerType, ContainerType::GENERAL);
    EXPECT_EQ(g->equips[0]->number, 700);
    EXPECT_EQ(g->getEquipByType(7)->number, 701);
    EXPECT_FALSE(g->getEquipByType(3));
    ASSERT_EQ(g->intelligences.size(), 2u);
    EXPECT_EQ(g->intelligences[0]->id, 6001);
    EXPECT_EQ(g->intelligences[0]->maxExp, 200);
    EXPECT_EQ(g->intelligences[0]->stepUp, 3);
    EXPECT_EQ(g->intelligences[0]->openLevel, 20);
    EXPECT_TRUE(g->intelligences[0]->isActive);
    EXPECT_EQ(g->intelligences[1]->id, 6002);
    // Removing returns the piece and shortens the list, so it comes after the checks that need
    // both pieces.
    EXPECT_EQ(g->removeEquipByType(1)->number, 700);
    EXPECT_EQ(g->getEquipCount(), 1);
}

TEST_F(WireRecords, UnknownTemplateConsumesItsRecord) {
    WireGeneralFields missing;
    missing.templateId = 77;
    PacketBytes equipment;
    equipment.i8(1).i32(2001).append(plainEquipBody(700));
    // The unknown template comes with equipment and a book so that the variable parts have to be
    // consumed too. If one byte were left over, the second general would be read from the wrong
    // place.
    PacketBytes b = generalRecord(missing, equipment, 1, book(6001, true), 1);
    WireGeneralFields second;
    second.id = 502;
    second.name = "第二";
    b.append(generalRecord(second, PacketBytes(), 0, PacketBytes(), 0));
    RecvPacket p = b.packet();
    EXPECT_FALSE(GeneralVO::read(p));
    auto next = GeneralVO::read(p);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, 502);
    EXPECT_EQ(next->name, "第二");
    EXPECT_TRUE(next->equips.empty());
    EXPECT_TRUE(next->intelligences.empty());
    EXPECT_EQ(p.bytesAvailable(), 0u);
    // Just the template is reported. The equipment and the book of the dropped general are known
    // and cause no notice.
    EXPECT_EQ(notices.texts(), std::vector<std::string>{"在配置文件没有找到id为77的将领"});
}

TEST_F(WireRecords, UnknownEquipmentIdStopsTheRosterPacket) {
    PacketBytes equipment;
    // Without a kind byte the id alone decides the layout, so an unknown id here cannot be skipped
    // the way an unknown template can.
    equipment.i8(1).i32(9999).append(plainEquipBody(700));
    PacketBytes b = generalRecord(WireGeneralFields{}, equipment, 1, PacketBytes(), 0);
    // A complete second general shows that the rest is dropped: it would be readable, but nobody
    // can say where it starts.
    b.append(generalRecord(WireGeneralFields{}, PacketBytes(), 0, PacketBytes(), 0));
    RecvPacket p = b.packet();
    EXPECT_THROW(GeneralVO::read(p), UnmeasurableRecord);
    EXPECT_EQ(p.bytesAvailable(), 0u);
}

TEST_F(WireRecords, ShortRecordThrowsUnderflow) {
    // The packet ends after the nineteenth field. The missing values must raise an error and not
    // be taken as zeros.
    PacketBytes b = generalHead(WireGeneralFields{});
    RecvPacket p = b.packet();
    EXPECT_THROW(GeneralVO::read(p), PacketUnderflow);
}

TEST_F(WireRecords, PlayerRecordIsUpdatedInPlace) {
    auto player = std::make_shared<PlayerVO>();
    // These fields have no place in the general record, so the read must leave them alone. The old
    // equipment and level 3 are set to show that fields which are on the wire do get overwritten.
    player->index = "r-1";
    player->index2 = "r-2";
    player->vipLevel = 4;
    player->gold = 1200;
    player->armyVotes = 77;
    player->isPlayer = true;
    player->roleId = "role";
    player->equips.push_back(std::make_shared<EquipVo>());
    player->lv = 3;

    PacketBytes equipment;
    equipment.i8(1).i32(2001).append(plainEquipBody(700));
    RecvPacket p = generalRecord(WireGeneralFields{}, equipment, 1, PacketBytes(), 0).packet();
    auto result = GeneralVO::read(p, player);
    // Other holders of this pointer rely on the object staying the same, so the read may not hand
    // back a new one.
    EXPECT_EQ(result.get(), player.get()) << "the one player record";
    EXPECT_EQ(player->index, "r-1");
    EXPECT_EQ(player->index2, "r-2");
    EXPECT_EQ(player->vipLevel, 4);
    EXPECT_EQ(player->gold, 1200);
    EXPECT_EQ(player->armyVotes, 77);
    EXPECT_EQ(player->roleId, "role");
    EXPECT_TRUE(player->isPlayer);
    // The template id from the wire is stored as createId, and the picture numbers, sex, quality
    // and gift come from that template.
    EXPECT_EQ(player->createId, 10001);
    EXPECT_EQ(player->rImgB, 13u);
    EXPECT_EQ(player->aImg, 15u);
    EXPECT_EQ(player->sex, 1);
    EXPECT_EQ(player->quality(), 3u);
    EXPECT_EQ(player->giftInfos.size(), 1u);
    EXPECT_EQ(player->name, "老兵");
    EXPECT_EQ(player->lv, 45u);
    EXPECT_EQ(skinIdOf(*player), 101) << "level skins copied with the level-1 skin as the stored one";
    ASSERT_EQ(player->equips.size(), 1u);
    EXPECT_EQ(player->equips[0]->number, 700) << "the equipment list is replaced";
    EXPECT_EQ(colorNameOf(*player), "<font color='#ccff'>LV:45   [ 老兵 ]</font>");
}

TEST_F(WireRecords, TipRecord) {
    PacketBytes b = generalHead(WireGeneralFields{});
    // In a tip the book number follows the head directly, without secondary values, equipment or
    // books.
    b.i32(6);
    b.i32(4321);
    RecvPacket p = b.packet();
    auto g = GeneralTip::read(p);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->id, 501);
    EXPECT_EQ(g->bookNum, 6);
    EXPECT_EQ(g->sAttack, 35);
    EXPECT_EQ(g->berserkPercent, 0) << "no secondary values in a tip";
    EXPECT_EQ(p.readInt(), 4321);

    WireGeneralFields missing;
    missing.templateId = 77;
    PacketBytes m = generalHead(missing);
    // An unknown template still costs the head and the book number, so the next read finds 55.
    m.i32(1).i32(55);
    RecvPacket q = m.packet();
    EXPECT_FALSE(GeneralTip::read(q));
    EXPECT_EQ(q.readInt(), 55);
}

TEST_F(WireRecords, EveryTruncationFailsCleanly) {
    PacketBytes equipment;
    // The equipment holds a chip so that some of the cuts fall inside a record nested two deep,
    // where the error has to pass through several readers.
    PacketBytes withHole = itemBody(700, 1, false, -2);
    withHole.i8(1).i8(0).boolean(true).boolean(true).i8(3).i32(4001).append(chipBody(701, 5, 1, false));
    equipment.i8(1).i32(2001).append(equipTail(withHole, 1, 2, 3, true, 4));
    const PacketBytes whole = generalRecord(WireGeneralFields{}, equipment, 1, book(6001, true), 1);
    RecvPacket full = whole.packet();
    ASSERT_TRUE(GeneralVO::read(full));
    // The uncut record must use up its last byte. Otherwise a cut near the end could still read
    // successfully and the loop below would prove nothing.
    ASSERT_EQ(full.bytesAvailable(), 0u);
    for (size_t length = 0; length < whole.size(); ++length) {
        PacketBytes cut;
        // A new packet for each length, because readByte moves the read position and every copy
        // must start at the first byte.
        RecvPacket source = whole.packet();
        for (size_t i = 0; i < length; ++i) cut.i8(source.readByte());
        RecvPacket p = cut.packet();
        EXPECT_THROW(GeneralVO::read(p), PacketUnderflow) << "cut at " << length;
    }
}

// Equipment whose one hole holds equipment, `levels` records deep. Built
// without recursion: the heads of every level, then their tails.
PacketBytes nestedEquipment(int levels) {
    PacketBytes b;
    for (int i = 0; i < levels; ++i) {
        // For two levels the bytes are the outer body, the hole header with kind 2 and id 2001,
        // the inner body with a hole count of 0, the inner tail and the outer tail.
        b.append(itemBody(1000 + i, 1, false, -2));
        if (i + 1 == levels) {
            b.i8(0);
        } else {
            b.i8(1).i8(0).boolean(true).boolean(true).i8(2).i32(2001);
        }
    }
    // The tails belong to the levels from the inside out, but as they are identical the loop need
    // not run backwards. The buffer is moved in because copying it for each of 100000 levels would
    // take quadratic time.
    for (int i = 0; i < levels; ++i) b = equipTail(std::move(b), 3, 6, 12, true, 5);
    return b;
}

TEST_F(WireRecords, NestingJustUnderAtAndOverTheLimitAndFarOver) {
    struct Case {
        int levels;
        bool reads;
    };
    // The limit is inclusive: MAX_NESTING levels are read and one more is refused. With 100000
    // levels the reader has to stop at the limit, as following the data down by recursion could
    // exhaust the stack.
    for (Case c : {Case{ItemVo::MAX_NESTING - 1, true}, Case{ItemVo::MAX_NESTING, true},
                   Case{ItemVo::MAX_NESTING + 1, false}, Case{100000, false}}) {
        SCOPED_TRACE(c.levels);
        RecvPacket p = nestedEquipment(c.levels).packet();
        if (c.reads) {
            auto equip = std::dynamic_pointer_cast<EquipVo>(ItemVo::readItem(p, 2, 2001));
            ASSERT_TRUE(equip);
            EXPECT_EQ(p.bytesAvailable(), 0u);
            int depth = 1;
            // Counts the outermost piece as 1 and goes down one hole at a time. The innermost
            // piece has no holes, which ends the walk.
            for (auto e = equip; e->chipList.size() == 1; ++depth)
                e = std::dynamic_pointer_cast<EquipVo>(e->chipList[0]->item);
            EXPECT_EQ(depth, c.levels);
        } else {
            EXPECT_THROW(ItemVo::readItem(p, 2, 2001), UnmeasurableRecord);
            EXPECT_EQ(p.bytesAvailable(), 0u) << "the rest of the packet is dropped";
        }
    }
    // The count starts again with the next record.
    RecvPacket again = nestedEquipment(2).packet();
    EXPECT_TRUE(ItemVo::readItem(again, 2, 2001));
}

// Whole records as the bag packets carry them (byte kind, int config id,
// body), each followed by a marker: what each builds, and that each takes
// exactly its size (item 11, chip 20, equipment 37 + 3 a hole + a nested
// record's header and body), known or not.
TEST_F(WireRecords, WholeRecordsTakeTheirSizeAndBuildTheirClass) {
    // The header is one byte of kind and four of id, the 5 that opens each expected size below.
    auto record = [](int8_t kind, int32_t id, const PacketBytes& body) {
        PacketBytes b;
        b.i8(kind).i32(id).append(body);
        return b;
    };
    PacketBytes oneChipHole = itemBody(5, 1, false, -2);
    oneChipHole.i8(2);
    oneChipHole.i8(0).boolean(true).boolean(true).append(record(3, 4001, chipBody(6, 10, 1, false)));
    oneChipHole.i8(1).boolean(false).boolean(true);  // closed, its has-chip flag set: no record
    oneChipHole = equipTail(oneChipHole, 1, 3, 0, false, 0);
    enum Built { NONE, ITEM, EQUIP, CHIP };
    struct Case {
        const char* what;
        PacketBytes bytes;
        Built built;
        // Checked against the bytes the builder wrote. The marker afterwards checks the reader, so
        // a mistake in either one shows up separately.
        size_t size;
    };
    // The filled and closed holes add up to 5 + 37 + 2 x 3 + 5 + 20 = 73 bytes. With kind -1 the
    // id is looked up, and 3001, which two tables contain, is taken as an item, so its body must
    // have the item layout.
    const Case cases[] = {
        {"item", record(1, 1001, itemBody(1, 2, false, -2)), ITEM, 5 + 11},
        {"chip", record(3, 4001, chipBody(1, 5, 1, false)), CHIP, 5 + 20},
        {"equipment without holes", record(2, 2001, plainEquipBody(1)), EQUIP, 5 + 37},
        {"equipment, a filled and a closed hole", record(2, 2001, oneChipHole), EQUIP, 5 + 37 + 2 * 3 + 5 + 20},
        {"item id of no table", record(1, 9999, itemBody(1, 2, false, -2)), NONE, 5 + 11},
        {"chip id of no table", record(3, 9999, chipBody(1, 5, 1, false)), NONE, 5 + 20},
        {"equipment id of no table", record(2, 9999, plainEquipBody(1)), NONE, 5 + 37},
        {"kind -1, an item id", record(-1, 1001, itemBody(1, 2, false, -2)), ITEM, 5 + 11},
        {"kind -1, a chip id", record(-1, 4001, chipBody(1, 5, 1, false)), CHIP, 5 + 20},
        {"kind -1, in the item and equipment tables", record(-1, 3001, itemBody(1, 2, false, -2)), ITEM, 5 + 11},
        {"kind -1, equipment only", record(-1, 2001, plainEquipBody(1)), EQUIP, 5 + 37},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bytes.size(), c.size) << c.what;
        PacketBytes b = c.bytes;
        b.i32(0x5A5A5A5A);
        RecvPacket p = b.packet();
        ItemVoPtr item = ItemVo::readRecord(p);
        // The derived classes are tested first, since an equipment or chip record is an ItemVo as
        // well and ITEM is what remains.
        const Built built = !item                                         ? NONE
                            : std::dynamic_pointer_cast<EquipVo>(item)    ? EQUIP
                            : std::dynamic_pointer_cast<ChipItemVo>(item) ? CHIP
                                                                          : ITEM;
        EXPECT_EQ(built, c.built) << c.what;
        EXPECT_EQ(p.readInt(), 0x5A5A5A5A) << c.what << ": the next field follows";
    }
}
