/*
 * Builds a task card from stacked parts, fills it from a task and turns taps into messages. build
 * has to come before setTaskVo: parts that do not exist yet are passed over, and build does not
 * fill them in afterwards. The tap handlers look at the stored task when the tap comes, so without
 * one they send nothing. Leaving the stage leads to dispose, which strips the card of children and
 * listeners.
 */
#include "view/AssTaskView/AssTaskView.h"

#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "rt/assets/PictureLoader.h"
#include "rt/core/Event.h"
#include "rt/display/Filters.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

AssTaskView::AssTaskView() = default;

AssTaskView::~AssTaskView() = default;

void AssTaskView::build() {
    // The order of the addChild calls is the stacking order: hit area at the bottom, then border,
    // picture and skin. The near-zero alpha keeps the area invisible while it still has a drawn
    // shape to hit.
    hitArea = rt::make<rt::Sprite>();
    hitArea->graphics().beginFill(0xFFFFFF, 0.001);
    hitArea->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    hitArea->graphics().endFill();
    addChild(hitArea);
    border = rt::make<rt::Sprite>();
    border->setMouseEnabled(false);
    addChild(border);
    img = rt::make<rt::PictureLoader>();
    img->setName("img");
    img->setPosition(PICTURE_X, PICTURE_Y);
    addChild(img);
    skin = rt::createSkin(LIBRARY, SKIN_CLASS);
    if (skin) {
        // Only the skin's buttons take taps: the rest of it lies over the picture.
        if (auto box = std::dynamic_pointer_cast<rt::InteractiveObject>(skin)) box->setMouseEnabled(false);
        addChild(skin);
        quityBtn = rt::skinPart(skin.get(), "quityBtn", "AssTaskView");
        completeBtn = rt::skinPart(skin.get(), "completeBtn", "AssTaskView");
        txt = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(skin.get(), "txt", "AssTaskView"));
    }
    listeners_.listen(*img, rt::MouseEvent::CLICK, [this](rt::Event&) { pictureTap(); });
    if (quityBtn) listeners_.listen(*quityBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { raiseTap(); });
    if (completeBtn) listeners_.listen(*completeBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { completeTap(); });
    // The target test keeps the removal of a child from disposing the whole card.
    listeners_.listen(*this, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) {
        if (e.target() == this) dispose();
    });
}

std::string AssTaskView::targetName(const std::string& name) {
    static const std::string open = "【", close = "】";
    const auto from = name.find(open);
    if (from == std::string::npos) return {};
    // Positions count bytes, and a bracket takes several, so its size is added rather than 1. In
    // UTF-8, "Go 【Wolf】" gives from = 3, start = 6 and to = 10, hence the four bytes "Wolf".
    const auto start = from + open.size();
    const auto to = name.find(close, start);
    if (to == std::string::npos) return {};
    return name.substr(start, to - start);
}

void AssTaskView::setTaskVo(const TaskVOPtr& task) {
    taskVo_ = task;
    // A null task leaves the old picture, border and text standing, but the taps go dead because
    // the stored task is gone.
    if (!task) return;
    drawBorder(task->quality());
    if (img) img->load(GameConst::IMAGE_URL + "asstask/" + std::to_string(task->bossHeadID) + ".p");
    const std::string name = task->targets.empty() || !task->targets.front() ? "" : task->targets.front()->name;
    if (txt) txt->setText(targetName(name));
}

void AssTaskView::drawBorder(int32_t quality) {
    // One way only: a later call with a lower quality does not show the button again.
    if (quality == TOP_QUALITY && quityBtn) quityBtn->setVisible(false);
    if (!border) return;
    border->graphics().clear();
    border->setFilters({});
    if (quality <= 1) return;
    // Qualities count from 1 and the table from 0, so quality 3 takes entry 2. The return above
    // has already dealt with 1, 0 and negative values, which keeps the unsigned cast from
    // wrapping. A quality past the table gets white.
    const size_t index = size_t(quality - 1);
    const uint32_t colour = index < GameConst::QUALITY_COLORS.size() ? GameConst::QUALITY_COLORS[index] : 0xFFFFFF;
    border->graphics().beginFill(colour);
    border->graphics().drawCircle(BORDER_X, BORDER_Y, BORDER_R);
    border->graphics().endFill();
    border->setFilters({std::make_shared<rt::GlowFilter>(GLOW_COLOR, 0.5, 3, 3, 2, 2)});
}

void AssTaskView::pictureTap() {
    if (!taskVo_ || taskVo_->targets.empty() || !taskVo_->targets.front()) return;
    rt::Facade::getInstance().send(PacketConst::GO_TO_ASSASSINATE_SCENE_S, taskVo_->targets.front()->searchId);
}

void AssTaskView::raiseTap() {
    if (taskVo_) rt::Facade::getInstance().send(PacketConst::RAISE_ASSASSINATION_TASK_QUALITY_S, taskVo_->id);
}

void AssTaskView::completeTap() {
    if (taskVo_)
        rt::Facade::getInstance().send(EventConst::DIRECT_COMPLETE_TASK,
                                       DirectCompleteBody{taskVo_->id, taskVo_->dcGold});
}

// The part pointers stay set, so the detached parts live on until the card itself is destroyed.
void AssTaskView::dispose() {
    if (border) {
        border->graphics().clear();
        border->setFilters({});
    }
    if (img) img->unload();
    removeChildren();
    listeners_.clear();
}
