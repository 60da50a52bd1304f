#pragma once
// One row of the room's team list: skin "TeamListMemberCellClass" of
// "fbSceneSwf" (nameLabel, honourLabel, leaderFlag: a two-frame clip,
// readyFlag, over). The row text is "[server]name(level)" as plain text;
// the leader mark shows its second frame in army fight rooms; the ready
// mark never shows on the leader's row; the honour shows only in battles
// of kind 2. A row without a member shows no text and no marks.
#include <memory>
#include <string>

#include "VO/gameInstance/TeamMemberVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

class InstanceTeamMemberListCell : public rt::Sprite {
public:
    static constexpr const char* SKIN_LIBRARY = "fbSceneSwf";
    static constexpr const char* SKIN = "TeamListMemberCellClass";
    static constexpr double ROW_HEIGHT = 29;
    static constexpr double ROW_WIDTH = 230;

    InstanceTeamMemberListCell();
    ~InstanceTeamMemberListCell() override;

    void setData(TeamMemberVOPtr member, bool armyFightRoom, bool showHonour);
    const TeamMemberVOPtr& teamMember() const { return member_; }
    static std::string rowText(const TeamMemberVO& member);

    std::string nameText() const;
    std::string honourText() const;
    bool leaderShown() const;
    int leaderFrame() const;
    bool readyShown() const;
    bool overShown() const;

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::TextField> name_, honour_;
    std::shared_ptr<rt::MovieClip> leader_;
    std::shared_ptr<rt::DisplayObject> ready_, over_;
    TeamMemberVOPtr member_;
    rt::ListenerScope listeners_;
};
