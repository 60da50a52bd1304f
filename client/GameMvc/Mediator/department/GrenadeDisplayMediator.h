#pragma once
// The grenade board's display tab (tab 0, skin child "tab1board"): the
// grenade's power and a browser of every powder and shell level.
//
// The selectors "selectBoard1" (powder) and "selectBoard2" (shell) choose
// the kind; "selectedBg1" / "selectedBg2" mark it and only the other
// kind's selector acts. Choosing a kind browses the player's row of it,
// while paging goes on from the level last browsed of that kind. "nextBtn"
// and "preBtn" page the selected kind (hidden at the row count and at 1);
// the return link "expLabel" (client text 554, shown while the browsed row
// of the selected kind is not the player's) browses the player's rows.
//
// A redraw: the large picture of the browsed row of the selected kind;
// "probabilityLabel" 505 + the browsed powder rate; the four effect cells
// with the powder ("bg" frame 1), none with the shell (frame 2); the side
// panel: the powder "Lv" and hurt with its icon, the shell "Lv" and the
// shell damage (truncated probability x the browsed powder hurt / 10000)
// with its icon; and the power roll. updateForceValue rolls the power digits
// ("grenardBitmapData") over 1 s from the number shown to totalPoint of the
// player's powder row; the damage digits use "hurtBitmapData".
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/grenade/GrenadeVO.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace rt
class BitmapText;
class GrenadeEffectCells;
class ImageComponent;
class ScrollBitmapText;

class GrenadeDisplayMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "GrenadeDisplayMediator";
    static constexpr const char* LIBRARY = "grenadeSwf";
    static constexpr const char* POWER_DIGITS = "grenardBitmapData";
    static constexpr const char* HURT_DIGITS = "hurtBitmapData";
    static constexpr uint32_t TEXT_POWDER = 501, TEXT_POWDER_HURT = 502, TEXT_SHELL = 503, TEXT_SHELL_HURT = 504,
                              TEXT_RATE = 505, TEXT_RETURN = 554;
    static constexpr double ROLL_S = 1;
    enum class Kind { Powder, Shell };

    explicit GrenadeDisplayMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~GrenadeDisplayMediator() override;

    // Builds the tab over its skin (once).
    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    virtual void updateForceValue();

    Kind kind() const { return kind_; }
    uint32_t browsedLevel() const { return kind_ == Kind::Powder ? powderLevel_ : shellLevel_; }
    const GrenadeVOPtr& browsedPowder() const { return powder_; }
    const GrenadeShellVOPtr& browsedShell() const { return shell_; }
    // The power the digits roll to or show.
    uint32_t powerShown() const { return powerShown_; }

    std::shared_ptr<rt::DisplayObject> selectBoard1, selectBoard2, selectedBg1, selectedBg2, nextBtn, preBtn,
        marketValueLogo;
    std::shared_ptr<rt::MovieClip> bg;
    std::shared_ptr<rt::TextField> expLabel, probabilityLabel, powderLvLabel, shellLvLabel;
    std::shared_ptr<ImageComponent> picture, powderIcon, shellIcon;
    std::shared_ptr<ScrollBitmapText> powerDigits;
    std::shared_ptr<BitmapText> powderHurtDigits, shellHurtDigits;
    std::unique_ptr<GrenadeEffectCells> cells;

private:
    void select(Kind kind);
    void turn(int step);
    void backToPlayer();
    void redraw();

    Kind kind_ = Kind::Powder;
    GrenadeVOPtr powder_;
    GrenadeShellVOPtr shell_;
    uint32_t powderLevel_ = 0, shellLevel_ = 0;
    size_t powderRows_ = 0, shellRows_ = 0;
    uint32_t powerShown_ = 0;
    rt::ListenerScope listeners_;
};
