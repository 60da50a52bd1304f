/*
 * Shows one settings block for each of two bosses, filled from FBWorldBossProxy. initBoardUI
 * creates the blocks and gives them their data, initAfterShow marks them, and unInit clears the
 * marks. Data and marks are refreshed separately, by updataBoss and updataFilter.
 */
#include "GameMvc/Mediator/worldBoss/WorldBossAutoFightBoardMediator.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGates.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "tool/ClientTextSeam.h"
#include "view/worldboss/WorldBossAutoFightSettingComponent.h"

WorldBossAutoFightBoardMediator::WorldBossAutoFightBoardMediator(std::string name,
                                                                 std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    autoCenterX = true;
}

WorldBossAutoFightBoardMediator::~WorldBossAutoFightBoardMediator() = default;

void WorldBossAutoFightBoardMediator::initBoardUI() {
    const auto& skin = viewComponent();
    if (!skin) return;
    setTitle(ClientText::get(TEXT_TITLE));
    setHelpID(HELP_ID);
    block1 = std::make_shared<WorldBossAutoFightSettingComponent>(worldboss::part(skin, "boss1", NAME), 1);
    block2 = std::make_shared<WorldBossAutoFightSettingComponent>(worldboss::part(skin, "boss2", NAME), 2);
    updataBoss(1);
    updataBoss(2);
}

void WorldBossAutoFightBoardMediator::initAfterShow() { updataFilter(true); }

void WorldBossAutoFightBoardMediator::unInit() {
    // The marks are cleared while the blocks are still in place, before the base class does its
    // own closing work.
    updataFilter(false);
    BaseBoardMediator::unInit();
}

void WorldBossAutoFightBoardMediator::updataBoss(int32_t b) {
    auto& block = b == 1 ? block1 : block2;
    auto boss = rt::find<FBWorldBossProxy>();
    if (!block || !boss) return;
    block->vipLevel = worldboss::vipLevel();
    block->setData(b == 1 ? boss->worldBossAutoFightSet1 : boss->worldBossAutoFightSet2,
                   b == 1 ? boss->passBoss1 : boss->passBoss2);
}

void WorldBossAutoFightBoardMediator::updataFilter(bool onScreen) {
    // built looks only at block1, which is enough because initBoardUI creates both blocks
    // together.
    if (!built()) return;
    auto boss = rt::find<FBWorldBossProxy>();
    const bool runs = onScreen && boss && boss->worldBossBtnEnabled;
    // Boss 1 is up until it is passed, then boss 2. With passBoss1 true and passBoss2 false this
    // gives 2; 0 matches neither block, so none is marked.
    const int32_t up = !boss ? 0 : !boss->passBoss1 ? 1 : !boss->passBoss2 ? 2 : 0;
    for (auto& block : {block1, block2}) {
        block->vipLevel = worldboss::vipLevel();
        block->setRunning(runs && block->boss() == up);
    }
}

GAME_MEDIATOR(WorldBossAutoFightBoardMediator)
