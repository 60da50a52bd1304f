/*
 * Fills the panel from two sources, the room proxy's flag counts and the roster's resource totals,
 * and works out its place and drag range. The binding step runs first, since the redraws write
 * through the fields it stores; it then calls both redraws and the placement. Each redraw builds
 * its strings by side number, 1 and 2, and leaves it to writePair to choose the field. Proxies are
 * looked up on each call, so without a roster a redraw leaves the old text standing.
 */
#include "GameMvc/Mediator/newScene/fb/ResouceInfoMediator.h"

#include <cmath>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

namespace {

double stageW() {
    return GameConst::STAGE_WIDTH ? double(GameConst::STAGE_WIDTH) : double(GameConst::BASE_STAGE_WIDTH);
}

double stageH() {
    return GameConst::STAGE_HEIGHT ? double(GameConst::STAGE_HEIGHT) : double(GameConst::BASE_STAGE_HEIGHT);
}

std::string bold(const std::string& html) { return "<b>" + html + "</b>"; }

}  // namespace

void ResouceInfoMediator::initChildUI() {
    auto* box = skin();
    if (!box) return;
    // A part that is not a text field casts to null, and later writes skip that field.
    auto take = [&](const char* name) {
        return std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(box, name, getMediatorName()));
    };
    titleText_ = take("titleText");
    name1_ = take("name1");
    name2_ = take("name2");
    num1_ = take("num1");
    num2_ = take("num2");
    point1_ = take("point1");
    point2_ = take("point2");
    if (titleText_) titleText_->setHtmlText(ClientText::get(TEXT_TITLE));
    updataFlagNum();
    updataResource();
    setXY();
}

// Returns a reference, so an unknown name gets a static null pointer that outlives the call.
const std::shared_ptr<rt::TextField>& ResouceInfoMediator::field(const char* name) const {
    static const std::shared_ptr<rt::TextField> none;
    const std::string n(name);
    if (n == "titleText") return titleText_;
    if (n == "name1") return name1_;
    if (n == "name2") return name2_;
    if (n == "num1") return num1_;
    if (n == "num2") return num2_;
    if (n == "point1") return point1_;
    if (n == "point2") return point2_;
    return none;
}

void ResouceInfoMediator::writePair(const char* first, const char* second, const std::string& side1,
                                    const std::string& side2) {
    auto roster = rt::find<TeamMemberProxy>();
    // With selfTeam 2, side 2's string goes into the first field and side 1's into the second.
    // Without a roster, side 1 comes first.
    const bool ownFirst = !roster || roster->selfTeam == 1;
    if (const auto& f = field(first)) f->setHtmlText(ownFirst ? side1 : side2);
    if (const auto& f = field(second)) f->setHtmlText(ownFirst ? side2 : side1);
}

void ResouceInfoMediator::updataFlagNum() {
    auto rooms = rt::find<FbSceneProxy>();
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    const auto count = [&](int32_t side) {
        // Without the room proxy both sides show 0.
        const int32_t n = rooms ? rooms->getRoomFlagNumByState(side) : 0;
        return roster->getColorStrByTeam(bold(std::to_string(n)), side);
    };
    writePair("num1", "num2", count(1), count(2));
}

void ResouceInfoMediator::updataResource() {
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster) return;
    const std::string line = ClientText::get(TEXT_POINT);
    const auto point = [&](int32_t side, int32_t total) {
        // A total of 40 and a maxResource of 100 turn "{x}/{max}" into "40/100".
        std::string text = StringTool::replace(line, "{x}", std::to_string(total));
        text = StringTool::replace(text, "{max}", std::to_string(roster->maxResource));
        return roster->getColorStrByTeam(text, side);
    };
    const auto name = [&](int32_t side, uint32_t text) {
        return roster->getColorStrByTeam(bold(ClientText::get(text)), side);
    };
    writePair("name1", "name2", name(1, TeamMemberProxy::TEXT_SIDE_1), name(2, TeamMemberProxy::TEXT_SIDE_2));
    writePair("point1", "point2", point(1, roster->resource1), point(2, roster->resource2));
}

void ResouceInfoMediator::setXY() {
    const auto& v = viewComponent();
    if (!v) return;
    // Truncation keeps x a whole number: a stage of 1000 and a panel of 301 give 349.5, so 349.
    v->setPosition(std::trunc((stageW() - v->width()) / 2), 0);
}

rt::Rect ResouceInfoMediator::dragRectangle() const {
    const auto& v = viewComponent();
    const double w = v ? v->width() : 0, h = v ? v->height() : 0;
    // The last value is a height, so DRAG_TOP comes off again: stage 600 and panel 100 give 490,
    // and y runs from 10 to 500.
    return {0, DRAG_TOP, stageW() - w, stageH() - h - DRAG_TOP};
}

GAME_MEDIATOR(ResouceInfoMediator)
