/*
 * Keeps one picture inside a holder and points it at a player's portrait file or hides it. bind
 * has to find a container first; until then show and clear do nothing.
 */
#include "view/challenge/ChallengePortrait.h"

#include <string>

#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "view/comm/ImageComponent.h"

void ChallengePortrait::bind(const std::shared_ptr<rt::DisplayObject>& holder) {
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(holder);
    if (!box) return;
    image_ = std::make_shared<ImageComponent>();
    image_->setPosition(INSET, INSET);
    // The picture takes no pointer input, so it does not catch taps meant for the holder.
    image_->setMouseEnabled(false);
    box->addChild(image_);
}

void ChallengePortrait::show(const GeneralVO* player) {
    if (!image_) return;
    if (!player || lookOf(*player).bImg == 0) {
        clear();
        return;
    }
    image_->setUrl(GameConst::IMAGE_URL + "icon/" + std::to_string(lookOf(*player).bImg) + ".j");
    image_->setVisible(true);
}

void ChallengePortrait::clear() {
    if (!image_) return;
    image_->setUrl("");
    image_->setVisible(false);
}
