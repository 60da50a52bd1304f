// The mount's requests and replies as bytes: each request's op and body,
// the full record's field order with its seven-entry hole and chip lists,
// the three upgrade replies (luck and id in opposite orders), riding, the
// bonus and power values and the chip action.
#include <functional>
#include <utility>

#include "MountFixture.h"
#include "VO/GeneralGear.h"

using namespace mounttest;

namespace {

using Bytes = std::vector<uint8_t>;

// Gives the body of the latest note of that name, since one test feeds several replies in turn;
// null means that none was sent.
const MountUpgradeChange* changeOf(const testsupport::NoteRecorder& notes, const rt::Note<MountUpgradeChange>& name) {
    auto all = notes.named(name);
    return all.empty() ? nullptr : all.back()->body(name);
}

}  // namespace

class MountProtocol : public MountFixture {};

TEST_F(MountProtocol, EachRequestWritesItsOpAndBody) {
    auto& f = rt::Facade::getInstance();
    // Holes count from 0 in the note and from 1 on the wire: hole 2 goes out as 3, hole 5 as 6,
    // low byte first. Of the chip actions only the insert adds a chip, 0x4d as 4D 00 00 00, so its
    // body has ten bytes and the others six.
    struct Case {
        std::string what;
        std::function<void()> send;
        uint32_t op;
        Bytes body;
    };
    const std::vector<Case> cases = {
        {"mount record", [&] { f.send(PacketConst::MOUNT_INFO_S); }, 507, {}},
        {"upgrade with auto-buy", [&] { f.send(PacketConst::MOUNT_UPGRADE_S, true); }, 508, {1}},
        {"upgrade without", [&] { f.send(PacketConst::MOUNT_UPGRADE_S, false); }, 508, {0}},
        {"ride", [&] { f.send(PacketConst::MOUNT_ON_OFF_S); }, 509, {}},
        {"weapon", [&] { f.send(PacketConst::MOUNT_WEAPON_UPGRADE_S, false); }, 510, {0}},
        {"shield", [&] { f.send(PacketConst::MOUNT_SHIELD_UPGRADE_S, true); }, 511, {1}},
        {"chip insert on hole 2",
         [&] {
             f.send(PacketConst::MOUNT_CHIP_ACTION_S, std::vector<int32_t>{1, 2, 0x4d});
         },
         1029,
         {1, 0, 3, 0, 0, 0, 0x4d, 0, 0, 0}},
        {"chip take-off on hole 0",
         [&] {
             f.send(PacketConst::MOUNT_CHIP_ACTION_S, std::vector<int32_t>{2, 0});
         },
         1029,
         {2, 0, 1, 0, 0, 0}},
        {"open hole 5",
         [&] {
             f.send(PacketConst::MOUNT_CHIP_ACTION_S, std::vector<int32_t>{3, 5});
         },
         1029,
         {3, 0, 6, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        c.send();
        // Nothing is cleared between the cases, so the count of 1 relies on sent() handing out
        // only the frames written since it was last called.
        auto frames = sent();
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(frames[0].op, c.op) << c.what;
        EXPECT_EQ(frames[0].body, c.body) << c.what;
    }
    // An insert without its chip, or a body without a hole, sends nothing.
    f.send(PacketConst::MOUNT_CHIP_ACTION_S, std::vector<int32_t>{1, 2});
    f.send(PacketConst::MOUNT_CHIP_ACTION_S, std::vector<int32_t>{2});
    EXPECT_TRUE(sent().empty());
}

TEST_F(MountProtocol, TheFullRecordFillsTheChainsWithTheServersStats) {
    record();
    auto& m = *mount;
    EXPECT_TRUE(m.state);
    EXPECT_EQ(m.nowId, 1);
    EXPECT_DOUBLE_EQ(m.luckVaue, 12.0);
    ASSERT_TRUE(m.currentMountVo);
    EXPECT_EQ(m.currentMountVo->id, 1);
    // The stats of the current row come from the record and replace those of the table, while the
    // next row stays as the table has it. The six values 1 to 6 checked further down belong to the
    // mount as a whole and are held apart from either row.
    EXPECT_EQ((std::vector<int32_t>{m.currentMountVo->mAttack, m.currentMountVo->mDefense, m.currentMountVo->tAttack,
                                    m.currentMountVo->tDefense, m.currentMountVo->sAttack, m.currentMountVo->hp}),
              (std::vector<int32_t>{31, 21, 16, 14, 11, 310}));
    ASSERT_TRUE(m.nextMountVo);
    EXPECT_EQ(m.nextMountVo->id, 2);
    EXPECT_EQ(m.nextMountVo->mAttack, 60) << "the next row keeps the table's stats";
    EXPECT_EQ(m.mountvos.size(), 4u);
    EXPECT_EQ((std::vector<int32_t>{m.mAttack, m.mDefense, m.tAttack, m.tDefense, m.sAttack, m.hp}),
              (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(m.currentWeaponvo && m.nextWeaponvo);
    EXPECT_EQ(m.currentWeaponvo->id, 1101);
    EXPECT_EQ(m.currentWeaponvo->mAttack, 22);
    EXPECT_EQ(m.nextWeaponvo->id, 1102);
    EXPECT_EQ(m.weaponvos.size(), 3u) << "kind 1 of vocation 1 only";
    EXPECT_DOUBLE_EQ(m.weaponLuckValue, 3.0);
    ASSERT_TRUE(m.currentShieldvo && m.nextShieldvo);
    EXPECT_EQ(m.currentShieldvo->tAttack, 21);
    EXPECT_EQ(m.nextShieldvo->id, 1202);
    EXPECT_DOUBLE_EQ(m.shieldLuckValue, 4.5);
    EXPECT_EQ((std::vector<int32_t>(m.openedHoles.begin(), m.openedHoles.end())),
              (std::vector<int32_t>{1, 1, 1, 1, -1, -1}));
    ASSERT_TRUE(m.chipHole[0]);
    EXPECT_EQ(m.chipHole[0]->id, 310000101);
    EXPECT_EQ(m.chipHole[0]->number, 501);
    EXPECT_EQ(m.chipHole[0]->index, 0);
    EXPECT_FALSE(m.chipHole[1]);
    EXPECT_EQ(m.openedHoleMoney, 50);
    EXPECT_EQ(m.mountTotalForceValue, 1234);
    EXPECT_EQ(m.nextMountTotalForceValue, 2345);
    EXPECT_EQ(notes->count(EventConst::MOUNT_UPGRADE_CHANGE) + notes->count(EventConst::SELF_MOUNT_DATA_UPDATA), 0u)
        << "the record sends nothing";
}

TEST_F(MountProtocol, SeventhHoleAndChipEntriesAreReadAndDropped) {
    MountRecord r;
    // The sixth and seventh entries differ, 1 and -1 here and chips 506 and 507 below, so a reader
    // that let the seventh overwrite the sixth would be noticed.
    r.holes = {1, 1, -1, 1, 1, 1, -1};
    r.chips = {std::nullopt,
               std::nullopt,
               std::nullopt,
               std::nullopt,
               std::nullopt,
               chipBody(310000101, 506),
               chipBody(310000102, 507)};
    r.power = 777, r.nextPower = 0;
    record(r);
    EXPECT_EQ(mount->openedHoles[5], 1);
    ASSERT_TRUE(mount->chipHole[5]);
    EXPECT_EQ(mount->chipHole[5]->number, 506);
    // 777 comes out right only if the surplus entries were taken from the packet; left unread,
    // they would shift the fields behind them.
    EXPECT_EQ(mount->mountTotalForceValue, 777) << "the record reads on to its end";
    EXPECT_TRUE(trace.contains("beyond the sixth"));
}

TEST_F(MountProtocol, TheLastRowEndsTheChainAndMissingIdsLeaveNoRow) {
    MountRecord r;
    // The mount chain has four rows and the weapon chain ends with 1103, so both ids stand on a
    // last row.
    r.mountId = 4, r.weaponId = 1103;
    record(r);
    ASSERT_TRUE(mount->currentMountVo);
    EXPECT_FALSE(mount->nextMountVo);
    EXPECT_FALSE(mount->nextWeaponvo);

    // An id without a row clears the current row instead of keeping the one from the record
    // before. The record still holds weapon 1103, so the weapon chain keeps its row.
    r.mountId = 99, r.shieldId = 9999;
    record(r);
    EXPECT_FALSE(mount->currentMountVo);
    EXPECT_FALSE(mount->currentShieldvo);
    EXPECT_TRUE(mount->currentWeaponvo) << "the other chains stand";
    EXPECT_TRUE(trace.contains("is not in config/mountcfg.txt"));
}

TEST_F(MountProtocol, AShortRecordChangesNothing) {
    record();
    // Three bytes are missing at the end, while the mount id 2 is whole. That the id stays 1 shows
    // that the record is read completely before it is applied.
    auto body = MountRecord{.mountId = 2}.body().bytes();
    body.resize(body.size() - 3);
    feed(PacketConst::MOUNT_INFO, PacketBytes().append(body));
    EXPECT_EQ(mount->currentMountVo->id, 1);
    EXPECT_TRUE(trace.contains("ends early"));
}

TEST_F(MountProtocol, MountUpgradeReadsLuckThenIdAndSendsGainsAgainstTheOldStats) {
    record();
    // Not levelled: luck 2550 is 25.5 %; gains may be zero or negative.
    feed(PacketConst::MOUNT_UPGRADE,
         PacketBytes().boolean(false).i16(2550).i16(1).i32(33).i32(21).i32(15).i32(14).i32(11).i32(320));
    // The two shorts are luck and id: 2550 / 100 = 25.5. The stats after them are counted against
    // the record's: 33 - 31 = 2, 15 - 16 = -1, 320 - 310 = 10.
    EXPECT_DOUBLE_EQ(mount->luckVaue, 25.5);
    EXPECT_EQ(mountLuckText(mount->luckVaue), "25.5%");
    auto* change = changeOf(*notes, EventConst::MOUNT_UPGRADE_CHANGE);
    ASSERT_TRUE(change);
    EXPECT_FALSE(change->levelled);
    EXPECT_EQ(change->gains, (std::vector<int32_t>{2, 0, -1, 0, 0, 10}));
    EXPECT_EQ(mount->currentMountVo->mAttack, 33);
    EXPECT_EQ(notes->count(EventConst::SELF_MOUNT_DATA_UPDATA), 0u);

    // Levelled while riding: the new row, the actor's mount follows.
    feed(PacketConst::MOUNT_UPGRADE,
         PacketBytes().boolean(true).i16(0).i16(2).i32(61).i32(46).i32(31).i32(30).i32(21).i32(660));
    EXPECT_EQ(mount->currentMountVo->id, 2);
    EXPECT_EQ(mount->currentMountVo->mAttack, 61);
    EXPECT_EQ(mount->nextMountVo->id, 3);
    EXPECT_EQ(mount->nowId, 1) << "the upgrade leaves nowId";
    auto riding = notes->named(EventConst::SELF_MOUNT_DATA_UPDATA);
    ASSERT_EQ(riding.size(), 1u);
    EXPECT_EQ(*riding[0]->body(EventConst::SELF_MOUNT_DATA_UPDATA), 2);
    // The base is the reply before, not the table row: 61 - 33 = 28 and 660 - 320 = 340, although
    // the current row is already the new one.
    EXPECT_EQ(changeOf(*notes, EventConst::MOUNT_UPGRADE_CHANGE)->gains,
              (std::vector<int32_t>{28, 25, 16, 16, 10, 340}))
        << "against the stats held before the reply";

    // Levelled while not riding: no actor change.
    mount->state = false;
    feed(PacketConst::MOUNT_UPGRADE,
         PacketBytes().boolean(true).i16(0).i16(3).i32(100).i32(80).i32(55).i32(50).i32(35).i32(1100));
    EXPECT_EQ(mount->currentMountVo->id, 3);
    EXPECT_EQ(notes->count(EventConst::SELF_MOUNT_DATA_UPDATA), 1u);
}

// The luck the chain pages show: hundredths of a percent, trailing zeros
// and a bare point dropped, a negative zero as 0.
TEST(MountLuckText, ShowsHundredthsWithoutTrailingZeros) {
    // Rounding to two places comes before the zeros are dropped: 99.999 turns into 100.00 and then
    // 100, -0.001 into a negative zero. Zeros before the point stay, as 100 and 1000000 show.
    const std::pair<double, const char*> cases[] = {
        {0, "0%"},       {-0.001, "0%"},  {25.5, "25.5%"},  {100, "100%"},     {3.14159, "3.14%"},
        {0.07, "0.07%"}, {10.1, "10.1%"}, {99.999, "100%"}, {-12.5, "-12.5%"}, {1e6, "1000000%"},
    };
    for (const auto& [percent, text] : cases) EXPECT_EQ(mountLuckText(percent), text) << percent;
}

TEST_F(MountProtocol, GainsBeyondTheIntegerRangeAreClamped) {
    record();
    constexpr int32_t kMost = INT32_MAX, kLeast = INT32_MIN;
    // Each call sets the base for the next: the stats it sends are stored, and the following gains
    // are counted from them. Levelled is false, so row 1 stays current throughout.
    auto upgrade = [&](int32_t first, int32_t rest) {
        feed(PacketConst::MOUNT_UPGRADE,
             PacketBytes().boolean(false).i16(0).i16(1).i32(first).i32(rest).i32(rest).i32(rest).i32(rest).i32(rest));
        auto* change = changeOf(*notes, EventConst::MOUNT_UPGRADE_CHANGE);
        return change ? change->gains : std::vector<int32_t>{};
    };
    // Just lays the base, the lowest value first and 0 for the rest; its gains are not looked at.
    upgrade(kLeast, 0);
    EXPECT_EQ(upgrade(kMost, kMost), (std::vector<int32_t>{kMost, kMost, kMost, kMost, kMost, kMost}))
        << "from the lowest value to the highest";
    // Lowest minus highest is clamped, while -1 - 2147483647 = -2147483648 just fits. The call
    // after it gains 5 on the first stat and 0 - (-1) = 1 on the others.
    EXPECT_EQ(upgrade(kLeast, -1), (std::vector<int32_t>{kLeast, kLeast, kLeast, kLeast, kLeast, kLeast}));
    EXPECT_EQ(upgrade(kLeast + 5, 0), (std::vector<int32_t>{5, 1, 1, 1, 1, 1}));
    EXPECT_EQ(mount->currentMountVo->mAttack, kLeast + 5);
}

TEST_F(MountProtocol, WeaponAndShieldRepliesReadIdThenLuck) {
    record();
    // 1102 = 0x044E, luck 1000 = 0x03E8: swapped they would read luck 11.02 %.
    feed(PacketConst::MOUNT_WEAPON_UPGRADE, PacketBytes().boolean(true).i16(1102).i16(1000).i32(50).i32(0).i32(0));
    EXPECT_EQ(mount->currentWeaponvo->id, 1102);
    EXPECT_EQ(mount->nextWeaponvo->id, 1103);
    EXPECT_DOUBLE_EQ(mount->weaponLuckValue, 10.0);
    auto* w = changeOf(*notes, EventConst::MOUNT_WEAPON_UPGRADE_CHANGE);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->levelled);
    // The base is the record's attack of 22: 50 - 22 = 28. Weapon and shield replies carry three
    // stats where the mount's carry six.
    EXPECT_EQ(w->gains, (std::vector<int32_t>{28, 0, 0}));

    feed(PacketConst::MOUNT_SHIELD_UPGRADE, PacketBytes().boolean(false).i16(1201).i16(10000).i32(0).i32(23).i32(0));
    EXPECT_EQ(mount->currentShieldvo->id, 1201);
    EXPECT_EQ(mount->currentShieldvo->tAttack, 23);
    EXPECT_DOUBLE_EQ(mount->shieldLuckValue, 100.0);
    EXPECT_EQ(changeOf(*notes, EventConst::MOUNT_SHIELD_UPGRADE_CHANGE)->gains, (std::vector<int32_t>{0, 2, 0}));

    // A level-up to a row outside the chain keeps the current row.
    feed(PacketConst::MOUNT_SHIELD_UPGRADE, PacketBytes().boolean(true).i16(4242).i16(0).i32(0).i32(24).i32(0));
    // The unknown id is passed over but the rest of the reply counts: its stats go to the row that
    // stays.
    EXPECT_EQ(mount->currentShieldvo->id, 1201);
    EXPECT_EQ(mount->currentShieldvo->tAttack, 24);
}

TEST_F(MountProtocol, RidingBonusAndPowerReplies) {
    record();
    auto self = generals->selfGeneral();
    feed(PacketConst::MOUNT_ON_OFF, PacketBytes().boolean(false).i32(1));
    EXPECT_FALSE(mount->state);
    // The flag decides: id 1 is sent here and the general's gear gets 0, while the next reply,
    // with the flag set, stores its 2.
    EXPECT_EQ(gearOf(*self).mountId, 0) << "dismounted whatever id the reply carries";
    EXPECT_EQ(notes->count(EventConst::MOUNT_FREIGHT_CHANGE), 1u);
    feed(PacketConst::MOUNT_ON_OFF, PacketBytes().boolean(true).i32(2));
    EXPECT_TRUE(mount->state);
    EXPECT_EQ(gearOf(*self).mountId, 2);

    feed(PacketConst::MOUNT_EXT_PROPERTY, PacketBytes().i32(7).i32(8).i32(9).i32(10).i32(11).i32(12));
    EXPECT_EQ((std::vector<int32_t>{mount->mAttack, mount->mDefense, mount->tAttack, mount->tDefense, mount->sAttack,
                                    mount->hp}),
              (std::vector<int32_t>{7, 8, 9, 10, 11, 12}));
    feed(PacketConst::MOUNT_UPDATE_FORCE, PacketBytes().i32(5000).i32(0));
    EXPECT_EQ(mount->mountTotalForceValue, 5000);
    EXPECT_EQ(mount->nextMountTotalForceValue, 0);
}

TEST_F(MountProtocol, ChipActionRepliesChangeTheHoles) {
    record();
    // Insert into hole 2 (short 3) with a locked chip.
    feed(PacketConst::MOUNT_CHIP_ACTION, PacketBytes().i16(1).i16(3).append(chipBody(310000102, 909, true)));
    // The reply counts holes from 1 as the request does, so short 3 fills index 2.
    ASSERT_TRUE(mount->chipHole[2]);
    EXPECT_EQ(mount->chipHole[2]->number, 909);
    EXPECT_TRUE(mount->chipHole[2]->isLockChip);
    EXPECT_EQ(mount->chipHole[2]->containerType, 16);
    auto changes = notes->named(EventConst::MOUNT_CHIP_CHNAGE);
    ASSERT_EQ(changes.size(), 1u);
    const auto* c = changes[0]->body(EventConst::MOUNT_CHIP_CHNAGE);
    EXPECT_EQ(std::tuple(c->action, c->hole), std::tuple(1, 2));
    EXPECT_EQ(c->chip, mount->chipHole[2]);
    // Take off hole 0 (short 1), open hole 4 (short 5).
    feed(PacketConst::MOUNT_CHIP_ACTION, PacketBytes().i16(2).i16(1));
    EXPECT_FALSE(mount->chipHole[0]);
    feed(PacketConst::MOUNT_CHIP_ACTION, PacketBytes().i16(3).i16(5));
    EXPECT_EQ(mount->openedHoles[4], 1);
    EXPECT_EQ(notes->count(EventConst::MOUNT_CHIP_CHNAGE), 3u);
    // Other actions and holes outside 1-6 change nothing.
    feed(PacketConst::MOUNT_CHIP_ACTION, PacketBytes().i16(4).i16(1));
    // 7 and 0 would become index 6 and -1, both outside the six holes, so they have to be refused
    // before the list is touched.
    feed(PacketConst::MOUNT_CHIP_ACTION, PacketBytes().i16(3).i16(7));
    feed(PacketConst::MOUNT_CHIP_ACTION, PacketBytes().i16(3).i16(0));
    EXPECT_EQ(mount->openedHoles[5], -1);
    EXPECT_EQ(notes->count(EventConst::MOUNT_CHIP_CHNAGE), 3u);
}

TEST_F(MountProtocol, ColourNamesReadQualityZeroAsOneInLowerCaseHex) {
    struct Case {
        int32_t quality;
        std::string font;
    };
    // The colour is printed as a plain hex number without leading zeros, so quality 3 gives four
    // digits, ccff.
    for (const auto& c : std::vector<Case>{{0, "ffffff"}, {1, "ffffff"}, {3, "ccff"}, {4, "d100fe"}, {9, "ffe77a"}}) {
        MountVo row;
        row.name = "虎<式>";
        row.quality = c.quality;
        // The angle brackets of the name are escaped; otherwise the html text would take them for
        // a tag.
        EXPECT_EQ(row.colorName(), "<font color='#" + c.font + "'>虎&lt;式&gt;</font>") << c.quality;
        // colorName writes the raised quality back: a row with 0 holds 1 afterwards.
        if (c.quality == 0) {
            EXPECT_EQ(row.quality, 1);
        }
    }
}
