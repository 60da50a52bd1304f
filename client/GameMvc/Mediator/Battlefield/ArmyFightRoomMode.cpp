/*
 * Keeps the corps battle's two countdown panels and two resource points, creating each on first
 * need and reusing it in later rooms. Texts, sides and resources are read from TeamMemberProxy at
 * each redraw, room build or arrival, so none of them is cached here. The scene calls the hooks;
 * recordSet has to come before the redraws, which do nothing while their panel is missing.
 */
#include "GameMvc/Mediator/Battlefield/ArmyFightRoomMode.h"

#include <algorithm>

#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/RoomCountdownPanel.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "rt/core/Event.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/newScene/Role.h"
#include "view/newScene/RoomCountdowns.h"

namespace {

// The line is HTML, so the name is escaped to keep its characters from acting as markup. With
// resource 3 and max 10 the green part reads 3/10.
std::string sideLine(const std::string& name, int32_t resource, int32_t max) {
    return StringTool::escapeHtml(name) + ":<font color='" + ArmyFightRoomMode::RESOURCE_COLOUR + "'>" +
           std::to_string(resource) + "/" + std::to_string(max) + "</font>";
}

}  // namespace

void ArmyFightRoomMode::ownRoleMade(FbSceneMediator& scene, Role& own) { scene.setRoleResource(own); }

void ArmyFightRoomMode::rosterRoleMade(FbSceneMediator& scene, Role& role, bool enemy) {
    if (enemy) role.setArmyTextColor(ENEMY_CORPS_COLOUR);
    scene.setRoleResource(role);
}

bool ArmyFightRoomMode::asksToLeave(const FbSceneMediator&) const {
    auto board = rt::find<BaseUIMediator>(RESULT_BOARD);
    // A board that was never registered and one that is off the stage count alike: the question is
    // asked.
    return !(board && board->isStage());
}

void ArmyFightRoomMode::recordSet(FbSceneMediator&) {
    if (!startPanel_) startPanel_ = roomcountdown::make<FbOverTimeComponent>("ArmyFightStartTimeSkin", {303, 3});
    if (!endPanel_) endPanel_ = roomcountdown::make<ArmyFightEndTimeComponent>("ArmyFightEndTimeSkin", {295, 3});
}

// The panels leave the display but stay in their members, so the next recordSet finds them and
// makes no new ones.
void ArmyFightRoomMode::cleared(FbSceneMediator&) {
    FbSceneMediator::takeOff(startPanel_);
    FbSceneMediator::takeOff(endPanel_);
}

void ArmyFightRoomMode::startWaitRedraw(FbSceneMediator& scene) {
    auto roster = rt::find<TeamMemberProxy>();
    if (!roster || !startPanel_) return;
    startPanel_->setText(roster->getWaitStartTimeStr());
    scene.showCentred(startPanel_, FbSceneMediator::TIME_PANEL_Y);
}

void ArmyFightRoomMode::startWaitEnded(FbSceneMediator&) { FbSceneMediator::takeOff(startPanel_); }

void ArmyFightRoomMode::countdownRedraw(FbSceneMediator& scene) {
    auto roster = rt::find<TeamMemberProxy>();
    const auto& panel = endPanel_;
    // Before gameStart nothing is written or shown, which leaves the screen to the start wait's
    // panel.
    if (!roster || !roster->gameStart || !panel) return;
    const auto names = roster->teamName();
    panel->setText(roster->getlastTimeStr());
    panel->setTeamLabel1(sideLine(names[0], roster->resource1, roster->maxResource));
    panel->setTeamLabel2(sideLine(names[1], roster->resource2, roster->maxResource));
    scene.showCentred(panel, FbSceneMediator::END_PANEL_Y);
}

void ArmyFightRoomMode::addResourcePoints(FbSceneMediator& scene, const RoomVOPtr& room) {
    if (!room || room->rType != 0 || !scene.roleContainer()) return;
    // Index 1 lands at x 296 and index 2 at x 2515. The handlers keep a pointer to the scene of
    // this first build, so that scene must stay alive as long as the points can be tapped.
    if (points_.empty()) {
        const rt::Point places[] = {{296, 333}, {2515, 333}};
        FbSceneMediator* owner = &scene;
        for (int32_t index = 1; index <= 2; ++index) {
            auto point = std::make_shared<FlagComponent>(FlagComponent::RESOURCE_POINT);
            point->data = {FlagComponent::RESOURCE_POINT, index};
            point->setPosition(places[index - 1].x, places[index - 1].y);
            point->setButtonMode(true);
            point->build();
            // The handler holds the point weakly, so that listening to a point does not by itself
            // keep it alive.
            std::weak_ptr<FlagComponent> weak = point;
            taps_.listen(*point, rt::MouseEvent::CLICK, [this, owner, weak](rt::Event& e) {
                if (auto p = weak.lock()) pointTapped(*owner, e, *p, p->data.type, p->data.index);
            });
            points_.push_back(std::move(point));
        }
    }
    auto roster = rt::find<TeamMemberProxy>();
    // Without a roster the own side is 0, which matches neither index: both points get the other
    // side's colour and an empty name.
    const int32_t own = roster ? roster->selfTeam : 0;
    const std::vector<std::string> names = roster ? roster->teamName() : std::vector<std::string>{};
    auto& roles = scene.roles;
    for (const auto& point : points_) {
        const int32_t index = point->data.index;
        // Indices start at 1 and names at 0, so point 2 reads names[1]; a missing name becomes an
        // empty string.
        const std::string name = size_t(index - 1) < names.size() ? names[size_t(index - 1)] : std::string();
        point->setLabel("<font color='" + std::string(index == own ? FlagComponent::OWN_COLOUR : OTHER_POINT_COLOUR) +
                        "'>" + StringTool::escapeHtml(ClientText::get(TEXT_RESOURCE_POINT)) + "</font><br>" +
                        StringTool::escapeHtml(name));
        scene.roleContainer()->addChild(point);
        // The same points come back at every room build, so the search keeps them from entering
        // the actors twice.
        if (std::find(roles.begin(), roles.end(), point) == roles.end()) roles.push_back(point);
    }
}

void ArmyFightRoomMode::pointTapped(FbSceneMediator& scene, rt::Event& e, const rt::DisplayObject& point, int32_t type,
                                    int32_t index) {
    e.stopPropagation();
    const FlagComponent::Data data{type, index};
    FbSceneMediator* owner = &scene;
    // Runs on arrival and reads the side then, not at the tap. With selfTeam 1, point 2 sends the
    // collect request and point 1 the hand-in. The data is copied into the closure because the
    // walk may outlast this call.
    auto arrive = [owner, data] {
        if (data.type != FlagComponent::RESOURCE_POINT) return;
        auto roster = rt::find<TeamMemberProxy>();
        const int32_t own = roster ? roster->selfTeam : 0;
        if (data.index != own) owner->send(PacketConst::CORPS_RESOURCE_COLLECT_S);
        else owner->send(PacketConst::CORPS_RESOURCE_HAND_IN_S);
    };
    // Only x is taken relative to the scroll rectangle: with its left edge at 2000, the point at
    // 2515 gives 515. The y passed is 333 + 5 = 338.
    scene.myRoleMove(point.x() - scene.scrollRect().x, point.y() + POINT_OFFSET_Y, arrive);
}

GAME_ROOM_MODE(ArmyFightRoomMode)
