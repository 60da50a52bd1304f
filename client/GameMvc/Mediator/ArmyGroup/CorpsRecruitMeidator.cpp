#include "GameMvc/Mediator/ArmyGroup/CorpsRecruitMeidator.h"

#include <algorithm>

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Corps/CorpsRecruitItemCellSkin.h"
#include "view/comm/ComboList.h"
#include "view/comm/ComboListTool.h"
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
        const auto applicant = cell ? cell->recruit() : nullptr;
        if (applicant && tap) openMenu(applicant, tap->stageX, tap->stageY);
    });

    menu = rt::make<ComboList>(rt::getSkinClass(ComboListTool::SKIN_LIBRARY, ComboListTool::CELL_CLASS),
                               rt::getSkinClass(ComboListTool::SKIN_LIBRARY, ComboListTool::BACKGROUND_CLASS), 2, 9);
    menu->setName("recruitMenu");
    menu->setVisible(false);
    page->addChild(menu);
    listeners_.listen(*menu, rt::TextEvent::LINK, [this](rt::Event& e) {
        if (auto* link = e.as<rt::TextEvent>()) menuChosen(link->text);
    });
    listeners_.listen(*page, rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { watchStage(); });
    watchStage();

    auto info = rt::find<CorpsInfoProxy>();
    setRecruits(info ? info->vo : nullptr);
}

void CorpsRecruitMeidator::watchStage() {
    stageListeners_.clear();
    auto* view = viewComponent().get();
    if (auto* stage = view ? view->stage() : nullptr)
        stageListeners_.listen(*stage, rt::MouseEvent::CLICK, [this](rt::Event&) {
            if (openingTap_) openingTap_ = false;
            else closeMenu();
        });
}

void CorpsRecruitMeidator::setRecruits(ArmyGroupVoPtr record) {
    record_ = std::move(record);
    updateRecruits();
}

void CorpsRecruitMeidator::updateRecruits() {
    if (!_leftList) return;
    std::vector<std::any> rows;
    if (record_)
        for (size_t i = 0; i < record_->recruits.size(); ++i)
            rows.emplace_back(CorpsRecruitItemCellSkin::Row{int(i), record_->recruits[i]});
    _leftList->setDataProvider(std::move(rows));
}

void CorpsRecruitMeidator::openMenu(const ArmyGroupRecruitVoPtr& applicant, double stageX, double stageY) {
    if (!menu || !applicant) return;
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    auto* stage = page ? page->stage() : nullptr;
    if (!stage) return;
    applicant_ = applicant;
    menu->setData({ClientText::get(TEXT_ACCEPT), ClientText::get(TEXT_REFUSE), ClientText::get(TEXT_CARD),
                   ClientText::get(TEXT_WHISPER)});
    // Placed in stage pixels, then into the page.
    const rt::Point origin = page->localToGlobal({0, 0});
    const double scale = std::max(1e-6, page->localToGlobal({1, 0}).x - origin.x);
    const rt::Rect box = menu->getBounds(menu.get());
    double x = stageX + MENU_RIGHT * scale, y = stageY - MENU_UP * scale;
    x = std::min(x, stage->stageWidth() - STAGE_MARGIN * scale - box.width * scale);
    y = std::min(y, stage->stageHeight() - STAGE_MARGIN * scale - box.height * scale);
    const rt::Point local = page->globalToLocal({x, y});
    menu->setPosition(local.x, local.y);
    page->setChildIndex(menu.get(), page->numChildren() - 1);
    menu->setVisible(true);
    openingTap_ = true;
}

void CorpsRecruitMeidator::closeMenu() {
    if (menu) menu->setVisible(false);
    openingTap_ = false;
}

void CorpsRecruitMeidator::menuChosen(const std::string& entry) {
    const auto applicant = applicant_;
    closeMenu();
    if (!applicant) return;
    if (entry == ClientText::get(TEXT_ACCEPT))
        send(PacketConst::CORPS_APPLY_TO_ADD_S, CorpsApplyToAdd::ofNames(CorpsApplyToAdd::ACCEPT, {applicant->name}));
    else if (entry == ClientText::get(TEXT_REFUSE))
        send(PacketConst::CORPS_APPLY_TO_ADD_S, CorpsApplyToAdd::ofNames(CorpsApplyToAdd::REFUSE, {applicant->name}));
    else if (entry == ClientText::get(TEXT_CARD)) send(PacketConst::CARD_INFO_S, applicant->name);
    else if (entry == ClientText::get(TEXT_WHISPER))
        send(EventConst::CHAT_CHANGECHANNEL, ChatChannelSwitch{WHISPER_CHANNEL, "/" + applicant->name + " "});
}
