#pragma once
// The world buff strip of the HUD ("WorldBuffMediator"): the icons of the
// active world buffs (WorldBuffComponent) in the buff container the HUD
// hands over once through setViewComponent. Icon i stands at x offset +
// (i mod per row) × (TILE_WIDTH + SPACING), y offset + (i / per row) ×
// (TILE_HEIGHT + SPACING). Out of a fight: 5 per row from (110, 80), every
// icon shown; in a fight: 10 per row from (110, 88), only buffs of type 1
// shown, the others keeping their places hidden. The strip holds one icon
// per buff added (an add of a shown buff goes to its icon) and at most the
// `worldBuff.maxIcons` setting's icons; further ones are left out with one
// line.
#include <cstdint>
#include <memory>
#include <vector>

#include "VO/WorldBuffVO.h"
#include "rt/core/Limits.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class WorldBuffComponent;

class WorldBuffMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "WorldBuffMediator";
    static constexpr double TILE_WIDTH = 24, TILE_HEIGHT = 40, SPACING = 4;
    static constexpr int32_t NORMAL_PER_ROW = 5, FIGHT_PER_ROW = 10;
    static constexpr double NORMAL_X = 110, NORMAL_Y = 80, FIGHT_X = 110, FIGHT_Y = 88;
    static constexpr int32_t FIGHT_TYPE = 1;
    // What the strip can show below the player panel: four rows of five out
    // of a fight, two rows of ten in one.
    static inline rt::Limit iconLimit{"worldBuff.maxIcons", 20};

    explicit WorldBuffMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~WorldBuffMediator() override;

    void setViewComponent(std::shared_ptr<rt::DisplayObject> view) override;
    bool hasView() const { return viewComponent() != nullptr; }

    // Every icon is replaced by one per record, in order.
    void initBuffList(const std::vector<WorldBuffVOPtr>& records);
    // A new icon at the end (position -1) or at the position; a record of a
    // buff the strip shows goes to that icon instead.
    void addBuff(WorldBuffVOPtr record, int32_t position = -1);
    // The first icon of that id takes the record.
    void updateBuff(uint32_t id, WorldBuffVOPtr record);
    WorldBuffVOPtr getBuffByID(uint32_t id) const;
    int32_t getBuffIndex(uint32_t id) const;
    // Removes the icon nearest the end with that id.
    void removeBuff(uint32_t id);
    // Removes the icon at that position (nothing outside the list), without
    // a layout.
    void removeAt(int32_t index);
    void removeAllBuff();

    bool inFight() const { return inFight_; }
    // true: the in-fight layout (10 per row, type-1 buffs only); false: the
    // out-of-fight layout (5 per row, every buff).
    virtual void setInFight(bool v);
    int32_t tilesPerRow() const { return tilesPerRow_; }
    void setTilesPerRow(int32_t n);

    const std::vector<std::shared_ptr<WorldBuffComponent>>& buffList() const { return buffList_; }
    void layout();

private:
    std::shared_ptr<WorldBuffComponent> makeIcon(WorldBuffVOPtr record);

    std::vector<std::shared_ptr<WorldBuffComponent>> buffList_;
    bool inFight_ = false;
    int32_t tilesPerRow_ = NORMAL_PER_ROW;
    double xOffset_ = NORMAL_X, yOffset_ = NORMAL_Y;
};
