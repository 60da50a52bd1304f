#pragma once
// The grenade board's powder tab (tab 1, skin child "tab2board"): a page
// of a powder level with its damage (hurt), the next level's damage, the
// experience bar "powderMask"."maskBar" (experience / maxExp, at most 1, at
// the player's level; 0 elsewhere and while maxExp is 0), the four effect
// cells and the description 555. At the player's level the experience line
// is a link "event:mine" that the board turns into the mining tab; any other
// link of "expLabel" shows the player's level and goes no further. The
// upgrade sends upgrade(1). The bomb uses "Bomb" + img of the player's shell
// row, taken at each start; after the explosion one text "-" + hurt rises
// from (560, 125).
#include <cstdint>
#include <memory>

#include "GameMvc/Mediator/department/GrenadeLineMediator.h"
#include "VO/grenade/GrenadeVO.h"

class GrenadeEffectCells;

class GrenadePowderMediator : public GrenadeLineMediator {
public:
    static constexpr const char* NAME = "GrenadePowderMediator";
    static constexpr uint32_t TEXT_WORD = 502, TEXT_EXP = 507, TEXT_EXP_TIP = 524, TEXT_SHORT = 531, TEXT_DESC = 555;

    explicit GrenadePowderMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~GrenadePowderMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    // The player's shell row: its picture selects the explosion clip.
    virtual void setGrenadeShellVO(const GrenadeShellVOPtr& row) { shellRow_ = row; }

    const GrenadeVOPtr& shownRow() const { return row_; }
    std::shared_ptr<rt::DisplayObject> maskBar;
    std::unique_ptr<GrenadeEffectCells> cells;

protected:
    const char* pageName() const override { return NAME; }
    uint32_t lineType() const override;
    size_t rowCount() const override;
    uint32_t levelWord() const override { return TEXT_WORD; }
    uint32_t shortTip() const override { return TEXT_SHORT; }
    uint32_t expTip() const override { return TEXT_EXP_TIP; }
    bool takeRow(uint32_t level) override;
    uint32_t rowMaxExp() const override { return row_ ? row_->maxExp : 0; }
    std::string nextGain() const override;
    uint32_t playerLevel() const override;
    uint32_t playerExp() const override;
    std::string experienceLine(uint32_t exp, uint32_t maxExp) const override;
    std::string picturePath() const override;
    void drawPage(bool ownLevel) override;
    std::string explosionClass() const override;
    std::vector<std::pair<double, double>> damagePoints() const override { return {{560, 125}}; }
    void linkTapped(rt::Event& e) override;

private:
    GrenadeVOPtr row_, next_;
    GrenadeShellVOPtr shellRow_;
};
