#pragma once
// A room mode: the rules of a room type that its row of the room type table
// (RoomRule, RoomRules.tsv) cannot say, as hooks of the room scene. The row's
// mode column names the class; the scene makes it when the room's record is
// set (FbSceneMediator::mode) and a type without one gets these defaults.
//
// A mode is one class in its feature's folder, registered by name at the end
// of its .cpp file:
//
//   GAME_ROOM_MODE(CrossFireRoomMode)
//
// The build indexes that line like the other class factories
// (cmake/ScanClassFactories.cmake).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameMvc/ClassFactories.h"

class FbSceneMediator;
class FlagComponent;
class Role;
class RoomVO;
class GeneralVO;
namespace rt {
class DisplayObject;
class Event;
}  // namespace rt

class RoomMode {
public:
    virtual ~RoomMode() = default;

    // ---- the room builder starts, before the room's picture: asked of a
    // new mode of the entered room's type (the scene's mode is still the
    // last room's), right after the boards closed
    virtual void entering() {}

    // ---- the room's record is set (each new room, before it is built)
    virtual void recordSet(FbSceneMediator&) {}

    // ---- walking
    // Floor taps and taps on a target are refused while the mode holds the
    // own role (an award on screen, a punishment, a confusion).
    virtual bool holdsWalk(const FbSceneMediator&) const { return false; }
    // An order of the player stops the mode's own automatic walking or
    // fighting.
    virtual void stopAutoFight(FbSceneMediator&) {}

    // ---- figures
    // The own role stands in the room.
    virtual void ownRoleMade(FbSceneMediator&, Role&) {}
    // The side another player's new figure takes in the mode: Roster
    // leaves it to the team roster's entry (enemy or team-mate, or none).
    enum class Side { Roster, Enemy, Mate };
    virtual Side sides(FbSceneMediator&, Role&, const GeneralVO&) { return Side::Roster; }
    // Another player's figure stands in the room, its sides known.
    virtual void otherRoleMade(FbSceneMediator&, Role&, const GeneralVO&) {}
    // Another player's figure of the team roster (an enemy or a team-mate)
    // has its name line, before otherRoleMade.
    virtual void rosterRoleMade(FbSceneMediator&, Role&, bool /*enemy*/) {}

    // A monster of the room's groups stands in the room.
    virtual void monsterMade(FbSceneMediator&, Role&) {}

    // ---- contacts and fights
    // The contact test may ask for a fight with that enemy player.
    virtual bool meets(const Role& /*own*/, const Role& /*enemy*/) const { return true; }
    // A fight begins (true) or ends (false): the mode's panels follow.
    virtual void inFight(FbSceneMediator&, bool) {}
    // The call-for-help button shows outside fights.
    virtual bool callsForHelp() const { return false; }

    // ---- leaving
    // The row's leave question is asked now (leaveWhen "mode").
    virtual bool asksToLeave(const FbSceneMediator&) const { return true; }
    // Around the exit request.
    virtual void beforeLeaving(FbSceneMediator&) {}
    virtual void afterLeaving(FbSceneMediator&) {}

    // ---- the room's teardown (the record still set)
    virtual void cleared(FbSceneMediator&) {}

    // ---- the running countdown's redraw (once a second while it runs, at
    // the build and on the server's updates; the room's view is bound): the
    // mode's countdown and resource panels
    virtual void countdownRedraw(FbSceneMediator&) {}
    // ---- the flag count panel's redraw (the flags changed hands, the game
    // started, the room was built; the room's view and the panel are
    // bound): true when the mode shows the panel, which leaves the view
    // otherwise
    virtual bool flagCountRedraw(FbSceneMediator&) { return false; }

    // ---- the start countdown's redraw (once a second while the team waits
    // for its start; the room's view is bound) and its end: the mode's start
    // panel
    virtual void startWaitRedraw(FbSceneMediator&) {}
    virtual void startWaitEnded(FbSceneMediator&) {}

    // ---- the room builder has built the room (its last step): the mode's
    // own boards, items and starts
    virtual void built(FbSceneMediator&) {}

    // ---- the mode's trap item
    // The mode places the item when the room is built.
    virtual void createMagic(FbSceneMediator&) {}
    // Each display frame outside a fight: the own role against the item.
    virtual void trapTest(FbSceneMediator&) {}
    // A trap effect lands on a figure, and a figure's effects end.
    virtual void trapEffect(FbSceneMediator&, Role&, int32_t /*effect*/) {}
    virtual void trapEffectsEnded(FbSceneMediator&, Role&) {}

    // ---- what other parts of the game reach through the scene (its
    // forwards of the same names, which do nothing outside a room)
    // A trap hit on that player's figure, and the end of its buffs; the
    // mode's buffs and their timer go.
    virtual void attacked(FbSceneMediator&, const std::string& /*index2*/, int32_t /*magicID*/, int32_t /*lastTime*/) {}
    virtual void removeRoleBuff(FbSceneMediator&, const std::string& /*index2*/) {}
    virtual void clearBuffs() {}
    // A block that holds the own role's taps: put up, faded out, the one
    // standing (null: none).
    virtual void createBlock(FbSceneMediator&) {}
    virtual void removeBlock() {}
    virtual std::shared_ptr<rt::DisplayObject> block() const { return nullptr; }
    // Statues of the mode among the actors.
    virtual void addStatue(FbSceneMediator&, const std::shared_ptr<rt::DisplayObject>&) {}
    virtual void removeStatue(FbSceneMediator&, const std::shared_ptr<rt::DisplayObject>&) {}
    // Resource points among the actors: made and labelled at the room's
    // build, and a tap on one (its flag type and team).
    virtual void addResourcePoints(FbSceneMediator&, const std::shared_ptr<RoomVO>&) {}
    virtual std::vector<std::shared_ptr<FlagComponent>> resourcePoints() const { return {}; }
    virtual void pointTapped(FbSceneMediator&, rt::Event&, const rt::DisplayObject& /*point*/, int32_t /*type*/,
                             int32_t /*index*/) {}
};

namespace roommodes {

using Make = std::function<std::unique_ptr<RoomMode>()>;

// The registration of GAME_ROOM_MODE.
void add(const char* className, Make make);
// A new mode of that class; the defaults for "" and for a class nobody
// registered (one line).
std::unique_ptr<RoomMode> make(std::string_view className);
// The registered classes, for the table's test.
std::vector<std::string> classNames();

}  // namespace roommodes

#define GAME_ROOM_MODE(Class)                                                                            \
    GAME_CLASS_FACTORIES(Class) {                                                                        \
        roommodes::add(#Class, []() -> std::unique_ptr<RoomMode> { return std::make_unique<Class>(); }); \
    }
