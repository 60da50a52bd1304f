#pragma once
// The split dialog ("ITEMSPLITMEDIATOR", GameConst::ITEMSPLITVIEW_CONST,
// skin "splitSkin" of "backpackSwf"), filled through
// "ITEM_REMOVE_INFO_CHANGE" [item, "split"] (ItemMenuHandleViewChangeCmd).
// Skin children: bg, descTxt (the item's coloured name and client text
// 2602), numTxt (digits only), downBtn, upBtn, okBtn (2604), cancelBtn
// (2603). The count runs from 1 to the stack - 1 and starts at the top;
// typed and stepped counts are held in that range. OK sends "ITEM_SPLIT_S"
// [container, index, count] and closes.
#include "GameMvc/Mediator/Item/ItemDialogMediator.h"

class ItemSplitMediator : public ItemDialogMediator {
public:
    static constexpr const char* NAME = "ITEMSPLITMEDIATOR";
    static constexpr uint32_t TEXT_DESC = 2602, TEXT_CANCEL = 2603, TEXT_OK = 2604;
    static constexpr double HEIGHT = 180, BUTTONS_Y = 130;

    explicit ItemSplitMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void changeSokitItem(const ItemVoPtr& item);
    int32_t count() const { return count_; }
    int32_t minCount() const { return min_; }
    int32_t maxCount() const { return max_; }
    // Holds the count in range and shows it.
    void setCount(int64_t count);

    std::shared_ptr<rt::TextField> descTxt, numTxt;
    std::shared_ptr<rt::DisplayObject> downBtn, upBtn;

protected:
    void initBoardUI() override;
    void confirmed() override;

private:
    int32_t count_ = 1, min_ = 1, max_ = 1;
};
