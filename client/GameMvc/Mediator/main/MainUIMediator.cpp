#include "GameMvc/Mediator/main/MainUIMediator.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Subsystem1.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/PacketConst4.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "tool/DataLoaderTool.h"
#include "view/loadBar/LoadBarRequest.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

MainUIMediator::MainUIMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)) {}

void MainUIMediator::initChildUI() {
    LoadBarRequest bar;
    bar.visible = true;
    bar.desc = InfoXmlUtild::getBeforeClientInfo(ENTERING_TEXT_ID);
    send(EventConst::LOADBAR_VISIBLE, bar);
    DataLoaderTool::initXml();
    if (const auto& view = viewComponent()) view->setVisible(false);

    auto login = facade().retrieve<LoginProxy>(LoginProxy::NAME);
    auto generals = facade().retrieve<GeneralInfosProxy>(GeneralInfosProxy::NAME);
    const bool created =
        login && login->firstLogin() && generals && dressAsCreated(*generals->selfGeneral(), login->createId());
    send(PacketConst::ENTER_S);
    if (created) askForCutScene(*generals->selfGeneral());
}

bool MainUIMediator::dressAsCreated(PlayerVO& player, int32_t createId) {
    GeneralVOPtr look = GeneralXmlUtild::createGeneralById(static_cast<uint32_t>(createId));
    if (!look) return false;  // the reader has sent its miss notice
    player.rImgS = look->rImgS;
    player.rImgB = look->rImgB;
    player.hImg = look->hImg;
    player.aImg = look->aImg;
    player.vocation = look->vocation;
    player.setQuality(look->quality());
    player.levelSkin = look->levelSkin;
    player.setSkinId(look->skinId());
    return true;
}

void MainUIMediator::askForCutScene(const PlayerVO& player) {
    auto& queue = rt::AssetQueue::get();
    const std::string loader = "LF_" + std::to_string(player.skinId());
    if (auto item = queue.find(loader)) queue.group(CUT_SCENE_GROUP)->add(item);
    else rt::trace("MainUIMediator: the loader list has no", loader, "for the opening cut-scene");
    send(EventConst::SHOW_UI, &GameConst::CG1_CONST);
}

void MainUIMediator::setSelfInfo(const PlayerVO& player) {
    const int32_t forceValue = selfInfo_.forceValue;
    const int32_t forceLevel = selfInfo_.forceLevel;
    selfInfo_ = {player.name,      player.lv,     player.vipLevel,      player.gold, player.ticket,
                 player.armyVotes, player.honour, player.physicalPower, forceValue,  forceLevel};
    rt::trace("MainUIMediator:", player.name, "level", player.lv, "VIP", player.vipLevel, "gold", player.gold,
              "tickets", player.ticket, "army votes", player.armyVotes, "honour", player.honour, "stamina",
              player.physicalPower);
}

void MainUIMediator::setForceValue(int32_t value, int32_t level) {
    selfInfo_.forceValue = value;
    selfInfo_.forceLevel = level;
}

void MainUIMediator::setHonour(int32_t value) { selfInfo_.honour = value; }

void MainUIMediator::showView() {
    if (const auto& view = viewComponent()) view->setVisible(true);
}

GAME_MEDIATOR(MainUIMediator)
