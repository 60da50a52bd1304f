#pragma once
// One recruit slot of a rank row: a "generalSpSkin" clip of
// "militaryRankSwf" with `firstSp` (the corner mark, one frame per recruit
// type, takes no touches) and `recruitBtn` (with its "label"), over the
// general's portrait (a small GeneralView: a tap opens the general card)
// at 14, 19.
//
// The slot shows once it has a general. At or below the player's rank the
// recruit button shows (client text 65 for a general recruited before, 78
// otherwise) and the portrait stays at y 19; above it the button hides and
// the portrait sits at y 25. A general marked isRecruit hides the slot.
//
// Recruiting: a general recruited before goes out at once as
// "GENERALLIST_ADD_S" [rank id, general id]; otherwise the gold of its
// first need of kind 1 (0 without one) is asked for first through
// "SHOW_RECHARGE_ALERT" (client text 21006), or it goes out at once when
// there is none. The other needs are the server's to check.
#include <memory>

#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

class GeneralView;

class MilitaryRankGeneralCell {
public:
    static constexpr const char* LIBRARY = "militaryRankSwf";
    static constexpr const char* SKIN_CLASS = "generalSpSkin";
    static constexpr uint32_t TEXT_RETURN = 65;
    static constexpr uint32_t TEXT_RECRUIT = 78;
    static constexpr uint32_t TEXT_RECHARGE = 21006;
    static constexpr double PORTRAIT_X = 14;
    static constexpr double PORTRAIT_Y = 19;
    static constexpr double PORTRAIT_LOW_Y = 25;

    // Makes the slot on a new skin of the library (an empty sprite when the
    // library lacks it).
    MilitaryRankGeneralCell();
    ~MilitaryRankGeneralCell();

    void setData(GeneralVOPtr general);
    const GeneralVOPtr& data() const { return general_; }
    const std::shared_ptr<rt::Sprite>& skin() const { return skin_; }
    const std::shared_ptr<rt::DisplayObject>& recruitBtn() const { return recruitBtn_; }
    const std::shared_ptr<GeneralView>& portrait() const { return portrait_; }
    // The recruit button's tap.
    void recruit();
    // The gold of the general's first need of kind 1; 0 without one.
    static int32_t goldNeed(const GeneralVO& general);

private:
    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::DisplayObject> firstSp_, recruitBtn_;
    std::shared_ptr<GeneralView> portrait_;
    GeneralVOPtr general_;
    rt::ListenerScope listeners_;
};
