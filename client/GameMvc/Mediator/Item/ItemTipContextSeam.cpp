// The item tip's reads of the generals and the feature-open string
// (view/Item/ItemTipContextSeam.h).
#include "view/Item/ItemTipContextSeam.h"

#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "VO/GeneralVOPtr.h"
#include "rt/mvc/Facade.h"

namespace itemtip {

GeneralVOPtr currentGeneral() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->currentGeneral() : nullptr;
}

// The equipment workshop is not part of this client yet: its cells have no
// chosen general.
GeneralVOPtr workshopGeneral() { return nullptr; }

GeneralVOPtr selfGeneral() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? asGeneral(generals->selfGeneral()) : nullptr;
}

int32_t ownerKind() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->ctype : 1;
}

int32_t messFightPoints() {
    auto mess = rt::find<MessFightSearchProxy>();
    return mess ? mess->totalPoint : 0;
}

bool rowOpen(std::size_t row) { return TaskGuideProxy::rowOpen(row); }

}  // namespace itemtip
