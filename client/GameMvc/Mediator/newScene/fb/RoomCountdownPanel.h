#pragma once
// A mode's countdown panel: its skin from the room scene's library, named
// after the skin, taking no taps, its digits placed on the skin; null (one
// line from the skin lookup) when the library lacks it. The modes make
// theirs when their room's record is set and show them centred on the stage
// (FbSceneMediator::showCentred); their room's teardown takes them off.
#include <memory>

#include "GameMvc/Mediator/newScene/fb/FbBaseSceneMediator.h"
#include "rt/display/Geometry.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/bitmap/BitmapText.h"
#include "view/newScene/RoomCountdowns.h"

namespace roomcountdown {

template <class Panel>
std::shared_ptr<Panel> make(const char* skin, rt::Point digitsAt) {
    auto clip = rt::createSkin(FbBaseSceneMediator::SKIN_LIBRARY, skin);
    if (!clip) return nullptr;
    auto panel = rt::make<Panel>(clip);
    panel->setName(skin);
    panel->setMouseEnabled(false);
    panel->setMouseChildren(false);
    panel->countDownTxt()->setPosition(digitsAt.x, digitsAt.y);
    return panel;
}

}  // namespace roomcountdown
