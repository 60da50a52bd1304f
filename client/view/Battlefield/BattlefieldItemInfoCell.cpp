/*
 * Shows one battlefield stage on a skin whose parts are looked up once, in the constructor.
 * setData empties the picture holders, picks frame, texts and filter from the status, and then
 * asks showPicture for the two images. Those may arrive after the cell has been given other data
 * or destroyed, so each request remembers the generation it was made for. Without a skin the cell
 * stores its data and shows nothing.
 */
#include "view/Battlefield/BattlefieldItemInfoCell.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "view/ToolTip/ToolTip.h"

namespace {

// Null when the child is missing or of another type; either case is traced, and the callers test
// the pointer before use.
template <class T>
std::shared_ptr<T> part(const std::shared_ptr<rt::MovieClip>& skin, const char* name) {
    auto found = skin ? std::dynamic_pointer_cast<T>(skin->getChildByName(name)) : nullptr;
    if (skin && !found) rt::trace("BattlefieldItemInfoCell: the skin lacks", name);
    return found;
}

}  // namespace

BattlefieldItemInfoCell::BattlefieldItemInfoCell() {
    skin_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(LIBRARY, SKIN));
    if (!skin_) {
        rt::trace("BattlefieldItemInfoCell: no", SKIN, "in", LIBRARY, "; the stage cell is blank");
        return;
    }
    skin_->stop();
    addChild(skin_);
    levelLabel_ = part<rt::TextField>(skin_, "pLevelLabel");
    pNameText_ = part<rt::TextField>(skin_, "pNameText");
    nameText_ = part<rt::TextField>(skin_, "nameText");
    descMC_ = part<rt::MovieClip>(skin_, "descMC");
    imgHolder_ = part<rt::Sprite>(skin_, "imgHolder");
    tipArea_ = part<rt::Sprite>(skin_, "tipArea");
    if (descMC_) descMC_->stop();
    if (tipArea_) {
        // The tip picture gets a holder of its own, so emptying it for new data leaves the tip
        // area's other children in place. With the mouse off, the holder does not take the pointer
        // from the tip area.
        tipPicture_ = rt::make<rt::Sprite>();
        tipPicture_->setMouseEnabled(false);
        tipArea_->addChild(tipPicture_);
    }
}

BattlefieldItemInfoCell::~BattlefieldItemInfoCell() = default;

void BattlefieldItemInfoCell::setData(const BattlefieldItemInfoVoPtr& data) {
    data_ = data;
    // Raised before any return, so pictures still on their way for the previous data are dropped
    // even when the new data is null.
    ++generation_;
    if (!skin_) return;
    if (imgHolder_) imgHolder_->removeChildren();
    if (tipPicture_) tipPicture_->removeChildren();
    if (!data) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const int32_t status = data->status;
    const bool shown = status == 1 || status == 3;
    skin_->gotoAndStop(status == 1 ? 1 : status == 3 ? 3 : 2);
    if (levelLabel_) levelLabel_->setHtmlText(ClientText::get(TEXT_LEVEL));
    if (pNameText_) pNameText_->setHtmlText(data->pName);
    if (nameText_) nameText_->setHtmlText(shown ? data->name : std::string());
    if (descMC_) {
        descMC_->setVisible(shown);
        // Frames count from 1 while desc counts from 0: desc 0 shows frame 1.
        if (shown) descMC_->gotoAndStop(data->desc + 1);
    }
    if (status == 1 && data->isCurrent) skin_->setFilters({});
    else if (shown) skin_->setFilters({FilterEffect::grayFilter2()});
    else skin_->setFilters({});
    // Registered before the return below, so stages without pictures get their tooltip too.
    if (tipArea_) ToolTip::register_(*tipArea_, data->tipDesc);
    if (!shown) return;
    showPicture(imgHolder_, "battleImg_A" + std::to_string(data->id), data->img);
    showPicture(tipPicture_, "battleImg_B" + std::to_string(data->id), data->tImg);
}

void BattlefieldItemInfoCell::showPicture(const std::shared_ptr<rt::Sprite>& holder, const std::string& name,
                                          const std::string& file) {
    if (!holder || file.empty()) return;
    auto& queue = rt::AssetQueue::get();
    auto loader = queue.findLoader(name);
    // The name carries the id and not the file, so a loader found under it is used as it is,
    // whatever file is passed now.
    if (!loader) {
        loader = queue.create(rt::AssetKind::Image, name, GameConst::IMAGE_URL + file);
        if (!loader) return;
        queue.group(QUEUE)->add(loader);
        loader->load();
    }
    std::weak_ptr<rt::Sprite> weakHolder = holder;
    const int generation = generation_;
    const rt::LifeToken life = lifeToken();
    loader->whenDone([this, life, weakHolder, generation, name](rt::AssetItem&) {
        // The life token is tested first, because generation_ may be read only while the cell
        // exists. If setData ran twice, the first request holds 1 and the member is 2, so the late
        // picture is not added to the newer stage.
        if (!life.alive() || generation != generation_) return;
        auto target = weakHolder.lock();
        auto picture = rt::AssetQueue::get().bitmapData(name);
        if (!picture) {
            rt::trace("BattlefieldItemInfoCell: the picture", name, "did not load; the cell shows without it");
            return;
        }
        if (target) target->addChild(rt::make<rt::Bitmap>(picture));
    });
}
