/*
 * Keeps the room in its waiting state until the boss fight begins and clears up on leaving. Most
 * steps are notes sent through the Facade; the one thing held here is the block. built and
 * beforeLeaving ask the scene to put it up or take it away instead of calling createBlock and
 * removeBlock directly.
 */
#include "GameMvc/Mediator/worldBoss/WorldBossRoomMode.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "view/newScene/Role.h"

bool WorldBossRoomMode::holdsWalk(const FbSceneMediator&) const {
    auto boss = rt::find<FBWorldBossProxy>();
    // Without the proxy the walk is not held.
    return boss && boss->punishTime() > 0;
}

void WorldBossRoomMode::monsterMade(FbSceneMediator& scene, Role& monster) {
    if (!scene.worldBossHasFight()) monster.setVisible(false);
}

void WorldBossRoomMode::inFight(FbSceneMediator& scene, bool fighting) {
    // Hidden on both calls; the end of a fight does not bring it back here.
    scene.mHaloContainer()->setVisible(false);
    auto& facade = rt::Facade::getInstance();
    if (fighting) facade.send(EventConst::HIDE_UI, std::string(PANEL));
    else facade.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::WORLD_BOSS_CONST));
}

void WorldBossRoomMode::beforeLeaving(FbSceneMediator& scene) {
    auto& facade = rt::Facade::getInstance();
    facade.send(EventConst::TASK_SEARCH_FOR_PAUSE, true);
    facade.send(EventConst::HIDE_UI, std::string(PANEL));
    facade.send(EventConst::HIDE_UI, std::string(PUNISH_BOARD));
    if (auto hud = rt::find<WorldBossMediator>()) hud->dispose();
    facade.send(EventConst::UN_GRAY);
    scene.removeBlock();
}

void WorldBossRoomMode::built(FbSceneMediator& scene) {
    auto boss = rt::find<FBWorldBossProxy>();
    // An absent proxy counts as a fight not yet begun.
    if (!boss || !boss->worldBossHasFight) scene.createBlock();
}

void WorldBossRoomMode::createBlock(FbSceneMediator& scene) {
    // A block that has been taken off its layer no longer stands, so a new one can replace it even
    // while block_ is still set.
    if (blockStands() || !scene.roleBgContainer()) return;
    block_ = rt::createSkin(FbSceneMediator::SKIN_LIBRARY, "WorldBossCopyBlock");
    // An empty sprite takes the place of an absent skin, so blockStands still works.
    if (!block_) block_ = rt::make<rt::Sprite>();
    block_->setPosition(BLOCK_X, BLOCK_Y);
    scene.roleBgContainer()->addChild(block_);
}

bool WorldBossRoomMode::blockStands() const { return block_ && block_->parent(); }

void WorldBossRoomMode::removeBlock() {
    if (!block_) return;
    // Letting go of block_ before the fade makes blockStands false at once; the callback's copy
    // keeps the fading block alive until it is removed.
    auto block = std::move(block_);
    block_.reset();
    rt::Tween::to(block, BLOCK_FADE_S, {{"alpha", 0}}, {.onComplete = [block] {
                      if (block->parent()) block->parent()->removeChild(block);
                  }});
}

GAME_ROOM_MODE(WorldBossRoomMode)
