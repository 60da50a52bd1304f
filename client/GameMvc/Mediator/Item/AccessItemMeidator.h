#pragma once
// The bag-full dialog ("ACCESSITEMMEIDATOR", GameConst::ACCESSITEM_CONST,
// skin "getItemsViewSkin" of "backpackSwf", bare frame): the items the
// server holds back while the bag is full, eight a page in four columns of
// 58 px cells with 4 px gaps at (28, 25). okBtn (client text 2302) takes
// them (op 371; the server's op 370 closes the dialog), cancelBtn (2303)
// closes it and the general board beside it without a request.
// Skin children: pageView (the page bar), okBtn, cancelBtn (each with a
// text field "label").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/ItemVo.h"

class HPageBar;
class ItemView;
class GridView;

class AccessItemMeidator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ACCESSITEMMEIDATOR";
    static constexpr int32_t PAGE_SIZE = 8;
    static constexpr int32_t COLUMNS = 4;
    static constexpr double GRID_X = 28, GRID_Y = 25, GRID_W = 250, GRID_H = 100;
    static constexpr uint32_t TEXT_OK = 2302, TEXT_CANCEL = 2303;

    explicit AccessItemMeidator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~AccessItemMeidator() override;

    // A new list: page 1 of ceil(n / 8); the page bar shows only for more
    // than one page.
    void changeItems(const std::vector<ItemVoPtr>& items);
    int32_t pageCount() const { return pageCount_; }
    const std::vector<std::shared_ptr<ItemView>>& cells() const { return cells_; }
    const std::shared_ptr<HPageBar>& pageBar() const { return pageBar_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;

private:
    void changeView();
    std::vector<ItemVoPtr> items_;
    std::vector<std::shared_ptr<ItemView>> cells_;
    std::shared_ptr<HPageBar> pageBar_;
    std::shared_ptr<GridView> grid_;
    int32_t pageCount_ = 0;
    rt::ListenerScope listeners_;
};
