#pragma once
// The main HUD, in the small form the login road needs until the HUD is
// drawn: its first build asks to enter the game, and a record of what its
// self panel would show.
//
// First build (the first "SHOW_UI" of GameConst::MAINUI_CONST, after the
// LOGIN reply or the role creation): the start-up bar shows start-up text
// 15, the game settings' group table is filled, the view stays hidden, and
// "ENTER_S" is sent. After a role creation (LoginProxy::firstLogin) whose
// template exists, the player first takes the looks of that template, and
// after the request the opening cut-scene is asked for: the loader "LF_" +
// skin id joins the group "cg1All" and "SHOW_UI" goes out with
// GameConst::CG1_CONST.
// The enter snapshot makes the view visible (showView) before it reads.
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseUIMediator.h"

class PlayerVO;

class MainUIMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "MainUIMediator";
    static constexpr uint32_t ENTERING_TEXT_ID = 15;  // start-up text of the first build
    static constexpr const char* CUT_SCENE_GROUP = "cg1All";

    explicit MainUIMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    // What the self panel shows of the player.
    struct SelfInfo {
        std::string name;
        uint32_t lv = 0;
        int32_t vipLevel = 0;
        int32_t gold = 0;
        int32_t ticket = 0;
        int32_t armyVotes = 0;
        int32_t honour = 0;
        int32_t physicalPower = 0;
        int32_t forceValue = 0;
        int32_t forceLevel = 0;
    };
    const SelfInfo& selfInfo() const { return selfInfo_; }

    // Shows the player record in the self panel (one diagnostic line with
    // the name, level and currencies while the panel is not drawn).
    void setSelfInfo(const PlayerVO& player);
    // The combat power and its level.
    void setForceValue(int32_t value, int32_t level);
    // The honour of the self panel.
    void setHonour(int32_t value);

    // Makes the HUD visible (nothing before its first build).
    void showView();

protected:
    void initChildUI() override;

private:
    // A role just created: the player takes the template's looks (false:
    // the template is in no table).
    static bool dressAsCreated(PlayerVO& player, int32_t createId);
    void askForCutScene(const PlayerVO& player);

    SelfInfo selfInfo_;
};
