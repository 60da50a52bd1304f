/*
 * Draws one team member into a skin that is looked up once and then reused for whichever member
 * the row is given. The constructor finds the named parts, hooks the pointer highlight and ends by
 * drawing the empty row; after that setData rewrites the parts from the member and two flags. The
 * parts themselves hold what is shown, and the query methods read it back from them. A part the
 * skin lacks stays null and is skipped wherever it is used.
 */
#include "view/gameInstance/InstanceTeamMemberListCell.h"

#include "VO/GeneralCore.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

namespace {

// Accepts a null part or one that takes no mouse input: the cast then yields null and nothing
// happens.
void quiet(const std::shared_ptr<rt::DisplayObject>& d) {
    if (auto* touch = dynamic_cast<rt::InteractiveObject*>(d.get())) touch->setMouseEnabled(false);
}

}  // namespace

InstanceTeamMemberListCell::InstanceTeamMemberListCell() {
    skin_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(SKIN_LIBRARY, SKIN));
    if (!skin_) {
        // Returning here leaves every part null and no listeners attached; setData and the queries
        // still work on such a row.
        rt::trace("InstanceTeamMemberListCell: no", SKIN, "in", SKIN_LIBRARY, "; the row is blank");
        return;
    }
    addChild(skin_);
    name_ = std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("nameLabel"));
    honour_ = std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("honourLabel"));
    leader_ = std::dynamic_pointer_cast<rt::MovieClip>(skin_->getChildByName("leaderFlag"));
    ready_ = skin_->getChildByName("readyFlag");
    over_ = skin_->getChildByName("over");
    quiet(name_);
    quiet(honour_);
    if (leader_) leader_->stop();
    if (over_) {
        over_->setVisible(false);
        quiet(over_);
    }
    listeners_.listen(*this, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) {
        if (over_) over_->setVisible(true);
    });
    listeners_.listen(*this, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) {
        if (over_) over_->setVisible(false);
    });
    // Clears whatever text and marks the skin was drawn with, so a row reads as empty before its
    // first member arrives.
    setData(nullptr, false, false);
}

InstanceTeamMemberListCell::~InstanceTeamMemberListCell() = default;

// A member on server "S1" with general "Ann" of level 30 gives "[S1]Ann(30)"; without a general
// the name is empty and the level 0, giving "[S1](0)".
std::string InstanceTeamMemberListCell::rowText(const TeamMemberVO& m) {
    const auto& g = m.selfGeneral;
    return "[" + m.sever + "]" + (g ? coreOf(*g).name : std::string()) + "(" + std::to_string(g ? coreOf(*g).lv : 0) +
           ")";
}

void InstanceTeamMemberListCell::setData(TeamMemberVOPtr member, bool armyFightRoom, bool showHonour) {
    member_ = std::move(member);
    // Taken from the field, because the parameter is empty after the move.
    const TeamMemberVO* m = member_.get();
    if (name_) name_->setText(m ? rowText(*m) : std::string());
    if (honour_) honour_->setText(m && showHonour ? std::to_string(m->honour) : std::string());
    if (leader_) {
        leader_->gotoAndStop(armyFightRoom ? 2 : 1);
        leader_->setVisible(m && m->isLeader);
    }
    if (ready_) ready_->setVisible(m && m->isReady && !m->isLeader);
}

std::string InstanceTeamMemberListCell::nameText() const { return name_ ? name_->text() : std::string(); }
std::string InstanceTeamMemberListCell::honourText() const { return honour_ ? honour_->text() : std::string(); }
bool InstanceTeamMemberListCell::leaderShown() const { return leader_ && leader_->visible(); }
// Returns 0 when the clip is missing, a value no real frame has, since frames count from 1.
int InstanceTeamMemberListCell::leaderFrame() const { return leader_ ? leader_->currentFrame() : 0; }
bool InstanceTeamMemberListCell::readyShown() const { return ready_ && ready_->visible(); }
bool InstanceTeamMemberListCell::overShown() const { return over_ && over_->visible(); }
