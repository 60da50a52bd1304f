#pragma once
// The action buttons of the item tip: fills the tip's button row for an
// item in the bag or a piece worn by a general. The action list is client
// text 2114 split at ","; a button's label is the text at its position, and
// a tapped button acts as the first position whose text equals its label.
//
// Order of a row: the sell button (client text 2507) first for a bag item
// while a store board shows (isShowStoreBtn); then, for a bag item, one
// button per entry u of its useType (position 2 + u; -1 skipped; position 5
// only with sCount above 0 and at least sCount in the stack), split (0) for
// a stack above 1; take off (10) for a worn piece; discard (1) for every
// item; and for a chip cell of the chip grid (15) or a mount hole (16)
// unlock (14) when the cell shows its chip locked, else lock (13).
//
// A tap closes the tip first, then: 0 the split dialog; 1 discard (at once
// below quality 3, else the discard dialog); 3 and 5 use one; 9 use the
// stack; 4 equip (the move into the current general's slot, then the
// general board); 10 take off into the bag; 13 and 14 the chip lock toggle.
// Sell: the whole stack at once below quality 4, else the sale dialog.
// Buttons are "buttonMc2" of "mainUISwf", pooled.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VO/ItemVo.h"
#include "rt/core/EventDispatcher.h"

class ItemView;
class ListView;
namespace rt {
class DisplayObject;
}

class ItemMenuView_Mobile {
public:
    static constexpr uint32_t ACTIONS_TEXT = 2114;
    static constexpr uint32_t SELL_TEXT = 2507;
    static constexpr const char* BUTTON_LIBRARY = "mainUISwf";
    static constexpr const char* BUTTON_SKIN = "buttonMc2";
    enum Position : int {
        SPLIT = 0,
        DISCARD = 1,
        USE = 3,
        EQUIP = 4,
        USE_BATCH = 5,
        USE_ALL = 9,
        TAKE_OFF = 10,
        LOCK = 13,
        UNLOCK = 14,
    };
    // Shared by all: the store board sets it while it shows.
    static inline bool isShowStoreBtn = false;

    explicit ItemMenuView_Mobile(ListView& row);
    ~ItemMenuView_Mobile();

    // Fills the row for the item; the chip cell is the tapped cell when it
    // is a chip cell, else null.
    void showMenu(const ItemVoPtr& item, const ItemView* chipCell);

    // The positions offered for the item, in row order (without the sell
    // button).
    static std::vector<int> positionsFor(const ItemVo& item, const ItemView* chipCell);
    // The first position of the list whose text equals the label; -1 when
    // none does.
    static int actionOf(const std::vector<std::string>& actions, const std::string& label);

    const std::vector<std::string>& actions() const { return actions_; }
    // The buttons of the row in order, the sell button first when shown.
    std::vector<std::shared_ptr<rt::DisplayObject>> buttons() const;
    const std::shared_ptr<rt::DisplayObject>& sellButton() const { return sell_; }
    // The label a button shows.
    std::string labelOf(const rt::DisplayObject& button) const;

    // What a tap does (the tip is closed first).
    void act(int position);
    void sellItem();

private:
    std::shared_ptr<rt::DisplayObject> makeButton();
    void tapped(rt::DisplayObject& button);

    ListView& row_;
    std::vector<std::string> actions_;
    std::shared_ptr<rt::DisplayObject> sell_;
    std::vector<std::shared_ptr<rt::DisplayObject>> pool_;
    std::vector<std::shared_ptr<rt::DisplayObject>> shown_;
    std::map<const rt::DisplayObject*, std::string> labels_;
    ItemVoPtr item_;
    rt::ListenerScope listeners_;
};
