#pragma once
// The other player's card board ("PLAYGENERALLISTINFOMEDIATOR", GameConst::
// PLAYGENERALLISTINFO_CONST: skin "PlayGeneralViewSkin" of "generalSwf",
// small window 414 wide over the dim mask, title mobile text 200). It shows
// the card's generals read only: the list and detail of the own board,
// with the viewed player's name in bold and server name on top, and no
// bag, rename button, talent shortcut or notices.
//
// Each card is filled forced (the list is always rebuilt) and its first
// general shown forced. The VIP badge shows only while the card's first
// general (the viewed player's own character) is shown and has a VIP level
// above 0. A tap on a cell selects through "GENERALLIST_SELECT_ITEM" [1, id].
#include <memory>
#include <vector>

#include "GameMvc/Mediator/General/GeneralListInfoBaseMediator.h"

class PlayGeneralListInfoMediator : public GeneralListInfoBaseMediator {
public:
    static constexpr const char* NAME = "PLAYGENERALLISTINFOMEDIATOR";
    static constexpr uint32_t TEXT_TITLE = 200;  // of the mobile text table
    static constexpr int WIDTH = 414;

    explicit PlayGeneralListInfoMediator(const std::string& name = NAME,
                                         std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~PlayGeneralListInfoMediator() override;

    void initItems(const std::vector<GeneralVOPtr>& generals, int32_t selectedId, bool force = false) override;

    std::vector<GeneralVOPtr> gvos;
    std::shared_ptr<rt::TextField> nameTextLabel, serverNameText;

protected:
    void initBoardUI() override;
    void setVipVisible() override;
    void setGiftImgInfo(ImageComponent& picture) override;
    void changeItemTip(rt::MovieClip& cell, const GeneralVO& general) override;
};
