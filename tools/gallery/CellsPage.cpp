/*
 * Builds a still board of sample item cells in titled panels. The two helpers share the work: one
 * fetches a record by config id, or a blank one, and the other lays cells out from left to right
 * and hands each back. The constructor alters a record first and makes the view from it
 * afterwards, then keeps the view in a field of the page. Everything is done once there, and the
 * finished board is ready to be added to a display tree.
 */
#include "CellsPage.h"

#include <string>

#include "GalleryText.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/ChipItemVo.h"
#include "VO/ContainerType.h"
#include "VO/EquipVo.h"
#include "rt/core/Timers.h"
#include "rt/text/TextField.h"
#include "view/Item/ChipItemView.h"
#include "view/Item/EmptyItemView.h"
#include "view/Item/EquipView.h"
#include "view/Item/ItemView.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace gallery {

namespace {

constexpr int32_t MEDKIT = 110000001, RIFLE = 210000001, CHIP = 310000102;

// A framed panel with its title, holding cells in a row below the title.
class Panel {
public:
    // Cells start 30 below the panel's top because the title, placed at y + 6 and 20 high, ends at
    // y + 26.
    Panel(rt::Sprite& board, double x, double y, double w, const std::string& title, double gap = 16)
        : x_(x + 14), y_(y + 30), gap_(gap) {
        auto back = rt::make<rt::Sprite>();
        auto& g = back->graphics();
        g.lineStyle(1, 0x5a5040);
        g.beginFill(0x1c2026);
        g.drawRoundRect(x, y, w, 146, 10);
        g.endFill();
        board.addChild(back);
        board.addChild(text(title, x + 10, y + 6, w - 20, 0xffd200));
        board_ = &board;
    }
    // Puts a cell at the next place, with a note under it.
    template <class Cell>
    std::shared_ptr<Cell> add(std::shared_ptr<Cell> cell, const std::string& note) {
        // The note starts 6 left of the cell and is 12 wider, so it reaches equally far out on
        // both sides. With the default gap of 16, neighbouring notes stay 4 apart.
        cell->setPosition(x_, y_);
        board_->addChild(cell);
        board_->addChild(text(note, x_ - 6, y_ + cell->h + 4, cell->w + 12, 0xb0b8c0));
        x_ += cell->w + gap_;
        return cell;
    }

private:
    // Borrowed: the panel is only a layout cursor, and what it adds stays on the board after the
    // panel is gone.
    rt::Sprite* board_;
    // Where the next cell goes. Only x_ moves, so a row never wraps.
    double x_, y_, gap_;
};

ItemVoPtr item(int32_t id, int32_t kind) {
    auto vo = ItemXmlUtil::createItemById(id, kind);
    if (!vo) vo = std::make_shared<ItemVo>();  // a table without the sample row: a blank record
    // A default for the callers; those that need another container overwrite it before they make
    // the view.
    vo->containerType = ContainerType::BACKPACK;
    return vo;
}

}  // namespace

CellsPage::CellsPage() : board(rt::make<rt::Sprite>()) {
    auto& g = board->graphics();
    g.beginFill(0x101316);
    g.drawRect(0, 0, GameConst::BASE_STAGE_WIDTH, GameConst::BASE_STAGE_HEIGHT);
    g.endFill();

    Panel counts(*board, 8, 8, 392, "数量 · 1 不显示, 9999, 1W; 容器19 显示 1");
    // Pairs of stack and container. The stack of 1 comes twice, so that the container alone makes
    // the difference.
    const std::pair<int32_t, int32_t> stacks[] = {{1, 1}, {5, 1}, {9999, 1}, {12345, 1}, {1, 19}};
    for (auto [stack, container] : stacks) {
        auto vo = item(MEDKIT, 1);
        vo->currentStack = stack;
        vo->containerType = container;
        labels.push_back(counts.add(rt::make<ItemView>(vo, true, 1), "堆叠 " + std::to_string(stack)));
    }

    // Six cells share this row, so the gap drops from 16 to 4, which saves 5 * 12 = 60 units.
    Panel qualities(*board, 408, 8, 384, "品质边框 1 至 6", 4);
    for (int32_t q = 1; q <= 6; ++q) {
        auto vo = item(MEDKIT, 1);
        vo->quality = q;
        borders.push_back(qualities.add(rt::make<ItemView>(vo, true, 0), "品质 " + std::to_string(q)));
    }

    Panel special(*board, 8, 162, 256, "特殊属性 · 动态边框");
    for (int32_t q : {4, 5}) {
        auto rifle = std::dynamic_pointer_cast<EquipVo>(item(RIFLE, 2));
        // The blank record from item() is a plain ItemVo, which fails the cast, yet the next lines
        // need a field of EquipVo.
        if (!rifle) rifle = std::make_shared<EquipVo>();
        rifle->quality = q;
        rifle->superAttrActivate = true;
        if (q == 4) superSmall = special.add(rt::make<ItemView>(rifle, true, 1), "品质4 小格");
        else superLarge = special.add(rt::make<ItemView>(rifle, true, 2), "品质5 大格");
    }

    Panel badges(*board, 272, 162, 256, "锁定 · 限时 · 过期");
    auto lockedVo = item(MEDKIT, 1);
    lockedVo->isLock = true;
    locked = badges.add(rt::make<ItemView>(lockedVo, true, 1), "锁定");
    auto timedVo = item(MEDKIT, 1);
    // An end point on the rt timer's scale, not a length: the present reading plus 3,600,000.
    timedVo->countdownTime = rt::getTimer() + 3600 * 1000;
    timed = badges.add(rt::make<ItemView>(timedVo, true, 1), "限时");
    auto expiredVo = item(MEDKIT, 1);
    expiredVo->countdownTime = -1;
    expired = badges.add(rt::make<ItemView>(expiredVo, true, 1), "已过期");

    Panel chips(*board, 536, 162, 256, "芯片 · 等级与芯片锁");
    for (int32_t container : {ContainerType::CHIP_SYNETHESIS, ContainerType::MOUNT_CHIP}) {
        auto vo = std::dynamic_pointer_cast<ChipItemVo>(item(CHIP, 3));
        if (!vo) vo = std::make_shared<ChipItemVo>();
        // The container is the one thing that differs between the two chips.
        vo->containerType = container;
        vo->isLockChip = true;
        auto cell = chips.add(rt::make<ChipItemView>(vo, true, 1),
                              container == ContainerType::MOUNT_CHIP ? "坐骑孔 未开" : "芯片格 锁定");
        (container == ContainerType::MOUNT_CHIP ? mountHole : chip) = cell;
    }

    Panel slots(*board, 8, 316, 256, "武将装备格");
    emptySlot = slots.add(rt::make<GeneralEquipView>(nullptr, true, 1, 2), "空帽子格");
    auto worn = item(RIFLE, 2);
    // item() has put the record in the backpack; the slot's container has to replace that before
    // the view is made.
    worn->containerType = ContainerType::GENERAL;
    wornSlot = slots.add(rt::make<GeneralEquipView>(worn, true, 1, 1), "已穿武器");

    Panel grids(*board, 272, 316, 256, "背包 · 未开格子");
    lockedGrid = grids.add(rt::make<EmptyItemView>(), "锁定");
    lockedGrid->setState(EmptyItemView::LOCK);
    nextGrid = grids.add(rt::make<EmptyItemView>(), "开启倒计时");
    nextGrid->setState(EmptyItemView::COUNT_DOWN);
    // Set once to 135; nothing on this page moves it on.
    nextGrid->changeMask(135);
}

}  // namespace gallery
