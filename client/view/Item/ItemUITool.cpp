/*
 * Attaches mouse and text listeners to item cells and count dialogs. For drags it keeps one record
 * per cell, holding a lasting press listener and a pair of short-lived ones that exist only
 * between a press and the next move or release. The count input keeps no record: its state is the
 * text of the field itself.
 */
#include "view/Item/ItemUITool.h"

#include <charconv>
#include <memory>
#include <unordered_map>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"
#include "rt/text/TextField.h"
#include "view/Item/ItemView.h"

namespace {

// The press handling of each registered cell.
struct Drag {
    // Tells a live cell from a new one that was created at the same address as a registered cell
    // that has gone.
    std::weak_ptr<rt::DisplayObject> cell;
    rt::ListenerScope press;
    rt::ListenerScope wait;
};

std::unordered_map<const ItemView*, std::unique_ptr<Drag>>& drags() {
    static std::unordered_map<const ItemView*, std::unique_ptr<Drag>> map;
    return map;
}

}  // namespace

void ItemUITool::registerItemDrag(ItemView& view) {
    auto& drag = drags()[&view];
    // Registering a live cell again changes nothing; a record whose cell has expired is replaced.
    if (drag && !drag->cell.expired()) return;
    drag = std::make_unique<Drag>();
    drag->cell = view.self();
    ItemView* cell = &view;
    Drag* d = drag.get();
    // The listeners hold the record by plain pointer. It lives behind a unique_ptr, so it keeps
    // its address when the map grows.
    d->press.listen(view, rt::MouseEvent::MOUSE_DOWN, [cell, d](rt::Event&) {
        // Tested at the press, so a cell may be registered while empty and filled later.
        if (!cell->itemVo()) return;
        d->wait.clear();
        d->wait.listen(*cell, rt::MouseEvent::MOUSE_MOVE, [cell, d](rt::Event&) {
            d->wait.clear();
            rt::Facade::getInstance().send(EventConst::ITEM_DRAG_M, cell->clone());
        });
        d->wait.listen(*cell, rt::MouseEvent::MOUSE_UP, [d](rt::Event&) { d->wait.clear(); });
    });
}

void ItemUITool::removeItemDrag(ItemView& view) { drags().erase(&view); }

void ItemUITool::registerNumChnage(rt::DisplayObjectContainer& view, Handler handler) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(view.getChildByName("numTxt"));
    if (!field) return;
    field->setRestrict("0-9");
    field->setMaxChars(5);
    auto step = [field, handler](int by) {
        const std::string text = field->text();
        int count = 0;
        // Text that does not parse leaves count at 0. The handler runs after the write, so it
        // reads the new value.
        std::from_chars(text.data(), text.data() + text.size(), count);
        field->setText(std::to_string(count + by));
        if (handler) handler(nullptr);
    };
    if (auto down = view.getChildByName("downBtn"))
        down->addEventListener(rt::MouseEvent::CLICK, [step](rt::Event&) { step(-1); });
    if (auto up = view.getChildByName("upBtn"))
        up->addEventListener(rt::MouseEvent::CLICK, [step](rt::Event&) { step(1); });
    field->addEventListener(rt::Event::CHANGE, [handler](rt::Event& e) {
        if (handler) handler(&e);
    });
}

// The press handling of the game's cells.
GAME_CLASS_RESET(ItemUITool, Game) { drags().clear(); }
