/*
 * Gives tests a facade on which rank and talent packets can be sent and their effect read back
 * from proxies, notes and built boards. SetUp registers the proxies and binds each reply command
 * to its packet id, so a helper that builds a body and sends it runs the same commands the client
 * does. rankAt skips the packet and writes the state directly. The board helpers register a
 * mediator and build its skin, leaving the showing step for the test to call.
 */
#pragma once
// The military rank and talent boards on their shipped skins, over the
// general boards' fixture: the rank and talent state, the feature-open
// string with every feature open, the rank, talent, recruit and
// player-value packets as the registry binds them.
#include "GameLogic/Event/AlertOptions.h"
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/R_GeneralListAddCmd.h"
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/S_GeneralListAddCmd.h"
#include "GameMvc/Command/DepartmentCommand/TalentCommand/Net/TalentReplies.h"
#include "GameMvc/Command/MilitaryRankCommand/Net/MilitaryRankReplies.h"
#include "GameMvc/Command/R_UpdateSelfInfoCmd.h"
#include "GameMvc/Mediator/General/MilitaryRankMediator.h"
#include "GameMvc/Mediator/department/talent/TalentMediator.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "GameMvc/Proxy/department/TalentProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GeneralsFixture.h"
#include "VO/GeneralCore.h"
#include "view/department/talent/TalentCell.h"
#include "view/layout/VList.h"
#include "view/militaryRank/MilitaryRankCell.h"
#include "view/militaryRank/MilitaryRankGeneralCell.h"

namespace generalstest {

// The boards with their showing step reachable.
class ShownRankBoard : public MilitaryRankMediator {
public:
    using MilitaryRankMediator::initAfterShow;
};
// The using-declaration only changes access. Nothing is overridden, so a test that calls
// initAfterShow runs the board's own code.
class ShownTalentBoard : public TalentMediator {
public:
    using TalentMediator::initAfterShow;
};

class RanksFixture : public GeneralsFixture {
protected:
    void SetUp() override {
        // The base goes first: generals and stage, used further down, are inherited and not
        // created here.
        GeneralsFixture::SetUp();
        loaded("militaryRankSwf", "skins/militaryRankSwf.xml");
        loaded("talentSwf", "skins/talentSwf.xml");
        auto& f = rt::Facade::getInstance();
        ranks = std::make_shared<MilitaryRankProxy>();
        talents = std::make_shared<TalentProxy>();
        guide = std::make_shared<TaskGuideProxy>();
        // One character per feature, read by index, with '1' for open. The 64 flags cover indexes
        // 0 to 63, and a test closes one feature by writing '0' at its index.
        guide->openStr = std::string(64, '1');
        f.registerProxy(ranks);
        f.registerProxy(talents);
        f.registerProxy(guide);
        f.registerProxy(std::make_shared<HometownProxy>());  // the recruit reply looks generals up through it
        f.registerCommand<R_SoldierTitleInitCmd>(PacketConst::SOLDIER_TITLE_INIT_R);
        f.registerCommand<R_SoldierTitleAddCmd>(PacketConst::SOLDIER_TITLE_ADD_R);
        f.registerCommand<R_SoldierTitleRemoveCmd>(PacketConst::SOLDIER_TITLE_REMOVE_R);
        f.registerCommand<R_MilitaryRankCmd>(PacketConst::MILITARY_RANK_R);
        f.registerCommand<R_TalentInitCmd>(PacketConst::TALENT_INIT_R);
        f.registerCommand<R_TalentUpdateCmd>(PacketConst::TALENT_UPDATE_R);
        f.registerCommand<R_UpdateSelfInfoCmd>(PacketConst::UPDATE_SELE_R);
        f.registerCommand<S_GeneralListAddCmd>(PacketConst::GENERALLIST_ADD_S);
        f.registerCommand<R_GeneralListAddCmd>(PacketConst::GENERALLIST_ADD_R);
        // The recorder is given just these four names. A test that waits for another note in notes
        // has to add its name here first.
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{"SHOW_UI", "SHOW_ALERT", "SHOW_RECHARGE_ALERT", "FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD"},
            "ranksRecorder");
        f.registerMediator(notes);
        fightingThree();
    }

    // The player's exploit, then the rank packet's current rank.
    void rankAt(uint32_t current, int32_t exploit) {
        // Exploit is written before the proxy call, so whatever the proxy derives from it sees the
        // new value.
        coreOf(*generals->selfGeneral()).exploit = exploit;
        ranks->initMilitaryRanks(current);
    }
    // With onStage false the skin is built but the view stays off the stage, for a test that needs
    // to add it at its own moment.
    std::shared_ptr<ShownRankBoard> rankBoard(bool onStage = true) {
        auto board = std::make_shared<ShownRankBoard>();
        rt::Facade::getInstance().registerMediator(board);
        board->initUI(rt::createSkin("militaryRankSwf", "MilitaryRankSkin"));
        if (onStage) stage->addChild(board->viewComponent());
        return board;
    }
    std::shared_ptr<ShownTalentBoard> talentBoard() {
        auto board = std::make_shared<ShownTalentBoard>();
        rt::Facade::getInstance().registerMediator(board);
        board->initUI(rt::createSkin("talentSwf", "talentSkin"));
        stage->addChild(board->viewComponent());
        return board;
    }
    // Op 372 with the opened counts of vocations 1 to 5.
    void talentInit(std::array<int8_t, 5> opened) {
        // Five signed bytes with no count in front, so the position alone names the vocation: {0,
        // 2, 0, 0, 0} opens two for vocation 2.
        PacketBytes body;
        for (int8_t n : opened) body.i8(n);
        rt::Facade::getInstance().send(PacketConst::TALENT_INIT_R, reply(0x0174, body));
    }
    // Op 272 of a type with its value fields.
    void selfValue(int8_t type, const PacketBytes& value) {
        PacketBytes body;
        // The value must already be laid out as its type expects; nothing here checks that the two
        // match. The op in the reply, 0x0110, is 256 + 16 = 272.
        body.boolean(false).i8(type).append(value);
        rt::Facade::getInstance().send(PacketConst::UPDATE_SELE_R, reply(0x0110, body));
    }
    static std::string html(const std::shared_ptr<rt::DisplayObject>& field) {
        auto* f = dynamic_cast<rt::TextField*>(field.get());
        return f ? f->htmlText() : "<none>";
    }

    std::shared_ptr<MilitaryRankProxy> ranks;
    std::shared_ptr<TalentProxy> talents;
    std::shared_ptr<TaskGuideProxy> guide;
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

}  // namespace generalstest
