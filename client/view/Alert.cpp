/*
 * Shows a modal question with a yes button, an optional no button and an optional check box that
 * switches the notice off. The constructor binds the skin's parts, sets the texts, and only then
 * lays the panel out from their sizes. A click or the Enter key leads to one of the two answers,
 * which runs its callback and then closes the alert once, with a CLOSE event. The switched-off
 * keys are shared by all alerts until the class reset clears them.
 */
#include "view/Alert.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/NumberText.h"
#include "view/comm/CheckBox.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

constexpr uint32_t kTextYes = 12;       // start-up text: default yes caption
constexpr uint32_t kTextCheckBox = 13;  // start-up text: check-box caption
constexpr uint32_t kTextNo = 221;       // client text: default no caption

std::shared_ptr<rt::DisplayObject> part(const std::shared_ptr<rt::DisplayObject>& skin, const char* name) {
    return rt::skinPart(skin.get(), name, "Alert");
}

// Loose equality: a number and a text are equal when the text reads as that
// number ("5" and " 5" equal 5); two texts or two numbers compare as they are.
bool looselyEqual(const AlertOptions::TodayKey& a, const AlertOptions::TodayKey& b) {
    if (a.index() == b.index()) return a == b;
    // The kinds differ here, so one side is the number and the other the text, whichever way round
    // they were passed.
    const auto& number = std::holds_alternative<int32_t>(a) ? a : b;
    const auto& text = std::holds_alternative<int32_t>(a) ? b : a;
    const auto value = NumberText::parse(std::get<std::string>(text));
    // A text that does not parse gives no value and therefore equals no number.
    return value && *value == std::get<int32_t>(number);
}

}  // namespace

bool Alert::checkPoint(const AlertOptions::TodayKey& key) {
    // Entries match loosely, so a stored 5 also answers for the key "5".
    return std::any_of(notPointArr.begin(), notPointArr.end(),
                       [&](const AlertOptions::TodayKey& entry) { return looselyEqual(entry, key); });
}

Alert::Alert(std::shared_ptr<rt::DisplayObject> skin, const AlertOptions& options, uint32_t stageWidth,
             uint32_t stageHeight)
    : skin_(std::move(skin)),
      yesFun_(options.yesFun),
      noFun_(options.noFun),
      todayKey_(options.targetBtn),
      hasNoBtn_(options.hasNoBtn),
      stageWidth_(stageWidth),
      stageHeight_(stageHeight) {
    setName("alert");
    // The tutorial reaches the yes button by the path "yesBtn".
    expose("yesBtn", [this]() -> rt::Exposable* { return yesBtn.get(); });
    if (options.isMask) {
        // Dims and blocks everything below the alert.
        graphics().beginFill(0x000000, 0.1);
        graphics().drawRect(0, 0, stageWidth, stageHeight);
        graphics().endFill();
    }
    // Everything below needs the skin, and layout() uses it without a check of its own.
    if (!skin_) {
        rt::trace("Alert: no skin; the alert shows nothing and answers nothing");
        return;
    }
    addChild(skin_);
    yesBtn = part(skin_, "yesBtn");
    noBtn_ = part(skin_, "noBtn");
    bg_ = part(skin_, "bg");
    line_ = part(skin_, "line_mc");
    descText_ = std::dynamic_pointer_cast<rt::TextField>(part(skin_, "descText"));
    if (auto box = part(skin_, "checkBox")) {
        checkBox_ = std::make_unique<CheckBox>(box);
        checkBox_->setLabel(InfoXmlUtild::getBeforeClientInfo(kTextCheckBox));
        // Without a key there is nothing to record, so the box stays hidden.
        checkBox_->setVisible(todayKey_.has_value());
    }

    if (yesBtn) {
        ButtonTool::addLabel(*yesBtn, options.yesLableId > 0
                                          ? ClientText::get(static_cast<uint32_t>(options.yesLableId))
                                          : InfoXmlUtild::getBeforeClientInfo(kTextYes));
        listeners_.listen(*yesBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { answerYes(); });
    }
    if (noBtn_) {
        // An id of 0 or less picks the default caption, which is set only once InfoXmlUtild has
        // its xml; until then the button gets no label here.
        if (options.noLableId > 0)
            ButtonTool::addLabel(*noBtn_, ClientText::get(static_cast<uint32_t>(options.noLableId)));
        else if (InfoXmlUtild::xml() != nullptr) ButtonTool::addLabel(*noBtn_, ClientText::get(kTextNo));
        noBtn_->setVisible(hasNoBtn_);
        listeners_.listen(*noBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { answerNo(); });
    }
    if (descText_) descText_->setHtmlText(options.desc);
    // Runs after the texts are set because it reads the height of the description field.
    layout();
    listeners_.listen(*this, rt::KeyboardEvent::KEY_UP, [this](rt::Event& e) {
        auto* k = e.as<rt::KeyboardEvent>();
        if (k && k->keyCode == KEY_ENTER) answerYes();
    });
}

Alert::~Alert() = default;

void Alert::layout() {
    const double panelWidth = bg_ ? bg_->width() : skin_->width();
    // With the no button hidden, the yes button is centred: a panel 300 wide and a button 80 wide
    // give x = 110. With both shown, the skin's own x positions stay.
    if (yesBtn && !hasNoBtn_) yesBtn->setX(std::floor((panelWidth - yesBtn->width()) / 2));

    const double descTop = descText_ ? descText_->y() : 0;
    const double descHeight = descText_ ? descText_->height() : 0;
    const double buttonHeight = yesBtn ? yesBtn->height() : 0;
    double buttonsTop;
    // With the check box, the column is description, box, line, buttons. A description at 40 that
    // is 60 high puts the box at 100, the buttons at 156 and the line at 151; buttons 30 high then
    // give a panel height of 204. Without the box, the buttons sit 50 below the top of the
    // description, whatever its height.
    if (todayKey_ && checkBox_) {
        const double boxTop = descTop + descHeight;
        checkBox_->skin()->setY(boxTop);
        buttonsTop = boxTop + 56;
        if (line_) line_->setY(buttonsTop - 5);
    } else {
        buttonsTop = descTop + 50;
    }
    panelHeight_ = std::floor(buttonsTop + buttonHeight + 18);
    // A panel raised to the minimum height has its buttons placed again from the bottom edge,
    // keeping the same margin of 18 below them, and the line follows.
    if (panelHeight_ < MIN_HEIGHT) {
        panelHeight_ = MIN_HEIGHT;
        buttonsTop = MIN_HEIGHT - buttonHeight - 18;
        if (line_) line_->setY(buttonsTop - 5);
        if (checkBox_) checkBox_->skin()->setY(70);
    }
    if (yesBtn) yesBtn->setY(buttonsTop);
    if (noBtn_) noBtn_->setY(buttonsTop);
    if (bg_) bg_->setHeight(panelHeight_);

    skin_->setX(std::floor((static_cast<double>(stageWidth_) - panelWidth) / 2));
    skin_->setY(std::floor((static_cast<double>(stageHeight_) - panelHeight_) / 2));
}

void Alert::updataDesc(const std::string& html) {
    // Only the text changes; the panel keeps the size and button positions it was laid out with.
    if (descText_) descText_->setHtmlText(html);
}

void Alert::onAddedToStage() {
    rt::Sprite::onAddedToStage();
    // The key listener sits on the alert itself, so it needs the focus for Enter to reach it.
    if (auto* st = stage()) st->setFocus(this);
}

void Alert::answerYes() {
    if (closed_) return;
    // The callback or a CLOSE listener may drop the last outside reference, so this one keeps the
    // alert alive until the method returns.
    auto keep = self();
    if (todayKey_ && checkBox_ && checkBox_->selected()) {
        // Recorded before the callback runs, so checkPoint() already finds the key there.
        // Answering no leaves a ticked box unrecorded.
        notPointArr.push_back(*todayKey_);
        rt::Facade::getInstance().send(PacketConst::TODAY_NOTICE_SWITCH_ADD_S, *todayKey_);
    }
    if (yesFun_) yesFun_();
    close();
}

void Alert::answerNo() {
    if (closed_) return;
    auto keep = self();
    if (noFun_) noFun_();
    close();
}

void Alert::close() {
    if (closed_) return;
    // Set before the event goes out, so a CLOSE listener that answers or closes again returns at
    // once.
    closed_ = true;
    listeners_.clear();
    dispatchEvent(CLOSE);
}

// The switched-off notices of the login; the next login sends its own.
GAME_CLASS_RESET(Alert, Game) { Alert::notPointArr.clear(); }
