/*
 * Lists the applicants of the player's corps and answers them through a pop-up menu. init builds
 * the list and menu and binds the current record; setRecruits swaps the record, while
 * updateRecruits redraws the one already held. A tapped row passes its applicant to openMenu,
 * which stores it in applicant_, and menuChosen sends the packet or chat request for that
 * applicant.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsRecruitMeidator.h"

#include <algorithm>

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Corps/CorpsRecruitItemCellSkin.h"
#include "view/comm/ComboList.h"
#include "view/layout/VList.h"

CorpsRecruitMeidator::CorpsRecruitMeidator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

CorpsRecruitMeidator::~CorpsRecruitMeidator() = default;

void CorpsRecruitMeidator::init(std::shared_ptr<rt::DisplayObject> view) {
    ComponentBaseMediator::init(std::move(view));
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!page) return;
    auto field = [&](const char* name) {
        return std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(page, name, NAME));
    };
    nameLabel = field("nameLabel");
    vocationLabel = field("vocationLabel");
    levelLabel = field("levelLabel");
    if (nameLabel) nameLabel->setHtmlText(ClientText::get(TEXT_NAME));
    if (vocationLabel) vocationLabel->setHtmlText(ClientText::get(TEXT_VOCATION));
    if (levelLabel) levelLabel->setHtmlText(ClientText::get(TEXT_LEVEL));

    listSkin_ = VList::makeSkin("leftList", LIST_WIDTH, VISIBLE_ROWS * CorpsRecruitItemCellSkin::ROW_HEIGHT, 60);
    listSkin_->setPosition(LIST_X, LIST_Y);
    page->addChild(listSkin_);
    _leftList = std::make_shared<VList>(listSkin_, VList::cellClass<CorpsRecruitItemCellSkin>(), 0, true,
                                        CorpsRecruitItemCellSkin::ROW_HEIGHT);
    listeners_.listen(*listSkin_, CorpsRecruitItemCellSkin::TAP, [this](rt::Event& e) {
        auto* cell = dynamic_cast<CorpsRecruitItemCellSkin*>(e.target());
        auto* tap = e.as<rt::MouseEvent>();
        // A cell without an applicant gives null, and the tap then does nothing.
        const auto applicant = cell ? cell->recruit() : nullptr;
        if (applicant && tap) openMenu(applicant, tap->stageX, tap->stageY);
    });

    popMenu_.build(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent()), "recruitMenu",
                   [this](const std::string& entry) { menuChosen(entry); });
    menu = popMenu_.menu;

    // Bound last, because updateRecruits returns without drawing until _leftList exists.
    auto info = rt::find<CorpsInfoProxy>();
    setRecruits(info ? info->vo : nullptr);
}

void CorpsRecruitMeidator::setRecruits(ArmyGroupVoPtr record) {
    record_ = std::move(record);
    updateRecruits();
}

void CorpsRecruitMeidator::updateRecruits() {
    if (!_leftList) return;
    // The rows come straight from record_ on each call, so changes made inside the record show
    // after the next updateRecruits; no record gives an empty list.
    std::vector<std::any> rows;
    if (record_)
        for (size_t i = 0; i < record_->recruits.size(); ++i)
            rows.emplace_back(CorpsRecruitItemCellSkin::Row{int(i), record_->recruits[i]});
    _leftList->setDataProvider(std::move(rows));
}

void CorpsRecruitMeidator::openMenu(const ArmyGroupRecruitVoPtr& applicant, double stageX, double stageY) {
    if (!applicant) return;
    // If the menu does not open, the former applicant is put back, so applicant_ stays with the
    // last menu that did open.
    const auto previous = applicant_;
    applicant_ = applicant;
    if (!popMenu_.open({ClientText::get(TEXT_ACCEPT), ClientText::get(TEXT_REFUSE), ClientText::get(TEXT_CARD),
                        ClientText::get(TEXT_WHISPER)},
                       stageX, stageY))
        applicant_ = previous;
}

void CorpsRecruitMeidator::closeMenu() { popMenu_.close(); }

void CorpsRecruitMeidator::menuChosen(const std::string& entry) {
    // The applicant is copied before the menu closes, so the rest works on its own reference
    // whatever closing does to the member.
    const auto applicant = applicant_;
    closeMenu();
    if (!applicant) return;
    // The menu hands back the entry's text, so it is matched against the same client texts
    // openMenu used. The tests run in order, so the four texts must differ for each entry to reach
    // its own action.
    if (entry == ClientText::get(TEXT_ACCEPT))
        send(PacketConst::CORPS_APPLY_TO_ADD_S, CorpsApplyToAdd::ofNames(CorpsApplyToAdd::ACCEPT, {applicant->name}));
    else if (entry == ClientText::get(TEXT_REFUSE))
        send(PacketConst::CORPS_APPLY_TO_ADD_S, CorpsApplyToAdd::ofNames(CorpsApplyToAdd::REFUSE, {applicant->name}));
    else if (entry == ClientText::get(TEXT_CARD)) send(PacketConst::CARD_INFO_S, applicant->name);
    else if (entry == ClientText::get(TEXT_WHISPER))
        send(EventConst::CHAT_CHANGECHANNEL, ChatChannelSwitch{WHISPER_CHANNEL, "/" + applicant->name + " "});
}
