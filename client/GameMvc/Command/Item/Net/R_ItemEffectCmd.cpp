/*
 * Shows a used item's effect in two stages. The packet handler only derives the clip's name and
 * sends a load request; the request's function then runs play, which creates the clip, hooks both
 * of its end signals to takeOff and starts it.
 */
#include "GameMvc/Command/Item/Net/R_ItemEffectCmd.h"

#include <memory>
#include <string>

#include "GameLogic/Event/LoadBarBodies.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {

void takeOff(const std::weak_ptr<rt::DisplayObject>& weak) {
    auto clip = weak.lock();
    if (!clip) return;
    if (auto layers = rt::find<MainMediator>()) layers->removeEffect(clip);
}

// The clip of the loaded library, once, on the effect layer.
void play(const std::string& name) {
    auto layers = rt::find<MainMediator>();
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(name, name));
    if (!layers || !clip) {
        rt::trace("R_ItemEffectCmd:", layers ? "the library " + name + " has no clip " + name : "no GameUIMediator",
                  "; the effect is not shown");
        return;
    }
    clip->setName(name);
    clip->setPosition(GameConst::STAGE_WIDTH / 2, GameConst::STAGE_HEIGHT / 2);
    // The clip holds both callbacks, so a strong pointer inside them would make it keep itself
    // alive.
    std::weak_ptr<rt::DisplayObject> weak = clip;
    clip->addEventListener("stop", [weak](rt::Event&) { takeOff(weak); });
    // A clip of 20 frames gets its script on index 19.
    clip->addFrameScript(clip->totalFrames() - 1, [weak] { takeOff(weak); });  // 0-based
    layers->addEffect(clip);
    clip->play();
}

}  // namespace

void R_ItemEffectCmd::read(RecvPacket& p) {
    const int32_t configId = p.readInt();
    const std::string name = PREFIX + std::to_string(ItemXmlUtil::getItemEffectId(configId));
    QueueLoadRequest load;
    load.queue = {name};
    load.descID = LOAD_TEXT;
    // The name is captured by value because the load may finish after this handler has returned.
    load.func = [name] { play(name); };
    send(LoadBarNotes::QUEUE_LOAD, load);
}

GAME_COMMAND(R_ItemEffectCmd)
