/*
 * Fills a player cell and a report line from optional data, over skins handed in from outside.
 * Both constructors look up their parts and then pass an empty value to setData, so a new
 * component starts cleared. In setData an empty value clears the parts and a present one sets them
 * again, so fills and clears can follow in any order. The player cell's pointer listeners are
 * added once and read data_ when they fire, so new data needs no new listeners.
 */
#include <string>

#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/challenge/ChallengeInfoRead.h"
#include "rt/core/Event.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/TextTool.h"
#include "view/challenge/ChallengePlayerComponent.h"
#include "view/challenge/ChallengeReportComponent.h"

namespace {

// Gives null when the part is missing or is not a T, so callers check before use.
template <class T = rt::DisplayObject>
std::shared_ptr<T> part(rt::DisplayObjectContainer* skin, const char* name, const char* owner) {
    return std::dynamic_pointer_cast<T>(rt::skinPart(skin, name, owner));
}

void show(const std::shared_ptr<rt::DisplayObject>& p, bool on) {
    if (p) p->setVisible(on);
}

// Pointer input and hand cursor switch together; an object that is not interactive is left as it
// is.
void reacts(const std::shared_ptr<rt::DisplayObject>& p, bool on) {
    if (auto* target = dynamic_cast<rt::InteractiveObject*>(p.get())) target->setMouseEnabled(on);
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(p)) sprite->setButtonMode(on);
}

}  // namespace

ChallengePlayerComponent::ChallengePlayerComponent(const std::shared_ptr<rt::DisplayObjectContainer>& skinPart)
    : skin(skinPart) {
    constexpr const char* OWNER = "ChallengePlayerComponent";
    if (!skin) return;
    img = part(skin.get(), "img", OWNER);
    selectSp = part(skin.get(), "selectSp", OWNER);
    rankBg = part(skin.get(), "rankBg", OWNER);
    rankText = part<rt::TextField>(skin.get(), "rankText", OWNER);
    levelText = part<rt::TextField>(skin.get(), "levelText", OWNER);
    playerText = part<rt::TextField>(skin.get(), "playerText", OWNER);
    portrait.bind(img);
    // A highlight lying over img would otherwise take the pointer from it, and the roll-out would
    // hide the highlight again at once.
    if (auto* highlight = dynamic_cast<rt::InteractiveObject*>(selectSp.get())) highlight->setMouseEnabled(false);
    if (img) {
        listeners_.listen(*img, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) { show(selectSp, data_.has_value()); });
        listeners_.listen(*img, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { show(selectSp, false); });
        // A cell taken off the stage under the pointer may get no roll-out, and would come back
        // with its highlight still on.
        listeners_.listen(*img, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { show(selectSp, false); });
    }
    // This runs last because it works on the parts and the portrait bound above.
    setData(std::nullopt);
}

void ChallengePlayerComponent::setData(std::optional<ChallengePlayerVo> player) {
    data_ = std::move(player);
    // A record whose player is null empties the cell too, though data() still returns that record.
    // The raw pointer stays valid because data_ holds the owner.
    const GeneralVO* general = data_ ? data_->player.get() : nullptr;
    if (!general) {
        if (rankText) rankText->setText("");
        if (levelText) levelText->setText("");
        if (playerText) playerText->setHtmlText("");
        portrait.clear();
        show(rankBg, false);
        show(selectSp, false);
        reacts(img, false);
        return;
    }
    if (rankText) rankText->setText(std::to_string(data_->rank));
    if (levelText) levelText->setText("Lv." + std::to_string(coreOf(*general).lv));
    if (playerText) TextTool::setAdaptText(*playerText, ChallengeInfoRead::nameLink(*general));
    portrait.show(general);
    show(rankBg, true);
    reacts(img, true);
}

ChallengeReportComponent::ChallengeReportComponent(const std::shared_ptr<rt::DisplayObjectContainer>& skinPart)
    : skin(skinPart) {
    constexpr const char* OWNER = "ChallengeReportComponent";
    if (!skin) return;
    descText = part<rt::TextField>(skin.get(), "descText", OWNER);
    examineText = part<rt::TextField>(skin.get(), "examineText", OWNER);
    setData(std::nullopt);
}

void ChallengeReportComponent::setData(std::optional<ChallengeReportVo> report) {
    data_ = std::move(report);
    // The link is cleared along with the text, so an empty line offers no replay.
    if (!data_) {
        if (descText) descText->setHtmlText("");
        if (examineText) examineText->setHtmlText("");
        return;
    }
    if (descText) descText->setHtmlText(data_->desc);
    // The link carries REPLAY_EVENT after "event:" while its visible wording comes from
    // ClientText, so the wording can change without touching what a listener compares.
    if (examineText)
        examineText->setHtmlText("<a href='event:" + std::string(REPLAY_EVENT) + "'><b><u>" +
                                 ClientText::get(TEXT_REPLAY) + "</u></b></a>");
}
