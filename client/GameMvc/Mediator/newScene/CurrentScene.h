#pragma once
// The walkable scene that shows, as the replies that coordinate scenes see
// it (the end of a fight, the fight screen, the formation reply): the city,
// a field or a dungeon room. Exactly one scene is active at a time.
//
// The city ("CityMediator"), the field ("FieldMediator") and the dungeon
// room ("FbSceneMediator") implement it; scenes::active() finds the one
// that is active. A coordinator asks the scene what it is (sceneKind,
// sceneRoom) and hands it the fight's end (SceneFight, fightEnd) without
// knowing its class:
//
//   if (auto scene = scenes::active()) {
//       scene->setFightResult(endType, true);
//       if (auto* calls = scene->fightEnd()) calls->rebirthHero();
//   }
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/newScene/FightEndScene.h"
#include "GameMvc/Mediator/newScene/SceneFight.h"
#include "VO/newSence/RoomVO.h"

struct FormationRow;

class CurrentScene : public SceneFight {
public:
    enum class Kind { City, Field, Room };

    virtual Kind sceneKind() const = 0;
    bool is(Kind kind) const { return sceneKind() == kind; }
    // True while this scene is the one that shows.
    virtual bool sceneActive() const = 0;
    // The registered name, for diagnostics.
    virtual const std::string& sceneName() const = 0;

    // The room a dungeon room shows; null for the city and fields, and for
    // a room not built yet.
    virtual const RoomVO* sceneRoom() const { return nullptr; }
    // What the scene takes of a fight's end (the scene implements
    // FightEndScene beside this); null when it takes none.
    FightEndScene* fightEnd() { return dynamic_cast<FightEndScene*>(this); }
    // A new line-up (the formation reply): the city keeps it, the field and
    // a dungeon room move their halos.
    virtual void updataHalo(std::vector<FormationRow>& rows) { (void)rows; }
};

namespace scenes {

// The active scene: the field, else the dungeon room, else the city, the
// first of them that is registered and active; null when none is.
std::shared_ptr<CurrentScene> active();

}  // namespace scenes
