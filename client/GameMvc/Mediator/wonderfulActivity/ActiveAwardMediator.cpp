/*
 * Builds the activity-degree page once in init and then refreshes it in three separate parts: the
 * digits, the task list and the award tiers. Each refresh reads ActiveAwardProxy afresh and does
 * nothing without it, so they can be called before the page exists. Tiers, badges, strips and
 * markers are matched by index, with markers_ one ahead because its entry 0 is the start of the
 * bar. Taps leave the page as a packet for a badge or as a navigation for a task row.
 */
#include "GameMvc/Mediator/wonderfulActivity/ActiveAwardMediator.h"

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/wonderfulActivity/TaskNavigation.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/ActiveAwardProxy.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/ObjectUtils.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/ItemView.h"
#include "view/layout/VList.h"
#include "view/newScene/EffectSprite.h"
#include "view/wonderfulActivity/ActiveAwardCells.h"

namespace {
constexpr const char* AWARD_EFFECT = "hasaward";
}  // namespace

ActiveAwardMediator::ActiveAwardMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(name, std::move(view)) {}

ActiveAwardMediator::~ActiveAwardMediator() = default;

bool ActiveAwardMediator::isStage() const { return hasComponent() && viewComponent() && viewComponent()->stage(); }

// The base init runs first because viewComponent() is read straight after it. A view that is no
// container ends the build here, and the refresh methods then find their members empty.
void ActiveAwardMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ComponentBaseMediator::init(std::move(view));
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!page) return;
    base_ = std::make_shared<ActiveTaskGroup>();
    base_->bType = 1;
    high_ = std::make_shared<ActiveTaskGroup>();
    high_->bType = 2;
    const auto captions = StringTool::split(ClientText::get(TEXT_CAPTIONS), "|");
    const char* headers[] = {"nameText", "stateText", "descText", "activeText"};
    // Captions are matched to the headers by position. When the client text splits into fewer than
    // four pieces, the remaining headers are cleared.
    for (size_t i = 0; i < 4; ++i)
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(page, headers[i], NAME)))
            field->setHtmlText(i < captions.size() ? captions[i] : "");

    jinduSp_ = rt::skinPart(page, "jinduSp", NAME);
    if (jinduSp_) {
        // The bounds are taken in the page's coordinates because the mask becomes a child of the
        // page. Its rectangle starts at its own x 0, so changing scaleX uncovers the bar from the
        // left edge while that edge stays put.
        const rt::Rect bar = jinduSp_->getBounds(page);
        barWidth_ = bar.width;
        mask_ = rt::make<rt::Shape>();
        mask_->setName("barMask");
        mask_->graphics().beginFill(0xFFFFFF);
        mask_->graphics().drawRect(0, 0, bar.width, bar.height);
        mask_->graphics().endFill();
        mask_->setPosition(bar.x, bar.y);
        page->addChild(mask_);
        jinduSp_->setMask(mask_);
        // Nothing of the bar shows until updataAwardList sets the real fraction at the end of
        // init.
        mask_->setScaleX(0);
    }
    textBitmapData = rt::getSkinClass(LIBRARY, DIGITS).picture();
    if (textBitmapData) {
        digits_ = rt::make<BitmapText>(textBitmapData, ActiveAwardComponent::GLYPH, ActiveAwardComponent::GLYPH,
                                       ActiveAwardComponent::SPACING, ActiveAwardComponent::ORDER);
        digits_->setName("degreeDigits");
        page->addChild(digits_);
        digits_->setText("0");
    } else {
        rt::trace(NAME, ": no digit picture", DIGITS, "of", LIBRARY);
    }
    numSp_ = rt::skinPart(page, "numSp", NAME);

    listSkin_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(page, "taskList", NAME));
    if (listSkin_) {
        list_ = std::make_shared<VList>(listSkin_, VList::cellClass<ActiveTaskListCell>(), 1, false);
        if (list_->scrollBar()) list_->scrollBar()->setScrollPolicy(ScrollPolicy::ON);
        listeners_.listen(*listSkin_, ActiveTaskTapEvent::TAP, [this](rt::Event& e) {
            if (auto* tap = e.as<ActiveTaskTapEvent>()) navigate(tap->task);
        });
    }

    // Entry 0 is the start of the bar and entries 1 to 4 are the tier markers. barFraction
    // measures its distances from entry 0.
    markers_ = {jinduSp_ ? jinduSp_->x() : 0};
    effects_ = rt::make<rt::Sprite>();
    effects_->setName("effects");
    // The effects lie above the badges, so the layer must ignore the mouse or it would take their
    // clicks.
    effects_->setMouseEnabled(false);
    effects_->setMouseChildren(false);
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "award" + std::to_string(i);
        auto skin = rt::skinPart(page, name, NAME);
        auto marker = rt::skinPart(page, "biao" + std::to_string(i), NAME);
        // A missing marker repeats the previous position. The vector thus keeps five entries, and
        // that tier gets a gap of zero on the bar.
        markers_.push_back(marker ? marker->x() : markers_.back());
        if (!skin) continue;
        auto strip = rt::make<rt::Sprite>();
        strip->setName("strip" + std::to_string(i));
        strip->setPosition(0, skin->y() - STRIP_RISE);
        // Inserting at the badge's own child index puts the strip directly beneath the badge.
        page->addChildAt(strip, page->getChildIndex(skin.get()));
        strips_.push_back(strip);
        badges_.push_back(std::make_shared<ActiveAwardComponent>(skin, textBitmapData));
        const int index = i - 1;
        listeners_.listen(*skin, rt::MouseEvent::CLICK, [this, index](rt::Event&) { badgeTap(index); });
    }
    page->addChild(effects_);

    // updataTaskList returns at once unless this flag is set, so it must come before the first
    // call.
    needUpdata = true;
    setActive();
    updataTaskList();
    updataAwardList();
}

void ActiveAwardMediator::setActive() {
    auto proxy = rt::find<ActiveAwardProxy>();
    if (!digits_ || !proxy) return;
    digits_->setText(std::to_string(proxy->totalActive));
    const std::string& text = digits_->text();
    // There is one gap fewer than there are glyphs: three digits take three glyphs and two
    // spacings. Half of this width is taken off numSp's x so that the number stays centred there
    // as it grows.
    const double width = double(text.size()) * (ActiveAwardComponent::GLYPH + ActiveAwardComponent::SPACING) -
                         ActiveAwardComponent::SPACING;
    if (numSp_) digits_->setPosition(numSp_->x() - width / 2, numSp_->y());
}

// Fills both groups and then clears needUpdata. The flag is cleared only at the end, so a call
// made before the list or the proxy exists leaves the request standing for a later one.
void ActiveAwardMediator::updataTaskList() {
    if (!needUpdata || !hasComponent() || !list_ || !base_) return;
    auto proxy = rt::find<ActiveAwardProxy>();
    auto guide = rt::find<TaskGuideProxy>();
    if (!proxy) return;
    // The vector is a copy, so sorting leaves the proxy's order alone. The tasks themselves are
    // shared, so an isOpen set here stays set on the proxy's records.
    auto sorted = [&](std::vector<ActiveTaskVoPtr> tasks) {
        // A task without a positive openIndex opens unconditionally. The others need the guide
        // proxy to report their index, and stay as they are when there is no guide. An open task
        // is not closed again here.
        for (const auto& task : tasks)
            if (!task->isOpen && (task->openIndex <= 0 || (guide && guide->hasOpen(uint32_t(task->openIndex)))))
                task->isOpen = true;
        // The sort is stable, so tasks with equal sortIndex keep the order the proxy gave them.
        std::stable_sort(tasks.begin(), tasks.end(), [](const ActiveTaskVoPtr& a, const ActiveTaskVoPtr& b) {
            return a->sortIndex() < b->sortIndex();
        });
        return tasks;
    };
    base_->childs = sorted(proxy->activeTasks1);
    high_->childs = sorted(proxy->activeTasks2);
    list_->setDataProvider({base_, high_});
    const auto cells = groupCells();
    firstCell = cells.empty() ? nullptr : cells.front();
    needUpdata = false;
}

std::vector<std::shared_ptr<ActiveTaskListCell>> ActiveAwardMediator::groupCells() const {
    if (!list_) return {};
    return list_->cellsFromTop<ActiveTaskListCell>([](const ActiveTaskListCell& c) { return c.visible(); });
}

double ActiveAwardMediator::barFraction(const std::vector<ActiveAwardVoPtr>& tiers, int32_t total,
                                        const std::vector<double>& markers, double barWidth) {
    // The early return also keeps the division below from a zero width.
    double fraction = 1;
    if (barWidth <= 0) return fraction;
    for (size_t i = 0; i < tiers.size() && i + 1 < markers.size(); ++i) {
        const auto& tier = tiers[i];
        // Both ends are inclusive, so a degree on a shared border matches two tiers and the later
        // one wins. With adjoining ranges both give the same point: share 1 of the first gap
        // equals share 0 of the next.
        if (!tier || total < tier->preActive || total > tier->nActive) continue;
        const double span = double(tier->nActive) - tier->preActive;
        // An empty range counts as reached at its marker.
        const double share = span > 0 ? (double(total) - tier->preActive) / span : 1;
        // Example: markers 10, 60 and 110, width 200, tiers 0 to 50 and 50 to 100, degree 75. The
        // second tier holds it with share 0.5, so the result is (0.5 * 50 + 50) / 200 = 0.375.
        fraction = (share * (markers[i + 1] - markers[i]) + (markers[i] - markers[0])) / barWidth;
    }
    return std::clamp(fraction, 0.0, 1.0);
}

void ActiveAwardMediator::updataAwardList() {
    auto proxy = rt::find<ActiveAwardProxy>();
    if (!proxy || !hasComponent()) return;
    // Effects of the previous state are disposed before the tiers are read again, so a tier that
    // is no longer claimable does not keep its effect.
    for (const auto& effect : running_) effect->dispose();
    running_.clear();
    const auto tiers = proxy->currentGroupAward();
    for (size_t i = 0; i < badges_.size(); ++i) {
        // There may be fewer tiers than badges. A spare badge is given a null tier and its strip
        // is left empty.
        const ActiveAwardVoPtr tier = i < tiers.size() ? tiers[i] : nullptr;
        badges_[i]->setData(tier);
        auto& strip = strips_[i];
        while (strip->numChildren() > 0) strip->removeChildAt(0);
        if (!tier) continue;
        const double centre = i + 1 < markers_.size() ? markers_[i + 1] : 0;
        // The row's width is the items plus the gaps between them: three awards take 3 * SIZE + 2
        // * (55 - SIZE), which is SIZE + 110. The size is tested before 1 is subtracted because it
        // is unsigned and would wrap round for an empty list.
        const double left =
            centre - (double(tier->awards.size()) * ItemView::SIZE +
                      double(tier->awards.size() > 0 ? tier->awards.size() - 1 : 0) * (ITEM_PITCH - ItemView::SIZE)) /
                         2;
        for (size_t k = 0; k < tier->awards.size(); ++k) {
            auto item = rt::make<ItemView>(tier->awards[k]);
            item->setPosition(left + double(k) * ITEM_PITCH, 0);
            strip->addChild(item);
        }
        // Called for both outcomes, since the strip is reused and its tier may change state
        // between refreshes.
        ObjectUtils::gray(*strip, tier->state == ActiveAwardVo::CLAIMED);
        if (tier->state == ActiveAwardVo::CLAIMABLE) {
            auto effect = rt::make<EffectSprite>(AWARD_EFFECT, EFFECT_FPS, "run", -1, 5000);
            const auto& skin = badges_[i]->skin();
            effect->setPosition(skin->x(), skin->y());
            effects_->addChild(effect);
            running_.push_back(effect);
        }
    }
    if (mask_) mask_->setScaleX(barFraction(tiers, proxy->totalActive, markers_, barWidth_));
}

// Works on the tier the badge was last given by updataAwardList. Only a claimable tier sends its
// id; a tap on a locked, claimed or empty badge does nothing.
void ActiveAwardMediator::badgeTap(int index) {
    if (index < 0 || size_t(index) >= badges_.size()) return;
    const auto& tier = badges_[size_t(index)]->data();
    if (tier && tier->state == ActiveAwardVo::CLAIMABLE) send(PacketConst::ACTIVE_DEGREE_REWARD_S, tier->id);
}

void ActiveAwardMediator::navigate(const ActiveTaskVoPtr& task) {
    if (task) task_navigation::go(task->type);
}

GAME_MEDIATOR(ActiveAwardMediator)
