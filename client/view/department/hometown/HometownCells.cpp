/*
 * Gives the cells two helpers: the address of a general's portrait and a frame jump for clips.
 */
#include "view/department/hometown/HometownCells.h"

#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"

namespace hometown {

std::string portraitUrl(const GeneralVO& general) {
    return GameConst::IMAGE_URL + "icon/" + std::to_string(lookOf(general).sImg) + ".j";
}

// Does nothing when the part is null or not a MovieClip.
void gotoFrame(const std::shared_ptr<rt::DisplayObject>& clip, int frame) {
    if (auto* c = dynamic_cast<rt::MovieClip*>(clip.get())) c->gotoAndStop(frame);
}

}  // namespace hometown
