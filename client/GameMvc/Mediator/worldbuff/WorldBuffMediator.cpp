/*
 * Keeps an ordered list of buff icons and places them in a grid inside the container. Records come
 * in through initBuffList or addBuff, both of which make icons through makeIcon, where the limit
 * is applied. Position in the list alone decides an icon's tile, so layout has to follow a change
 * of the list, the fight state or the container.
 */
#include "GameMvc/Mediator/worldbuff/WorldBuffMediator.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"
#include "rt/display/Sprite.h"
#include "view/worldbuff/WorldBuffComponent.h"

namespace {
rt::LimitNotice iconNotice;
}  // namespace

WorldBuffMediator::WorldBuffMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

WorldBuffMediator::~WorldBuffMediator() = default;

void WorldBuffMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> view) {
    rt::Mediator::setViewComponent(std::move(view));
    // Icons made before the container arrived are put into it now.
    layout();
}

std::shared_ptr<WorldBuffComponent> WorldBuffMediator::makeIcon(WorldBuffVOPtr record) {
    if (!record) return nullptr;
    // With a limit of 20, the twentieth icon still fits and the next one is refused. A null result
    // tells the callers to add nothing.
    if (buffList_.size() >= iconLimit.unsignedValue()) {
        iconNotice.passed(iconLimit, "WorldBuffMediator: the buff strip is full; a buff is left out");
        return nullptr;
    }
    iconNotice.reset();
    auto icon = rt::make<WorldBuffComponent>();
    icon->setData(std::move(record));
    return icon;
}

void WorldBuffMediator::initBuffList(const std::vector<WorldBuffVOPtr>& records) {
    // The old icons go first, so they do not count towards the limit. Records that share an id
    // each get an icon here; only addBuff looks for one already shown.
    removeAllBuff();
    for (const auto& record : records)
        if (auto icon = makeIcon(record)) buffList_.push_back(std::move(icon));
    layout();
}

void WorldBuffMediator::addBuff(WorldBuffVOPtr record, int32_t position) {
    if (record && getBuffIndex(record->id) >= 0) {
        // The id is copied because the record is moved away in the same call that needs it.
        const uint32_t id = record->id;
        updateBuff(id, std::move(record));
        // The new record may have another type, which decides visibility during a fight.
        layout();
        return;
    }
    auto icon = makeIcon(std::move(record));
    if (!icon) return;
    // With 3 icons, position 1 inserts before the second; -1, 3 or more appends.
    if (position < 0 || std::size_t(position) >= buffList_.size()) buffList_.push_back(std::move(icon));
    else buffList_.insert(buffList_.begin() + position, std::move(icon));
    layout();
}

void WorldBuffMediator::updateBuff(uint32_t id, WorldBuffVOPtr record) {
    for (const auto& icon : buffList_)
        if (icon->data() && icon->data()->id == id) {
            icon->setData(std::move(record));
            return;
        }
}

WorldBuffVOPtr WorldBuffMediator::getBuffByID(uint32_t id) const {
    const int32_t i = getBuffIndex(id);
    return i < 0 ? nullptr : buffList_[std::size_t(i)]->data();
}

int32_t WorldBuffMediator::getBuffIndex(uint32_t id) const {
    for (std::size_t i = 0; i < buffList_.size(); ++i)
        if (buffList_[i]->data() && buffList_[i]->data()->id == id) return int32_t(i);
    return -1;
}

void WorldBuffMediator::removeAt(int32_t index) {
    if (index < 0 || std::size_t(index) >= buffList_.size()) return;
    // This copy keeps the icon alive after the erase, so it can still leave its parent.
    auto icon = buffList_[std::size_t(index)];
    buffList_.erase(buffList_.begin() + index);
    icon->removeSelf();
}

void WorldBuffMediator::removeBuff(uint32_t id) {
    // The index is unsigned, so it is tested before it is lowered; an empty list ends the loop at
    // once.
    for (std::size_t i = buffList_.size(); i-- > 0;)
        if (buffList_[i]->data() && buffList_[i]->data()->id == id) {
            removeAt(int32_t(i));
            break;
        }
    // Closes the gap, which removeAt leaves open.
    layout();
}

void WorldBuffMediator::removeAllBuff() {
    auto icons = std::move(buffList_);
    buffList_.clear();
    for (const auto& icon : icons) icon->removeSelf();
}

void WorldBuffMediator::setInFight(bool v) {
    inFight_ = v;
    // Overwrites a value given through setTilesPerRow.
    tilesPerRow_ = v ? FIGHT_PER_ROW : NORMAL_PER_ROW;
    xOffset_ = v ? FIGHT_X : NORMAL_X;
    yOffset_ = v ? FIGHT_Y : NORMAL_Y;
    layout();
}

// Takes effect at the next layout. The floor of 1 keeps the division by the row length valid.
void WorldBuffMediator::setTilesPerRow(int32_t n) { tilesPerRow_ = std::max(1, n); }

void WorldBuffMediator::layout() {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!container) return;
    const int32_t perRow = std::max(1, tilesPerRow_);
    for (std::size_t i = 0; i < buffList_.size(); ++i) {
        const auto& icon = buffList_[i];
        const int32_t n = int32_t(i);
        // Out of a fight, icon 7 falls in column 2 of row 1: x = 110 + 2 × 28 = 166, y = 80 + 44 =
        // 124. In a fight it is column 7 of row 0: (306, 88).
        icon->setPosition(xOffset_ + double(n % perRow) * (TILE_WIDTH + SPACING),
                          yOffset_ + double(n / perRow) * (TILE_HEIGHT + SPACING));
        // An icon without a record is hidden during a fight, as its type cannot be read.
        icon->setVisible(!inFight_ || (icon->data() && icon->data()->type == FIGHT_TYPE));
        container->addChild(icon);
    }
}

GAME_MEDIATOR(WorldBuffMediator)
