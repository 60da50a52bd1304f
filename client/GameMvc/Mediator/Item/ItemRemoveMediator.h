#pragma once
// The discard dialog ("ItemRemoveMediator", GameConst::ITEMREMOVEVIEW_CONST,
// skin "removeSkin" of "backpackSwf"), filled through
// "ITEM_REMOVE_INFO_CHANGE" [item, "remove"] (ItemMenuHandleViewChangeCmd).
// Skin children: bg, descTxt (client text 2402, the item's coloured name,
// "?"), affirmLabel (2403), inputBg, yesTxt, okBtn (2405), cancelBtn
// (2404), each button with a label field. The item shows in a cell with
// the small background. OK sends "S_ITEM_REMOVE" [container, index] and
// closes; a quality-5 item needs "yes" typed first (bg 180 -> 250).
#include "GameMvc/Mediator/Item/ItemDialogMediator.h"

class ItemRemoveMediator : public ItemDialogMediator {
public:
    static constexpr const char* NAME = "ItemRemoveMediator";
    static constexpr uint32_t TEXT_DESC = 2402, TEXT_AFFIRM = 2403, TEXT_CANCEL = 2404, TEXT_OK = 2405;
    static constexpr double HEIGHT = 180, HEIGHT_WITH_WORD = 250, BUTTONS_Y = 130;

    explicit ItemRemoveMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void changeRemoveItem(const ItemVoPtr& item);

    std::shared_ptr<rt::TextField> descTxt;

protected:
    void initBoardUI() override;
    void confirmed() override;
};
