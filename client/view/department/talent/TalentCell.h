#pragma once
// One talent of the talent board, on its skin (a "cell" + row + column
// child of "talentSkin") with `numLabel` (the points it needs), `numMC`
// (frame 1: can be opened, frame 2: locked) and `canUpdateLogo` (the
// highlight, hidden at first). The icon ("icon/" + img + ".j" under the
// image folder) sits at 4, 4 just below numMC, the highlight just below
// the icon.
//
// Looks by status: 0 a grey-black icon, the points and frame 2; 1 the
// icon in colour, the points, frame 1, a hand cursor and the highlight
// while the pointer is over the cell; 2 the icon in colour alone. Holding
// the cell shows its tooltip: name, description and, while not opened,
// client text 151 and the points, green when the player has them, else
// red. A tap raises "change" only for status 1. A null talent keeps the
// previous look.
#include <memory>
#include <string>

#include "VO/TalentVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

class ImageComponent;

class TalentCell : public rt::EventDispatcher {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr uint32_t TEXT_NEED = 151;
    static constexpr uint32_t GREEN = 0x00FF00, RED = 0xFF0000;
    static constexpr double ICON_X = 4, ICON_Y = 4;

    explicit TalentCell(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~TalentCell() override;

    const TalentVOPtr& data() const { return talent_; }
    // The talent and its look at the player's talent points.
    void setData(TalentVOPtr talent, int32_t points);
    // The tooltip of a talent at the player's points.
    static std::string tipText(const TalentVO& talent, int32_t points);
    const std::string& tip() const { return tip_; }

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<ImageComponent>& icon() const { return icon_; }
    const std::shared_ptr<rt::DisplayObject>& numLabel() const { return numLabel_; }
    const std::shared_ptr<rt::DisplayObject>& numMC() const { return numMC_; }
    const std::shared_ptr<rt::DisplayObject>& canUpdateLogo() const { return canUpdateLogo_; }
    // The pointer over and off the cell, and a tap.
    void over();
    void out();
    void tap();

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> numLabel_, numMC_, canUpdateLogo_;
    std::shared_ptr<ImageComponent> icon_;
    TalentVOPtr talent_;
    std::string tip_;
    rt::ListenerScope listeners_;
};
