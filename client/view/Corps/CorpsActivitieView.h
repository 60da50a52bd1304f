#pragma once
// One tile of the corps activities page: the shared large tile background
// with the activity's picture ("corps/" + img + ".j" under the picture
// root), the activity's description as a tooltip on a long press, and the
// picture shrinking to 90 % about its centre while pressed (a release
// anywhere restores it). The whole tile takes the taps.
#include <memory>

#include "VO/Corps/ArmyGroupActivitieVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

class ImageComponent;
namespace rt {
class Bitmap;
}

class CorpsActivitieView : public rt::Sprite {
public:
    static constexpr double SIZE = 120, PRESSED = 0.9;

    CorpsActivitieView();
    ~CorpsActivitieView() override;

    void setData(ArmyGroupActivitieVoPtr activity);
    const ArmyGroupActivitieVoPtr& data() const { return activity_; }
    // Grey (below the activity's open level) or plain.
    void setGrey(bool grey);
    bool grey() const { return grey_; }

    const std::shared_ptr<ImageComponent>& picture() const { return picture_; }
    void press();
    void release();

private:
    ArmyGroupActivitieVoPtr activity_;
    std::shared_ptr<rt::Bitmap> background_;
    std::shared_ptr<rt::Sprite> holder_;  // the picture, scaled about the tile's centre
    std::shared_ptr<ImageComponent> picture_;
    bool grey_ = false;
    rt::ListenerScope listeners_;
    rt::ListenerScope stageListeners_;
};
