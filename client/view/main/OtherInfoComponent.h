#pragma once
// The panel of a player tapped in the city, over the HUD skin's
// "otherInfo" child (it does not take the child out of the skin):
// "nameLabel" shows the player's coloured name, "lvLabel" "Lv " and the
// level. A record shows the panel, none hides it.
//
// This is the panel the HUD needs; the player panel feature adds its four
// action buttons.
#include <memory>

#include "VO/GeneralVO.h"
#include "rt/display/DisplayObject.h"

class OtherInfoComponent {
public:
    explicit OtherInfoComponent(std::shared_ptr<rt::DisplayObject> skin);

    void setData(GeneralVOPtr general);
    const GeneralVOPtr& data() const { return data_; }
    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObject> skin_;
    GeneralVOPtr data_;
};
