#pragma once
// What the mall's and the stores' buy dialogs and the quick-buy prompt
// share: a small framed window (dimmed behind), children found by name
// with one line for a missing one, the count field "numTxt" (digits only,
// at most 5) with its steppers "downBtn" and "upBtn", and the Enter key:
// from a fill until the dialog acts or leaves the screen, the release of
// key 13 on the stage does what the dialog's buy button does while that
// button is enabled.
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/ItemVo.h"
#include "rt/core/EventDispatcher.h"

class ItemView;
namespace rt {
class TextField;
}

class MallDialogMediator : public BaseBoardMediator {
public:
    static constexpr uint32_t ENTER_KEY = 13;
    static constexpr uint32_t GREEN = 0x009900, RED = 0xFF0000;
    static constexpr uint32_t TEXT_NO_ROOM = 2148;  // "{p}": the room left in the bag
    static constexpr int32_t NUMBER_LIMIT = 10000000;

    MallDialogMediator(std::string name, std::shared_ptr<rt::DisplayObject> view, int width);
    ~MallDialogMediator() override;

    // The count shown (at least 1).
    int32_t count() const { return count_; }
    // Sets the count (below 1 becomes 1), writes it back and applies it.
    void setCount(int64_t count);
    // Whether the bag takes `count` units of the item (true without a bag),
    // and the room it has for it.
    static bool bagTakes(const ItemVo& item, int32_t count);
    static int32_t bagRoom(const ItemVo& item, int32_t count);
    const std::shared_ptr<ItemView>& itemCell() const { return cell_; }
    std::shared_ptr<rt::TextField> numTxt;

protected:
    std::shared_ptr<rt::DisplayObject> child(const char* name);
    std::shared_ptr<rt::TextField> textChild(const char* name);
    void setText(const std::shared_ptr<rt::TextField>& field, uint32_t textId);
    // A button with its label and tap handler.
    std::shared_ptr<rt::DisplayObject> button(const char* name, uint32_t label, std::function<void()> tap);
    // Wires the count field and its steppers to setCount.
    void bindCount();
    // Shows the item in a cell with the small background at (x, y).
    void showCell(const ItemVoPtr& item, double x, double y);
    // Starts the Enter-key watch; `act` runs on a release of Enter while
    // `enabled` answers true. stopEnter ends it.
    void watchEnter(std::function<bool()> enabled, std::function<void()> act);
    void stopEnter() { enter_.clear(); }
    // The count changed (after setCount): the dialog's totals and checks.
    virtual void applyCount() {}
    void unInit() override;

    rt::ListenerScope listeners_;

private:
    int32_t count_ = 1;
    std::shared_ptr<ItemView> cell_;
    rt::ListenerScope enter_;
};
