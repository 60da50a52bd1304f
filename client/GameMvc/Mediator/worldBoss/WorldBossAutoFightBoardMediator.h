#pragma once
// The automatic participation board ("WorldBossAutoFightBoardMediator",
// GameConst::WORLD_BOSS_AUTO_FIGHT_BOARD_CONST, skin
// "worldBossAutoFightBoardSkin" of "worldbossautofightSwf"): title client
// text 11014, help 11004, one WorldBossAutoFightSettingComponent per boss on
// the skin's `boss1` and `boss2`. Every showing marks the blocks (the boss
// that is up while the event runs is marked running and locked); leaving
// the screen unmarks them. The blocks are given their registrations when
// the board is built and when a join reply arrives (a later state message
// does not redraw a built board).
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class WorldBossAutoFightSettingComponent;

class WorldBossAutoFightBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "WorldBossAutoFightBoardMediator";
    static constexpr uint32_t TEXT_TITLE = 11014;
    static constexpr int HELP_ID = 11004;

    explicit WorldBossAutoFightBoardMediator(std::string name = NAME,
                                             std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~WorldBossAutoFightBoardMediator() override;

    void updataBoss1() { updataBoss(1); }
    void updataBoss2() { updataBoss(2); }
    // Gives boss b (1, else 2) its registration; nothing before the build.
    void updataBoss(int32_t b);
    // Marks both blocks; nothing before the build.
    void updataFilter(bool onScreen);
    bool built() const { return bool(block1); }

    std::shared_ptr<WorldBossAutoFightSettingComponent> block1, block2;

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;
};
