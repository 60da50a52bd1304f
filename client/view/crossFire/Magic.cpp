/*
 * Turns a record into a playing clip, now or once its library has loaded. setMagicVO uses a
 * library already there, then a completed loader, and otherwise waits for COMPLETE; each way ends
 * in build(). As build() may run inside setMagicVO, onBuilt has to be set before the record.
 * removeSelf undoes all of it.
 */
#include "view/crossFire/Magic.h"

#include "rt/assets/AssetLoader.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"

Magic::Magic() : ClipAnimation(nullptr, FPS) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

Magic::~Magic() = default;

void Magic::setMagicVO(MagicVOPtr vo) {
    if (!vo || vo == magicVO_) return;
    magicVO_ = std::move(vo);
    const std::string group = GROUP_PREFIX + std::to_string(magicVO_->type);
    // Ends the wait for an earlier record's loader.
    load_.clear();
    // The loaded library is asked for quietly: not yet loaded is no fault.
    if (rt::skinLibrary(group)) {
        build();
        return;
    }
    auto loader = rt::AssetQueue::get().findLoader(group);
    if (!loader) {
        rt::trace("Magic: no loader named", group, "; the trap item is not shown");
        return;
    }
    if (loader->completed()) {
        build();
        return;
    }
    // Listens before load() is called, so a completion during that call is not missed.
    load_.listen(*loader, rt::Event::COMPLETE, [this](rt::Event&) {
        load_.clear();
        build();
    });
    loader->load();
}

void Magic::build() {
    // Once a clip exists, a later record does not replace it.
    if (!magicVO_ || clip()) return;
    const std::string group = GROUP_PREFIX + std::to_string(magicVO_->type);
    const std::string name = CLASS_PREFIX + std::to_string(magicVO_->type);
    auto movie = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(group, name));
    if (!movie) {
        rt::trace("Magic:", group, "has no clip", name, "; the trap item is not shown");
        return;
    }
    setClip(movie);
    setFrameRate(FPS);
    // Comes before the switch, whose gotoAndStop(1) must have the last word for the standing
    // kinds.
    play();
    hitArea_ = movie->getChildByName(HIT_AREA);
    if (hitArea_) hitArea_->setVisible(false);
    switch (magicVO_->type) {
    case 3:
    case 4:
    case 9: gotoAndStop(1); break;
    default: break;
    }
    if (magicVO_->type == TAPPED_KIND) {
        setMouseEnabled(true);
        setButtonMode(true);
        setUseHandCursor(true);
        tap_.listen(*this, rt::MouseEvent::CLICK, [this](rt::Event&) {
            if (onTap) onTap();
        });
    }
    // Runs last, when the clip, the hit area and the tap are all in place.
    if (onBuilt) onBuilt();
}

void Magic::removeSelf() {
    isCheckingCollision = false;
    tap_.clear();
    load_.clear();
    // Dropping both callbacks also releases whatever they captured.
    onTap = nullptr;
    onBuilt = nullptr;
    stop();
    destory();
    hitArea_.reset();
    if (parent()) parent()->removeChild(this);
    magicVO_.reset();
}
