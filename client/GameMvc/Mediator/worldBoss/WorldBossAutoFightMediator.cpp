/*
 * Turns a tick on the HUD's auto-fight check box into a notification that carries the box's new
 * state. bind() takes the clip, builds the box on its skin and listens for changes; close()
 * unticks it, and does nothing if no box was built.
 */
#include "GameMvc/Mediator/worldBoss/WorldBossAutoFightMediator.h"

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGates.h"
#include "tool/ClientTextSeam.h"
#include "view/comm/CheckBox.h"

WorldBossAutoFightMediator::WorldBossAutoFightMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

WorldBossAutoFightMediator::~WorldBossAutoFightMediator() = default;

void WorldBossAutoFightMediator::bind(std::shared_ptr<rt::DisplayObject> clip) {
    // The first clip stays for good, so the box and its listener are made once.
    if (clip_ || !clip) return;
    clip_ = std::move(clip);
    setViewComponent(clip_);
    auto skin = worldboss::part(clip_, "cbSkin", NAME);
    if (!skin) return;
    box_ = std::make_shared<CheckBox>(skin, true);
    box_->setLabel(ClientText::get(TEXT_LABEL));
    box_->setSelected1(false);
    listeners_.listen(*box_, "change",
                      [this](rt::Event&) { send(EventConst::WORLD_BOSS_AUTO_FIGHT, box_->selected()); });
}

void WorldBossAutoFightMediator::close() {
    if (box_) box_->setSelected(false);
}

GAME_MEDIATOR(WorldBossAutoFightMediator)
