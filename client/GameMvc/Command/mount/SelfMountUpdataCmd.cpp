/*
 * Puts the mount id, or 0 on foot, into the player's own record, then has the own actor of the
 * scene in view dress from it.
 */
#include "GameMvc/Command/mount/SelfMountUpdataCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "VO/GeneralGear.h"
#include "view/newScene/Role.h"

void SelfMountUpdataCmd::run(const int32_t& mountId) {
    auto mount = rt::find<MountProxy>();
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) return;
    // A missing MountProxy counts as not riding and writes 0. The write comes before the scene
    // lookup because setMount takes no id: called earlier, it would dress the actor from the old
    // value.
    gearOf(*generals->selfGeneral()).mountId = mount && mount->state ? mountId : 0;
    // The first of the three scenes that shows; its own actor reads the
    // record's mountId again.
    Role* role = nullptr;
    if (auto city = rt::find<CityMediator>(); city && city->inScene()) role = city->myRole.get();
    else if (auto field = rt::find<FieldMediator>(); field && field->inScene()) role = field->myRole.get();
    else if (auto room = rt::find<FbSceneMediator>(); room && room->inScene()) role = room->myRole.get();
    if (role) role->setMount();
}

GAME_COMMAND(SelfMountUpdataCmd)
