#pragma once
// Bodies of the bag's notifications: what the bag and equipment packets tell
// the screens, and the item requests the screens hand to the request
// commands. The names declare these types (EventConst.tsv, packet_ops.tsv);
// only this header defines them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class SendPacket;

namespace rt {
class DisplayObject;  // rt/display/DisplayObject.h
}
class ItemVo;    // VO/ItemVo.h
class EquipVo;   // VO/EquipVo.h
class ItemView;  // view/Item/ItemView.h

// "ITEM_BACKPACK_ITEMCOUNTCHANGE": a bag stack changed; `count` is what the
// player owns of its config id after the change (BackpackProxy::
// getItemCountById).
struct ItemCountChange {
    enum Kind : int32_t { ADDED = 1, REMOVED = 2, STACK = 3 };
    std::shared_ptr<ItemVo> item;
    int32_t count = 0;
    int32_t kind = ADDED;
};

// "GENERAL_EQUIPINFO_CHANGE": a general of that owner kind (1 the roster,
// 2 the hometown list) now wears `item`.
struct EquipChange {
    int32_t generalId = 0;
    std::shared_ptr<ItemVo> item;
    int32_t ownerKind = 1;
};

// "GENERAL_EQUIPINFO_REMOVE": a general took off the piece of a slot; null
// when it wore nothing there.
struct EquipRemoval {
    int32_t generalId = 0;
    std::shared_ptr<EquipVo> item;
};

// "BACKPACK_LOCK_ITEM": the bag item of that instance number is locked or
// unlocked.
struct ItemLockChange {
    int32_t number = 0;
    bool locked = false;
    bool operator==(const ItemLockChange&) const = default;
};

// "BACKPACK_LOCK_ITEM_CMD": a workshop locks a record (with one of the
// LockTips texts as its reason) or unlocks it (reason "").
struct ItemLockRequest {
    std::shared_ptr<ItemVo> item;
    bool locked = false;
    std::string reason;
};

// "ITEM_MOVE_S": move an item between containers (ContainerType codes).
// destPos lies within the shown page for the bag; a worn piece is named by
// its slot. The owner kind and general go out only with a general id of 0
// or above; the equipment id only for the inlay containers 7 and 9.
struct ItemMoveRequest {
    int32_t sourceContainerType = 0;
    int32_t sourcePos = 0;
    int32_t destContainerType = 0;
    int32_t destPos = 0;
    std::optional<int32_t> gid;  // general id
    int32_t ctype = 1;           // owner kind of the general
    int32_t equipId = 0;
};

// "ITEM_USE_S": use `num` units of the bag grid `index`.
struct ItemUseRequest {
    int32_t index = 0;
    int32_t num = 1;
};
void write(SendPacket& p, const ItemUseRequest& body);

// "ITEM_SPLIT_S": split `count` units off a grid of a container.
struct ItemSplitRequest {
    int32_t container = 1;
    int32_t index = 0;
    int32_t count = 0;
};
void write(SendPacket& p, const ItemSplitRequest& body);

// "ITEM_SALE_S": sell `count` units of the bag grid `index`.
struct ItemSaleRequest {
    int32_t index = 0;
    int32_t count = 0;
};
void write(SendPacket& p, const ItemSaleRequest& body);

// "S_ITEM_REMOVE": discard the item of a grid of a container.
struct ItemRemoveRequest {
    int32_t container = 1;
    int32_t index = 0;
};
void write(SendPacket& p, const ItemRemoveRequest& body);

// "BACKPACK_SHOW": the bag panel docks into `container` at (x, y).
struct BackpackDock {
    std::shared_ptr<rt::DisplayObject> container;
    double x = 0;
    double y = 0;
};

// "ITEM_REMOVE_INFO_CHANGE": hands an item to the discard dialog (mode
// "remove") or the split dialog ("split") once it is on screen; other modes
// do nothing.
struct ItemMenuChange {
    static constexpr const char* REMOVE = "remove";
    static constexpr const char* SPLIT = "split";
    std::shared_ptr<ItemVo> item;
    std::string mode;
};

// "CHIP_COMPOUND_S": a chip request by kind (1 a drop on a chip, 2 merge
// all confirmed, 3 the lock toggle of a chip, 4 merge all, 5 a merge
// confirmed); `index` names the chip's instance number for 2 and 3. A drop
// names the target place of the chip grid, the cell there (none for an
// empty place) and the cell of the dragged chip; a confirmed merge the two
// numbers the server named.
struct ChipCompoundRequest {
    enum Type : int32_t { DROP = 1, MERGE_ALL_CONFIRMED = 2, LOCK = 3, MERGE_ALL = 4, MERGE_CONFIRMED = 5 };
    int32_t type = LOCK;
    int32_t index = 0;
    int32_t descPos = 0;
    std::shared_ptr<ItemView> descItemView = nullptr;
    std::shared_ptr<ItemView> sourceItemView = nullptr;
    int32_t index1 = 0;
    int32_t index2 = 0;
};

// "CHIP_MOVE": a chip cell of the chip grid moves from one place to another
// (a drop onto an empty place; local to the grid).
struct ChipMove {
    int32_t from = 0;
    int32_t to = 0;
};

// "ITEM_DRAG_ADD_TARGETVIEW": a sprite that takes dropped item cells, with
// the container code (ContainerType) a drop onto it means.
struct DragTarget {
    std::shared_ptr<rt::DisplayObject> sprite;
    int32_t code = 0;
};

// "OPEN_BOARD_DATA": the buy-grid dialog for a tapped closed grid of a
// container (1 the bag), with the seconds left of the next grid's timed
// opening and whether that countdown runs.
struct OpenGridData {
    int32_t type = 1;
    int32_t index = 0;
    int32_t leftTime = 0;
    bool isStart = false;
};

// "CONTAINER_ADDPOSITION_S": open every closed grid of a container up to a
// grid index (byte container, int grid index on the wire).
struct GridPurchase {
    int32_t container = 1;
    int32_t index = 0;
};
