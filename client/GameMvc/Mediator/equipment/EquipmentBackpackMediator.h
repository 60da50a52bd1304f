#pragma once
// The workshop's equipment bag grid ("EquipmentBackpackMediator"): made on
// its first listing inside the selection panel, where the figure stands; a
// window of 340 x 294 over `gridView`, four columns of 58 x 58 item cells
// (container kind 17) with gaps of 20, scrolled by the wheel or a drag. It
// lists the bag items whose kind is in `itemTypes`, equipment filtered by
// `showType` (1 all, 2 strengthenable, 3 resolvable), in bag order. One
// selection mark sits on the cell tapped last; a tap on an unlocked piece
// of equipment chooses it for the workshop (selection kind 4) and sends
// "EQUIPMENT_PANEL_SELECTED". A tap on another item only moves the mark.
//
// Once built it follows the bag, also while hidden: an added item of a
// listed kind gets a cell at the end (without the show-type test), a
// removed one loses its cell, a stack change sets the cell's count; on the
// resolve tab every bag change lists the resolvable pieces anew. A lock
// change locks or unlocks the cell; a locked piece cannot be chosen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/ItemVo.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class ClipPlayer;
class DisplayObjectContainer;
class Sprite;
}  // namespace rt
class DragScroll;
class GridView;
class ItemView;

class EquipmentBackpackMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "EquipmentBackpackMediator";
    static constexpr double PANE_W = 340, PANE_H = 294, CELL = 58;
    static constexpr int COLUMNS = 4, GAP = 20;

    explicit EquipmentBackpackMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~EquipmentBackpackMediator() override;

    // Sets the listing; the first call builds the grid inside `parent` at
    // (x, y), every call shows it (parent and place of the first call stay).
    void changeItemTypes(std::vector<int32_t> types, const std::shared_ptr<rt::DisplayObjectContainer>& parent,
                         double x, double y, int32_t show);
    // Visible, listed again, the mark paused.
    void show() override;
    // Hidden, the mark paused.
    void hide() override;
    // Puts the mark on the cell of that instance number and lets it play.
    void selectItemview(int32_t number);
    // The first cell whose item has that config id; null before the grid.
    ItemView* getItemViewByPropId(int32_t configId) const;
    // The cell of that instance number, or null.
    ItemView* cellOf(int32_t number) const;
    std::vector<ItemView*> cells() const;

    std::vector<int32_t> itemTypes;
    int32_t showType = 1;
    // What the panel that lists the grid does once the grid has followed a
    // bag change (set by the panel with each listing).
    std::function<void()> afterBagChange;
    std::shared_ptr<GridView> gridView;
    const std::shared_ptr<rt::ClipPlayer>& selectionMark() const { return mark_; }
    // The cell the mark sits on, or null.
    ItemView* markedCell() const;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void build(const std::shared_ptr<rt::DisplayObjectContainer>& parent, double x, double y);
    void list();
    void addCell(const ItemVoPtr& item);
    void drawBackground();
    void pick(rt::Event& e);
    void mark(ItemView& cell, bool play);
    void pauseMark();
    bool listedKind(const ItemVo& item) const;

    std::shared_ptr<rt::Sprite> container_, window_, background_;
    std::unique_ptr<DragScroll> scroll_;
    std::shared_ptr<rt::ClipPlayer> mark_;
    rt::ListenerScope listeners_;
};
