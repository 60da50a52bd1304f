#pragma once
// The bookmark reward board ("FavoriteMediator", GameConst::FAVORITE_CONST,
// skin "FavoriteSkin" of "favoriteSwf"), opened by link 39 of the link
// router. Skin children: favorite_btn, hasGain_mc.
//
// Built once: the title (client text 20200) and the rewards of the group
// "favorite" of the game settings ("count", then "item" + k as "id,count")
// in one row of item views 68 apart from (211, 167); the taken mark hidden.
// The button asks the page to bookmark the game ("ADD_FAVORITE_EVENT"),
// claims the reward (op 444, empty) and shows it taken at once: the server
// decides, and a refusal is not shown. Building and closing the board send
// "UPDATE_FAVORITE_BTN_STATE". hasGain is what the enter snapshot says
// about the reward; the board does not read it.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

class ItemView;

class FavoriteMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "FavoriteMediator";
    static constexpr uint32_t TITLE = 20200;
    static constexpr double ROW_X = 211, ROW_Y = 167, ROW_STEP = 68;
    static constexpr const char* GROUP = "favorite";

    explicit FavoriteMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~FavoriteMediator() override;

    bool hasGain = false;  // the bookmark reward is taken

    std::shared_ptr<rt::DisplayObject> favorite_btn, hasGain_mc;
    std::vector<std::shared_ptr<ItemView>> items;

    void favoriteHandle();

protected:
    void initBoardUI() override;
    void unInit() override;

private:
    rt::ListenerScope listeners_;
};
