// The general update packets against the player's generals: the partial
// refresh (op 291) by kind, by where the general is held, by refresh flag
// and by template; the full update (op 290) with and without a level
// change; the fighting list (op 288); the experience tip (op 282). The
// scenes are plain figure lists under the scenes' names.
#include "GameMvc/Command/GeneralCommand/Net/R_ExperienceInfoCmd.h"
#include "GameMvc/Command/GeneralCommand/Net/R_GeneralListShowCmd.h"
#include "GameMvc/Command/GeneralCommand/Net/R_GeneralUpdateCmd.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/newScene/MilitaryExploitAndExpAnimationMediator.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "GeneralsFixture.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/TrainVO.h"
#include "view/newScene/Role.h"

using namespace generalstest;

namespace {

// The military ranks' recruit lists, as the hometown answers for them.
class RecruitsStandIn : public HometownProxy {
public:
    // Searches by the id in the general's core, and the first match wins. An id outside the list
    // gives null, so the cases' 4242 is unknown here too.
    GeneralVOPtr getGeneralById(int32_t id) const override {
        for (const auto& g : recruits)
            if (coreOf(*g).id == id) return g;
        return nullptr;
    }
    // Holds the same pointer as the fixture's recruit, so a change made through this proxy is
    // visible to the checks without another lookup.
    std::vector<GeneralVOPtr> recruits;
};
// Registers under the name given at construction and carries a role list of its own, so a figure
// is found by scene name without a real scene being built.
class SceneStandIn : public rt::Mediator, public SceneRoleList {
public:
    explicit SceneStandIn(const std::string& name) : rt::Mediator(name) {}
};
class RecordingAnimation : public MilitaryExploitAndExpAnimationMediator {
public:
    void showUpgradeBody(const std::shared_ptr<Role>& role, const std::vector<LevelUpGainVO>& records) override {
        // Keeps the figure and only the number of gains. Nothing is played, so a call leaves no
        // clip or tween behind for the next case.
        calls.push_back({role, records.size()});
    }
    std::vector<std::pair<std::shared_ptr<Role>, size_t>> calls;
};
// A board whose after-show step only counts.
class AfterShowCounter : public BaseUIMediator {
public:
    explicit AfterShowCounter(const std::string& name) : BaseUIMediator(name) {}
    // Does not call the base step, so the counter works without any of a real board's content.
    void initAfterShow() override { ++shown; }
    int shown = 0;
};

// Names are compared as literal text with the expected orders below, so a name must be spelled the
// same way in both places. The sequence of this list has no bearing on the expected order.
const std::vector<std::string> kNotes{"UPDATA_ROLE_SKIN_EVENT",
                                      "UPDATA_NPC_TASK_STATE",
                                      "SELF_CREATE_ID_UPDATE",
                                      "GENERAL_ITEM_CHANGE",
                                      "SCENE_BLOOD_GLOW_CHECK",
                                      "HOEMTOWN_INIT",
                                      "HIDE_UI"};

// Op 291 kinds 3 and 4: template, flag, life 111/222, the 17 attribute ints
// 1 to 17, glow kind 3 and glow 2.
PacketBytes whole(int32_t id, int8_t kind, int32_t templ, int8_t flag) {
    PacketBytes b;
    // Current life 111 and maximum 222 differ from each other and from the 300 that untouched
    // generals show in the cases, so a check on 111 proves that the packet was applied.
    b.i32(id).i8(kind).i32(templ).i8(flag).i32(111).i32(222);
    // Each attribute's value is its own position, so a field read one place off shows at once: the
    // fifth must arrive as 5 and the seventeenth as 17.
    for (int i = 1; i <= 17; ++i) b.i32(i);
    // The glow kind goes before the glow. Being the last byte, the glow is also what the cut-short
    // case loses.
    b.i8(3).i8(2);
    return b;
}

// One record of op 290 for a general at a level.
PacketBytes full(int32_t id, const std::string& name, int32_t lv) {
    PacketBytes b;
    // The level is the first value after the name; 400 and 650 come back as current and maximum
    // life in the full update test.
    b.i32(id).i32(0).text(name).i32(lv).i32(30).i32(90).i32(400).i32(650);
    b.i32(21).i32(22).i32(23).i32(24).i8(2).i32(0).i32(31).i32(32).i32(33).i32(34).i32(35);
    // Writes 40 to 47. The last attribute of the record is therefore 47, which the test reads back
    // as kanFightBack; a record read one int short or long would miss it.
    for (int i = 0; i < 8; ++i) b.i32(40 + i);
    return b;
}

}  // namespace

class GeneralUpdates : public GeneralsFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, since the registrations below and fresh() build on what it
        // prepares.
        GeneralsFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerCommand<R_GeneralUpdateCmd>(PacketConst::GENERAL_LIST_UPDATE);
        f.registerCommand<R_GeneralListShowCmd>(PacketConst::GENERA_LLIST_R);
        f.registerCommand<R_ExperienceInfoCmd>(PacketConst::EXPERIENCE_INFO_R);
        notes = std::make_shared<testsupport::NoteRecorder>(kNotes, "UpdateNotes");
        f.registerMediator(notes);
        hometown = std::make_shared<RecruitsStandIn>();
        f.registerProxy(hometown);
        effects = std::make_shared<RecordingAnimation>();
        f.registerMediator(effects);
        board = bound<GeneralListInfoMediator>("generakViewSkin");
        // Comes last because it fills the hometown and clears the effects and the notes, all of
        // which must exist by then.
        fresh();
    }
    // The player 1001, fighting 1002 and 1003 (figures in the city for 1001
    // and 1002), the recruitable 2001 and the trainee 3001.
    void fresh() {
        // Renews the player, a and b. The figures below are made from them, so this has to come
        // before Role::create.
        fightingThree();
        recruit = general(2001, 20003, "瓦西里");
        trainee = general(3001, 20005, "南丁格尔");
        hometown->recruits = {recruit};
        auto seat = std::make_shared<TrainVO>();
        seat->seatIndex = 1, seat->general = trainee;
        // The trainee is reachable only through this seat, not through the recruits, which lets
        // the cases tell the two holding places apart.
        hometown->trainArr = {seat};
        // The city of the previous call goes away with its figures. Otherwise a glow or a label
        // from one case could still be found in the next.
        rt::Facade::getInstance().removeMediator("CityMediator");
        city = std::make_shared<SceneStandIn>("CityMediator");
        city->setInScene(true);
        rt::Facade::getInstance().registerMediator(city);
        ownFigure = Role::create("LC_101", asGeneral(generals->selfGeneral()), false, "");
        aFigure = Role::create("LF_20001", a, false, "");
        city->addRole(ownFigure);
        city->addRole(aFigure);
        // Both records are emptied at the very end, so whatever the scene building itself triggers
        // does not count toward a case's expected order.
        effects->calls.clear();
        notes->clear();
    }
    void rapt(const PacketBytes& body) {
        // 0x0123 is 291 (256 + 32 + 3), the op of the partial refresh.
        rt::Facade::getInstance().send(PacketConst::GENERAL_UPDATE_RAPT, reply(0x0123, body));
    }
    void update(const PacketBytes& body) {
        // 0x0122 is 290, the full update. The body has to begin with the record count, which the
        // callers write themselves.
        rt::Facade::getInstance().send(PacketConst::GENERAL_LIST_UPDATE, reply(0x0122, body));
    }

    std::shared_ptr<testsupport::NoteRecorder> notes;
    std::shared_ptr<RecruitsStandIn> hometown;
    std::shared_ptr<SceneStandIn> city;
    std::shared_ptr<RecordingAnimation> effects;
    std::shared_ptr<GeneralListInfoMediator> board;
    // 1003 has no figure on purpose, so a rename can be tried on a fighting general who is absent
    // from the scene.
    std::shared_ptr<Role> ownFigure, aFigure;
    GeneralVOPtr recruit, trainee;
};

using Notes = std::vector<std::string>;

TEST_F(GeneralUpdates, APartialRefreshChangesTheGeneralWhereverItIsHeldAndTellsInOrder) {
    const Notes common{"GENERAL_ITEM_CHANGE", "SCENE_BLOOD_GLOW_CHECK", "HOEMTOWN_INIT"};
    // The skin event goes before the common three: the figure's looks are announced before the
    // lists refresh.
    const Notes newLooks{"UPDATA_ROLE_SKIN_EVENT", "GENERAL_ITEM_CHANGE", "SCENE_BLOOD_GLOW_CHECK", "HOEMTOWN_INIT"};
    // The order must match the who[] array in the loop below, as the enumerator is used as its
    // index; Nobody falls on the null entry.
    enum Who { Self, A, Recruit, Trainee, Nobody };
    struct Case {
        const char* what;
        PacketBytes body;
        Who who;
        int32_t xmlId;  // the general's template afterwards
        int32_t hp;     // its current life afterwards
        // Always read from a's figure, whoever the packet is for. Cases about the player, the
        // recruit or the trainee therefore expect 0, meaning that a was not touched.
        int glow;       // the glow of a's figure afterwards
        size_t upgrades;
        Notes order;
    };
    PacketBytes cutShort = whole(1002, 3, 20002, 1);
    // Drops only the final byte, so every earlier field is complete. Expecting the old template,
    // life 300 and no notes shows that nothing is applied until the whole body has been read.
    cutShort = PacketBytes().append(std::vector<uint8_t>(cutShort.bytes().begin(), cutShort.bytes().end() - 1));
    // The pairs matter more than the single rows. Kind 1 misses the trainee, while kind 3 reaches
    // him in his seat. The same template gives only the common notes for kind 3 but new looks for
    // kind 4. With flag 0 life still becomes 111 while the figure's glow stays 0. An unknown
    // template refuses the whole packet, life included.
    const Case cases[] = {
        {"kind 1: life, experience, maximum life", PacketBytes().i32(1002).i8(1).i32(5).i32(6).i32(700), A, 20001, 5, 0,
         0, common},
        {"kind 2: life and the main values", PacketBytes().i32(1002).i8(2).i32(7).i32(800).i32(1).i32(2).i32(3).i32(4),
         A, 20001, 7, 0, 0, common},
        {"kind 3, same template: values and glow only", whole(1002, 3, 20001, 1), A, 20001, 111, 2, 0, common},
        {"kind 3, new template", whole(1002, 3, 20002, 1), A, 20002, 111, 2, 0, newLooks},
        {"kind 3, new template of the player",
         whole(1001, 3, 10102, 1),
         Self,
         10102,
         111,
         0,
         0,
         {"UPDATA_ROLE_SKIN_EVENT", "SELF_CREATE_ID_UPDATE", "GENERAL_ITEM_CHANGE", "SCENE_BLOOD_GLOW_CHECK",
          "HOEMTOWN_INIT"}},
        {"kind 3, flag 0: values change, the figure is left", whole(1002, 3, 20002, 0), A, 20002, 111, 0, 0, newLooks},
        {"kind 4 to quality 5: closes the quality-up board, plays the body clip",
         whole(1002, 4, 20004, 1),
         A,
         20004,
         111,
         2,
         1,
         {"UPDATA_ROLE_SKIN_EVENT", "HIDE_UI", "GENERAL_ITEM_CHANGE", "SCENE_BLOOD_GLOW_CHECK", "HOEMTOWN_INIT"}},
        {"kind 4, same template: still new looks", whole(1002, 4, 20001, 1), A, 20001, 111, 2, 1, newLooks},
        {"kind 4 of a recruitable general", whole(2001, 4, 20005, 1), Recruit, 20005, 111, 0, 0, newLooks},
        {"kind 3 of a general in a training seat", whole(3001, 3, 20001, 1), Trainee, 20001, 111, 0, 0, newLooks},
        {"kind 1 of a trainee: the roster only",
         PacketBytes().i32(3001).i8(1).i32(5).i32(6).i32(700),
         Trainee,
         20005,
         300,
         0,
         0,
         {}},
        {"kind 3 of a general held nowhere", whole(4242, 3, 20001, 1), Nobody, 0, 0, 0, 0, {}},
        {"kind 3 with an unknown template", whole(1002, 3, 99999, 1), A, 20001, 300, 0, 0, {}},
        {"kind 3 cut short", cutShort, A, 20001, 300, 0, 0, {}},
        {"an unknown kind: the common steps", PacketBytes().i32(1002).i8(9).i32(77), A, 20001, 300, 0, 0, common},
        {"an unknown kind of a general held nowhere", PacketBytes().i32(4242).i8(9), Nobody, 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from untouched generals. Without this the template or life set by one
        // row would decide the outcome of the next.
        fresh();
        // Taken before the packet, because a new template brings a name of its own that must not
        // replace this one.
        const std::string name = coreOf(*a).name;
        rapt(c.body);
        // Filled after fresh(), which replaces the generals; pointers taken earlier would show the
        // previous case's objects.
        const GeneralVOPtr who[] = {asGeneral(generals->selfGeneral()), a, recruit, trainee, nullptr};
        // For Nobody the pointer is null and the value checks are skipped; the figure, the clips
        // and the notes are still compared.
        if (const GeneralVOPtr& g = who[c.who]) {
            EXPECT_EQ(coreOf(*g).xmlId, c.xmlId);
            EXPECT_EQ(fightOf(*g).currentHP, c.hp);
        }
        EXPECT_EQ(coreOf(*a).name, name) << "a new template keeps the name";
        EXPECT_EQ(aFigure->equipEffect(), c.glow);
        // An assertion rather than an expectation, because calls[0] is read next and must exist. A
        // mismatch ends the test, and the remaining rows do not run.
        ASSERT_EQ(effects->calls.size(), c.upgrades);
        if (c.upgrades) {
            EXPECT_EQ(effects->calls[0].first, aFigure);
            EXPECT_EQ(effects->calls[0].second, 0u) << "no gains: the clip plays once";
        }
        EXPECT_EQ(notes->order(), c.order);
    }
}

TEST_F(GeneralUpdates, KindOneKeepsTheWireOrderAndANewTemplateCopiesOnlyTheLooks) {
    // Three different numbers in wire order: life 5, experience 6, maximum life 700. Experience
    // sits between the two life values, so swapping any two fields fails the check below.
    rapt(PacketBytes().i32(1002).i8(1).i32(5).i32(6).i32(700));
    EXPECT_EQ(std::tuple(fightOf(*a).currentHP, coreOf(*a).currentExp, fightOf(*a).maxHP), std::tuple(5, 6u, 700));

    // A second general made straight from the template serves as the yardstick, so the expected
    // looks follow the game data instead of being written out here.
    const auto templ = GeneralXmlUtild::createGeneralById(20002);
    ASSERT_TRUE(templ);
    // These four are saved before the template changes, since they belong to the general and must
    // survive it. rImgS is kept although its sibling rImgB is replaced.
    const auto rImgS = lookOf(*a).rImgS;
    const auto gifts = gearOf(*a).giftInfos;
    const auto vocation = fightOf(*a).vocation;
    const auto sex = coreOf(*a).sex;
    rapt(whole(1002, 3, 20002, 1));
    EXPECT_EQ(std::tuple(coreOf(*a).xmlId, lookOf(*a).quality(), lookOf(*a).storedSkinId(), lookOf(*a).rImgB,
                         lookOf(*a).sImg, lookOf(*a).bImg, lookOf(*a).aImg, lookOf(*a).hImg),
              std::tuple(20002, lookOf(*templ).quality(), lookOf(*templ).storedSkinId(), lookOf(*templ).rImgB,
                         lookOf(*templ).sImg, lookOf(*templ).bImg, lookOf(*templ).aImg, lookOf(*templ).hImg));
    // The other half of the rule: name, level, small image, gifts, vocation and sex are the
    // general's own and stay as they were.
    EXPECT_EQ(std::tuple(coreOf(*a).name, coreOf(*a).lv, lookOf(*a).rImgS, gearOf(*a).giftInfos, fightOf(*a).vocation,
                         coreOf(*a).sex),
              std::tuple(std::string("巴顿"), 10u, rImgS, gifts, vocation, sex));
    // Reads positions 1, 4, 5, 9, 10 and 17 of the attribute run, each holding its own number, so
    // the first, the last and some in between are pinned.
    EXPECT_EQ(std::tuple(fightOf(*a).power, fightOf(*a).tenacity, fightOf(*a).mAttack, fightOf(*a).sAttack,
                         fightOf(*a).berserkPercent, fightOf(*a).kanFightBack),
              std::tuple(1, 4, 5, 9, 10, 17));
    // The kind is 3 and the glow 2, so reading the two bytes in the wrong order would be noticed.
    EXPECT_EQ(std::tuple(fightOf(*a).equipEffectType, fightOf(*a).equipEffect), std::tuple(3, 2));
}

TEST_F(GeneralUpdates, ARenameWithTagsShowsTheEscapedNameOverTheFigure) {
    // Kind 5 carries nothing but the new name after the id and the kind.
    rapt(PacketBytes().i32(1001).i8(5).text("<b>铁壁</b>"));
    const auto& self = *generals->selfGeneral();
    // The stored name keeps the raw tags; escaping belongs to the label, so other users of the
    // name get exactly what was sent.
    EXPECT_EQ(coreOf(self).name, "<b>铁壁</b>");
    EXPECT_EQ(ownFigure->roleText(), colorNameOf(self));
    // The label is markup, so the name's angle brackets must arrive as entities while the label's
    // own tags still work.
    EXPECT_NE(ownFigure->roleText().find("LV:12   [ &lt;b&gt;铁壁&lt;/b&gt; ]"), std::string::npos)
        << ownFigure->roleText();
    EXPECT_EQ(ownFigure->roleText().find("<b>"), std::string::npos) << "the tags are shown, not obeyed";

    // A rename of a general without a figure in the scene changes the name only.
    rapt(PacketBytes().i32(1003).i8(5).text("朱可夫元帅"));
    EXPECT_EQ(coreOf(*b).name, "朱可夫元帅");
    // The only other follower's figure in the city must not pick up the name meant for 1003.
    EXPECT_EQ(aFigure->roleText().find("朱可夫"), std::string::npos);
}

TEST_F(GeneralUpdates, AFullUpdateTellsALevelChangeAndEndsWithTheFightingList) {
    // Registered under the names the command looks up, so the counters receive what the two real
    // offer boards would.
    auto recharge = std::make_shared<AfterShowCounter>(R_GeneralUpdateCmd::FIRST_RECHARGE_BOARD);
    auto vip = std::make_shared<AfterShowCounter>(R_GeneralUpdateCmd::VIP_OFFER_BOARD);
    rt::Facade::getInstance().registerMediator(recharge);
    rt::Facade::getInstance().registerMediator(vip);
    // A roster general that does not fight: its values change, but only
    // the fighting generals are told.
    auto c = general(1004, 20003, "隆美尔", 8);
    // Puts 1004 into the roster without adding it to the fighting three, so the tail below still
    // has three item changes and not four.
    generals->addTeamGeneral(c);
    // One item change for each of the three fighting generals, then a single hometown note,
    // however many records the packet held.
    const Notes tail{"GENERAL_ITEM_CHANGE", "GENERAL_ITEM_CHANGE", "GENERAL_ITEM_CHANGE", "HOEMTOWN_INIT"};
    struct Case {
        const char* what;
        PacketBytes records;
        int32_t count;
        Notes order;
    };
    // The rows build on each other, unlike those of the partial refresh: 1002 goes from level 10
    // to 11, the player from 12 to 13, and 1004 from 8 to 9. Moving a row can turn a level change
    // into "the same level". An empty packet sends nothing, not even the tail.
    const Case cases[] = {
        {"the same level", full(1002, "巴顿", 10), 1, tail},
        {"a follower's level", full(1002, "巴顿", 11), 1,
         Notes{"UPDATA_ROLE_SKIN_EVENT", "GENERAL_ITEM_CHANGE", "GENERAL_ITEM_CHANGE", "GENERAL_ITEM_CHANGE",
               "HOEMTOWN_INIT"}},
        {"the player's level", full(1001, "铁壁", 13), 1,
         Notes{"UPDATA_ROLE_SKIN_EVENT", "UPDATA_NPC_TASK_STATE", "GENERAL_ITEM_CHANGE", "GENERAL_ITEM_CHANGE",
               "GENERAL_ITEM_CHANGE", "HOEMTOWN_INIT"}},
        {"a general not fighting, and one held nowhere",
         PacketBytes().append(full(4242, "无名", 30)).append(full(1004, "隆美尔", 9)), 2,
         Notes{"UPDATA_ROLE_SKIN_EVENT", "GENERAL_ITEM_CHANGE", "GENERAL_ITEM_CHANGE", "GENERAL_ITEM_CHANGE",
               "HOEMTOWN_INIT"}},
        {"no records", PacketBytes(), 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Only the notes are reset. The generals keep their values from row to row, and the checks
        // after the loop read the result of the whole run.
        notes->clear();
        update(PacketBytes().i32(k.count).append(k.records));
        EXPECT_EQ(notes->order(), k.order);
    }
    // Level 11 comes from the second row; life 400 of 650, attack 31 and the closing 47 are the
    // fixed values written by full().
    EXPECT_EQ(std::tuple(coreOf(*a).lv, fightOf(*a).currentHP, fightOf(*a).maxHP, fightOf(*a).mAttack,
                         fightOf(*a).kanFightBack),
              std::tuple(11u, 400, 650, 31, 47));
    EXPECT_EQ(coreOf(*generals->selfGeneral()).lv, 13u);
    EXPECT_EQ(coreOf(*c).lv, 9u);
    EXPECT_EQ(std::pair(recharge->shown, vip->shown), std::pair(0, 0)) << "not on the stage";

    // On the stage the two offer boards redraw for a new level.
    recharge->initUI(rt::make<rt::Sprite>());
    // Only the recharge board goes on the stage. The other stays off as a control, so the next
    // count is 1 against 0.
    stage->addChild(recharge->viewComponent());
    update(PacketBytes().i32(1).append(full(1003, "朱可夫", 12)));
    EXPECT_EQ(std::pair(recharge->shown, vip->shown), std::pair(1, 0));
    // The same packet again: 1003 is already at level 12, so there is no change to redraw for and
    // the count stays at 1.
    update(PacketBytes().i32(1).append(full(1003, "朱可夫", 12)));
    EXPECT_EQ(recharge->shown, 1) << "the same level";

    // A cut record changes nothing, not even the records before it.
    PacketBytes cut = full(1003, "朱可夫", 14);
    // The first record is complete and would rename 1002 and raise it to level 20; the second
    // lacks its last two bytes. 1002 keeping its name and level 11 shows that the records are all
    // read before any is applied.
    update(PacketBytes()
               .i32(2)
               .append(full(1002, "换名", 20))
               .append(std::vector<uint8_t>(cut.bytes().begin(), cut.bytes().end() - 2)));
    EXPECT_EQ(std::tuple(coreOf(*a).name, coreOf(*a).lv), std::tuple(std::string("巴顿"), 11u));
}

TEST_F(GeneralUpdates, TheFightingListGivesThePlayerFlagOnlyToTheFirstId) {
    // Cleared first, so a flag found later can only have been set by the packet.
    coreOf(*generals->selfGeneral()).isPlayer = false;
    auto rifle = std::dynamic_pointer_cast<EquipVo>(ItemXmlUtil::createItemById(210000001, 2));
    ASSERT_TRUE(rifle);
    // Gives a one worn item, so the check can see that the container type reaches the equipment as
    // well as the general.
    gearOf(*a).equips.push_back(rifle);
    // A lambda reads the price at the moment of the check, after the packet, not when it is
    // declared.
    auto hometownPrice = [&] { return hometown->nextTrainLableGold; };
    // The first id is not in the roster: no one gets the exploit or the flag.
    rt::Facade::getInstance().send(
        PacketConst::GENERA_LLIST_R,
        reply(0x0120, PacketBytes().i32(500).i32(80).i32(160000001).i8(3).i32(4242).i32(1002).i32(1003)));
    ASSERT_TRUE(generals->generalArr());
    // The unknown 4242 is left out and the other two keep the packet's order.
    EXPECT_EQ(*generals->generalArr(), (GeneralInfosProxy::GeneralList{a, b}));
    // The exploit of 500 and the flag are bound to the first id, not to the first general found:
    // 1002 follows 4242 and gets neither.
    EXPECT_EQ(std::tuple(coreOf(*a).exploit, coreOf(*a).isPlayer, coreOf(*b).isPlayer), std::tuple(0, false, false));
    EXPECT_EQ(std::tuple(gearOf(*a).containertype, rifle->containerType), std::tuple(2, 2));
    EXPECT_EQ(std::tuple(hometownPrice(), generals->intelligenceBookId), std::tuple(80, 160000001));
    // The player becomes the current general although the list does not name him.
    EXPECT_EQ(generals->currentGeneral(), asGeneral(generals->selfGeneral()));
    EXPECT_EQ(generals->ctype, 1);

    // Now 1001 leads the list, so the same exploit value does arrive, together with the flag that
    // was cleared at the start.
    rt::Facade::getInstance().send(PacketConst::GENERA_LLIST_R,
                                   reply(0x0120, PacketBytes().i32(500).i32(90).i32(7).i8(2).i32(1001).i32(1002)));
    EXPECT_EQ(std::tuple(coreOf(*generals->selfGeneral()).exploit, coreOf(*generals->selfGeneral()).isPlayer),
              std::tuple(500, true));
    EXPECT_FALSE(coreOf(*a).isPlayer);

    rt::Facade::getInstance().send(PacketConst::GENERA_LLIST_R,
                                   reply(0x0120, PacketBytes().i32(1).i32(2).i32(3).i8(0)));
    // A count of 0 leaves an existing but empty list, which is not the same as having none; the
    // pointer is tested before it is followed.
    EXPECT_TRUE(generals->generalArr() && generals->generalArr()->empty());
    EXPECT_EQ(generals->currentGeneral(), asGeneral(generals->selfGeneral()));

    // 0x011A is 282. The body is a single text, kept as it came.
    rt::Facade::getInstance().send(PacketConst::EXPERIENCE_INFO_R, reply(0x011A, PacketBytes().text("升级提示")));
    EXPECT_EQ(generals->expLevelTipStr, "升级提示");
}
