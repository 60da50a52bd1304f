/*
 * Stores the requested place on the picker mediator, then refreshes it at once or after its skin
 * has loaded. Because the place lives on the mediator, a second request during loading overwrites
 * the first.
 */
#include "GameMvc/Command/social/ShowSocialCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/social/SocialMobileMediator.h"
#include "rt/display/DisplayObject.h"
#include "tool/SkinLibraryLoad.h"

void ShowSocialCmd::run(const SocialPickerPlace& place) {
    auto picker = rt::find<SocialMobileMediator>();
    if (!picker) return;
    // A view that is not a container gives a null parent here.
    picker->parent = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(place.view);
    picker->x = place.x;
    picker->y = place.y;
    picker->ContentType = place.mode;
    if (picker->hasComponent()) return picker->updateUI();
    // The load callback holds only a weak pointer, so a picker gone by then is left alone.
    std::weak_ptr<SocialMobileMediator> life = picker;
    skinload::whenLoaded(SocialMobileMediator::LIBRARY, SocialMobileMediator::NAME,
                         "the mail form goes without the friend picker", life, [life] {
                             if (auto p = life.lock(); p && p->build()) p->updateUI();
                         });
}

GAME_COMMAND(ShowSocialCmd)
