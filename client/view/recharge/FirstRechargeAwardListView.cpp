/*
 * Binds the award row to a skin part, loads the effect clips in the background, builds cells for
 * the award entries and drives the preview shown under the pointer. setSkin() has to come before
 * update(), because cells are only made while a part is set. The preview panel is the stacking
 * anchor: cells and effects go in directly beneath it, whichever arrive first. A load may finish
 * after the view is gone, so its callback checks a shared life flag before it touches the view.
 */
#include "view/recharge/FirstRechargeAwardListView.h"

#include <string>

#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/ClipPlayerTool.h"
#include "view/recharge/RechargeAwardCell.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {

const char* const START = "start";

void playFromStart(rt::ClipPlayer& clip) { clip.play(clip.hasLabel(START) ? START : ""); }

}  // namespace

// Clearing the flag covers the time until life_ itself is destroyed; after that the weak pointers
// in the load callbacks no longer lock.
FirstRechargeAwardListView::~FirstRechargeAwardListView() { *life_ = false; }

void FirstRechargeAwardListView::setSkin(std::shared_ptr<rt::DisplayObjectContainer> part) {
    // Handlers on a previous area go first, so the old part cannot drive the new panel.
    listeners_.clear();
    part_ = std::move(part);
    if (!part_) return;
    mm_ = part_->getChildByName("mm");
    panel_ = part_->getChildByName("tip_mc");
    if (!mm_ || !panel_) rt::trace("FirstRechargeAwardListView: the award part lacks mm or tip_mc");
    if (panel_) {
        panel_->setVisible(false);
        // The panel appears at the pointer. If it took the mouse, "mm" could get a roll-out that
        // hides the panel again at once.
        if (auto* area = dynamic_cast<rt::InteractiveObject*>(panel_.get())) area->setMouseEnabled(false);
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(panel_.get())) {
            box->setMouseChildren(false);
            role_ = ClipPlayerTool::inPlace(std::dynamic_pointer_cast<rt::MovieClip>(box->getChildByName("roleSkin")),
                                            "roleSkin", PANEL_FPS);
        }
        part_->setChildIndex(panel_.get(), part_->numChildren() - 1);
    }
    if (mm_) {
        // Only entering the area restarts the animation; the move handler just repositions, or
        // every small movement would throw the clip back to its start.
        listeners_.listen(*mm_, rt::MouseEvent::ROLL_OVER, [this](rt::Event& e) {
            if (role_) playFromStart(*role_);
            showPanel(e);
        });
        listeners_.listen(*mm_, rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& e) { showPanel(e); });
        listeners_.listen(*mm_, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { hidePanel(); });
    }
    std::weak_ptr<bool> life = life_;
    for (size_t i = 0; i < EFFECTS.size(); ++i) {
        auto loader = rt::AssetQueue::get().find(EFFECTS[i]);
        if (!loader) {
            rt::trace("FirstRechargeAwardListView: the loader list has no", EFFECTS[i]);
            continue;
        }
        // The flag is tested before effectLoaded() uses this. The callback is registered ahead of
        // load(), so a load that ends at once is reported too.
        loader->whenDone([this, life, i](rt::AssetItem& item) {
            if (auto alive = life.lock(); alive && *alive && item.completed()) effectLoaded(i);
        });
        loader->load();
    }
}

void FirstRechargeAwardListView::effectLoaded(size_t i) {
    // Keeps at most one clip per index, even if a load reports twice.
    if (!part_ || effects_[i]) return;
    auto clip = rt::getSkinClass(EFFECTS[i], EFFECTS[i]).createAs<rt::MovieClip>();
    if (!clip) return;
    auto player = rt::make<rt::ClipPlayer>(clip);
    player->setName(EFFECTS[i]);
    player->setFrameRate(EFFECT_FPS);
    player->setMouseEnabled(false);
    player->setMouseChildren(false);
    player->setPosition(EFFECT_X[i], EFFECT_Y);
    // Taking the panel's own index pushes the panel up by one: with the panel at 5, the clip gets
    // 5 and the panel 6. Without a panel the clip goes on top.
    const int below = panel_ ? part_->getChildIndex(panel_.get()) : -1;
    part_->addChildAt(player, below < 0 ? part_->numChildren() : below);
    playFromStart(*player);
    effects_[i] = player;
}

void FirstRechargeAwardListView::showPanel(rt::Event& e) {
    if (!panel_ || !part_) return;
    const auto* mouse = e.as<rt::MouseEvent>();
    if (mouse) {
        // The panel is a child of the part, so stage coordinates are converted first. A local
        // pointer y of 300 and a panel height of 120 give y 180.
        const rt::Point at = part_->globalToLocal({mouse->stageX, mouse->stageY});
        panel_->setPosition(at.x, at.y - panel_->height());
    }
    part_->setChildIndex(panel_.get(), part_->numChildren() - 1);
    panel_->setVisible(true);
}

void FirstRechargeAwardListView::hidePanel() {
    if (panel_) panel_->setVisible(false);
    if (role_) role_->setPaused(true);
}

void FirstRechargeAwardListView::update(const std::vector<Entry>& entries) {
    for (const auto& cell : cells_)
        if (cell->parent()) cell->parent()->removeChild(cell.get());
    cells_.clear();
    if (part_) {
        for (const Entry& entry : entries) {
            ItemVoPtr item;
            // Kept apart from the amount itself, so a type 3 or 4 entry with amount 0 still shows
            // a count.
            std::optional<int32_t> count;
            if (entry.type == MONEY_TYPE || entry.type == STAMINA_TYPE) {
                item = ItemXmlUtil::createItemById(entry.type == MONEY_TYPE ? MONEY_ITEM : STAMINA_ITEM, -1);
                count = entry.prop;
            } else if (entry.type == ITEM_TYPE) {
                item = ItemXmlUtil::createItemById(entry.prop, -1);
            } else {
                rt::trace("FirstRechargeAwardListView: an award entry of type", entry.type, "is not shown");
            }
            if (!item) continue;
            if (count) item->currentStack = *count;
            auto cell = rt::make<RechargeAwardCell>(item, count);
            // The slot follows the cells made so far, not the entry index, so skipped entries
            // leave no gap: types 3, 9 and 2 give cells at x 131 and 223 when both items exist.
            cell->setPosition(CELL_X + CELL_STEP * double(cells_.size()), CELL_Y);
            const int below = panel_ ? part_->getChildIndex(panel_.get()) : -1;
            part_->addChildAt(cell, below < 0 ? part_->numChildren() : below);
            cells_.push_back(cell);
        }
    }
    // Undoes the pause set by dispose(); effects that have not loaded yet are null and skipped.
    for (const auto& effect : effects_)
        if (effect) effect->setPaused(false);
}

void FirstRechargeAwardListView::dispose() {
    for (const auto& effect : effects_)
        if (effect) effect->setPaused(true);
}

void FirstRechargeAwardListView::stopPreview() {
    // Hidden first, because once the area ignores the mouse no roll-out can be relied on to do it.
    hidePanel();
    if (role_) role_->stop();
    if (auto* area = dynamic_cast<rt::InteractiveObject*>(mm_.get())) area->setMouseEnabled(false);
    if (auto* clip = dynamic_cast<rt::MovieClip*>(mm_.get())) clip->stop();
}

bool FirstRechargeAwardListView::effectPlaying(size_t i) const {
    return i < effects_.size() && effects_[i] && effects_[i]->isPlaying() && !effects_[i]->paused();
}
