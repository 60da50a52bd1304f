#pragma once
// The grenade board's shell tab (tab 2, skin child "tab3board"): a page of
// a shell level with the shell damage (probability x the powder's hurt /
// 10000, truncated, from the player's powder row handed in), the next
// level's rate and the description 556. Any link of "expLabel" shows the
// player's level. The upgrade sends upgrade(2). The bomb uses "Bomb" + img
// of the shown row; after the explosion four texts "-" + damage rise from
// (420, 135), (600, 135), (535, 105) and (485, 165).
//
// When setDataByPage (a reply, the experience push, the return link) brings
// a running bomb's tab to another level, the bomb starts again with that
// row's clip; paging keeps the clip that plays.
#include <cstdint>
#include <memory>

#include "GameMvc/Mediator/department/GrenadeLineMediator.h"
#include "VO/grenade/GrenadeVO.h"

class GrenadeShellMediator : public GrenadeLineMediator {
public:
    static constexpr const char* NAME = "GrenadeShellMediator";
    static constexpr uint32_t TEXT_WORD = 504, TEXT_EXP = 508, TEXT_EXP_TIP = 536, TEXT_SHORT = 532, TEXT_DESC = 556;

    explicit GrenadeShellMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void setDataByPage(uint32_t level) override;
    // The player's powder row: the shell damage shown follows its hurt.
    virtual void setGrenadePowderVO(const GrenadeVOPtr& row);

    const GrenadeShellVOPtr& shownRow() const { return row_; }
    // The shell damage of the shown row with the powder row handed in.
    uint32_t damage() const;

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
    std::string explosionClass() const override { return row_ ? "Bomb" + row_->img : ""; }
    std::vector<std::pair<double, double>> damagePoints() const override {
        return {{420, 135}, {600, 135}, {535, 105}, {485, 165}};
    }

private:
    void drawDamage();
    GrenadeShellVOPtr row_, next_;
    GrenadeVOPtr powderRow_;
};
