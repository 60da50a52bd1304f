#pragma once
// The settings board ("SettingMediator", GameConst::SETTING_CONST, skin
// "SettingSkin" of "settingSwf", frameless: the skin is the whole board,
// centred, and its own closeBtn closes it). Opened by the HUD's settingBtn.
// Skin children: closeBtn, cb_music and cb_hide (check boxes: unSelected,
// selected, label), forumBtn, userCenterBtn, tevouserCenterBtn.
//
// cb_music is ticked while music is off, set once when the board is built;
// each change by the player asks the server to flip the sound ("GAME_SET_S").
// cb_hide (client text 9923, clear) flips the other players in the city
// ("CITY_SHOW_OTHER_ROLE"). forumBtn opens the channel's forum; the user
// centre button (tevouserCenterBtn on the Tevo servers, userCenterBtn on
// the others; the other one hides) shows only when the channel offers a
// user centre.
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

class CheckBox;

class SettingMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "SettingMediator";
    static constexpr uint32_t TEXT_HIDE = 9923;

    explicit SettingMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~SettingMediator() override;

    std::shared_ptr<CheckBox> musicBox, hideBox;
    std::shared_ptr<rt::DisplayObject> closeButton, forumBtn, userCenterBtn, tevouserCenterBtn;

protected:
    void initBoardUI() override;

private:
    rt::ListenerScope listeners_;
};
