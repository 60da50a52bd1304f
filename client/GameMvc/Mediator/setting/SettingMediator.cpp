/*
 * Wires the settings skin's own controls in a single pass when the board is built. The check boxes
 * send a notification on a change, while the forum and user centre buttons call the channel object
 * GameConst::skd directly.
 */
#include "GameMvc/Mediator/setting/SettingMediator.h"

#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "rt/skin/SkinPart.h"
#include "sdk/SdkBase.h"
#include "sdk/ServerInfoUtils.h"
#include "tool/ClientTextSeam.h"
#include "tool/SoundTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"

SettingMediator::SettingMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::Bare);
}

SettingMediator::~SettingMediator() = default;

void SettingMediator::initBoardUI() {
    auto* board = viewContainer();
    // Without a container nothing is looked up and no listener is added.
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    closeButton = parts.child("closeBtn");
    if (closeButton) listeners_.listen(*closeButton, rt::MouseEvent::CLICK, [this](rt::Event&) { hide(); });

    if (auto skin = parts.child("cb_music")) {
        musicBox = std::make_shared<CheckBox>(skin);
        musicBox->setSelected(!SoundTool::isPlayMusic());  // before listening: setting it sends nothing
        listeners_.listen(*musicBox, "change", [this](rt::Event&) { send(PacketConst::GAME_SET_S); });
    }
    if (auto skin = parts.child("cb_hide")) {
        hideBox = std::make_shared<CheckBox>(skin);
        hideBox->setLabel(ClientText::get(TEXT_HIDE));
        listeners_.listen(*hideBox, "change", [this](rt::Event&) { send(EventConst::CITY_SHOW_OTHER_ROLE); });
    }

    forumBtn = parts.child("forumBtn");
    if (forumBtn)
        listeners_.listen(*forumBtn, rt::MouseEvent::CLICK, [](rt::Event&) {
            // skd is tested at the click, so a touch without a channel object does nothing.
            if (GameConst::skd) GameConst::skd->openForum();
        });
    userCenterBtn = parts.child("userCenterBtn");
    tevouserCenterBtn = parts.child("tevouserCenterBtn");
    const bool tevo = ServerInfoUtils::serverType == ServerInfoUtils::SERVER_TEVO;
    // The references let one path serve both kinds of server: on Tevo, serving is
    // tevouserCenterBtn and other is userCenterBtn. The other one is hidden and gets no listener.
    const auto& serving = tevo ? tevouserCenterBtn : userCenterBtn;
    const auto& other = tevo ? userCenterBtn : tevouserCenterBtn;
    if (other) other->setVisible(false);
    if (serving) {
        // Decided once, at build time; a later change of isGameCenter does not alter the button.
        serving->setVisible(GameConst::skd && GameConst::skd->isGameCenter);
        listeners_.listen(*serving, rt::MouseEvent::CLICK, [](rt::Event&) {
            if (GameConst::skd) GameConst::skd->memberCenter();
        });
    }
}

GAME_MEDIATOR(SettingMediator)
