/*
 * Shows the battle's figures in a clip handed to it. bind() has to come first: it fills the fixed
 * labels and starts listening to info_btn. After that updateDisplay() copies the figures from
 * ResourceBattleProxy, updateCountDownInfo() writes the text its caller passes, and toggle()
 * changes visibility and the button's frame, so the figures can still be written while the part is
 * folded.
 */
#include "GameMvc/Mediator/resourceBattle/ResourceFightInfoMediator.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/ToolTip/ToolTip.h"

ResourceFightInfoMediator::ResourceFightInfoMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

void ResourceFightInfoMediator::bind(std::shared_ptr<rt::DisplayObject> clip) {
    // The first clip stays; a later call returns here, so labels, tooltips and the click listener
    // are not set up twice.
    if (clip_ || !clip) return;
    clip_ = std::move(clip);
    setViewComponent(clip_);
    container_ = rt::skinPart(clip_.get(), "containerSp", NAME);
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(clip_.get(), "titleLabel", NAME))) {
        title->setHtmlText(ClientText::get(TEXT_TITLE));
        title->setMouseEnabled(false);  // the title takes no touches
    }
    struct Label {
        const char* name;
        uint32_t text, tip;
    };
    const Label labels[] = {{"awardLabel", TEXT_AWARD, TIP_AWARD},
                            {"stationLabel", TEXT_STATION, TIP_STATION},
                            {"myCountLabel", TEXT_MY_COUNT, TIP_MY_COUNT},
                            {"enemyCountLabel", TEXT_ENEMY_COUNT, TIP_ENEMY_COUNT},
                            {"killLabel", TEXT_KILL, TIP_KILL},
                            {"helpLabel", TEXT_HELP, TIP_HELP}};
    // A label missing from the skin is skipped with its tooltip, and the others are still filled.
    for (const Label& l : labels) {
        auto label = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(container_.get(), l.name, NAME));
        if (!label) continue;
        label->setHtmlText(ClientText::get(l.text));
        ToolTip::register_(*label, ClientText::get(l.tip));
    }
    if (auto* drag = dynamic_cast<rt::InteractiveObject*>(rt::skinPart(clip_.get(), "dragSp", NAME).get()))
        drag->setMouseEnabled(false);
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(clip_.get()))
        for (const char* hidden : {"openButton", "closeButton"})
            if (auto button = box->getChildByName(hidden)) button->setVisible(false);
    if (auto button = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(clip_.get(), "info_btn", NAME))) {
        // Frame 2 is the unfolded look and matches folded_, which starts as false.
        button->gotoAndStop(2);
        listeners_.listen(*button, rt::MouseEvent::CLICK, [this](rt::Event&) { toggle(); });
    }
}

void ResourceFightInfoMediator::toggle() {
    if (!clip_) return;
    folded_ = !folded_;
    if (auto button = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(clip_.get(), "info_btn", NAME)))
        button->gotoAndStop(folded_ ? 1 : 2);
    // info_btn is not among the hidden parts, so it stays to bring them back: the first touch
    // gives frame 1 and hides the three, the second gives frame 2 and shows them.
    for (const char* name : {"dragSp", "containerSp", "titleLabel"})
        if (auto p = rt::skinPart(clip_.get(), name, NAME)) p->setVisible(!folded_);
}

void ResourceFightInfoMediator::updateDisplay() {
    auto battle = rt::find<ResourceBattleProxy>();
    if (!clip_ || !battle) return;
    // awardText is left out because its text comes in through updateCountDownInfo(), so a redraw
    // of the figures does not touch it.
    const std::pair<const char*, std::string> values[] = {{"stationText", battle->station},
                                                          {"myCountText", std::to_string(battle->myCount)},
                                                          {"enemyCountText", std::to_string(battle->enemyCount)},
                                                          {"killText", std::to_string(battle->killCount)}};
    for (const auto& [name, value] : values)
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(container_.get(), name, NAME)))
            field->setText(value);
}

void ResourceFightInfoMediator::updateCountDownInfo(const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(container_.get(), "awardText", NAME)))
        field->setText(text);
}

std::string ResourceFightInfoMediator::text(const char* name) const {
    // An empty string comes back both for an empty field and for a part that is missing or is no
    // text field.
    auto field = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(container_.get(), name, NAME));
    return field ? field->text() : std::string();
}

GAME_MEDIATOR(ResourceFightInfoMediator)
