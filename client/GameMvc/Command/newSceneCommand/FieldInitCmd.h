#pragma once
// "FIELD_INIT", the follow-up of "SHOW_UI" for the field screen: builds the
// current field (FieldSceneProxy.currentField) on its background picture.
//
// The picture is the field background of the gate's img. Loaded: the field
// scene is built at once (buildField). Otherwise the load bar shows client
// text 7085 with the load's progress and the field is built once the
// picture is there. Then, in the same step, a gate of kind 1, 2, 3 or 5
// starts the auto-walk ("AUTO_FIGHT_MOVE_START"), unless it is the newest
// gate and listed in the game setting notFirstGateAutoFight; when the
// picture had to load this comes before the field exists, and a gate of
// kind 1, 3 or 5 with an area above 0 sends it once more when the field is
// built while the auto-fight runs.
//
// The scene left first (leaveForField): the city's arrivals stop, the city
// is cleared and the room left (scenebuild::clearRoom); what they held goes
// before the field is made (SceneBackgroundWait). Then buildField, in
// order: the gate's music; setBG, fieldVo, createTreasure; the top-right
// buttons (area above 0: kind 2 the quit button, kinds 1, 3 and 5 quit and
// fight report; area 0 or below none); initHalo with the line-up;
// "ALLOW_KEY_MOVE_ROLE" true; initMonster, sortRole, quickOverAutoFight,
// sceneName; the NPCs of passed gates; the load bar hides; the first scene
// of the run asks for the tutorial ("START_GUIDE_S", "SHOW_MAINUI"); the
// map, city and field-pass screens hide and every board closes; the HUD
// notifications of a field.
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameMvc/Command/BodyCommand.h"
#include "VO/FieldVO.h"

class FieldInitCmd : public NoteCommand<EventConst::FIELD_INIT> {
public:
    static constexpr uint32_t LOAD_BAR_TEXT = 85;
    // The movie in play ends this long after field 2 has been built.
    static constexpr uint32_t MOVIE_END_FIELD = 2;
    static constexpr double MOVIE_END_DELAY_MS = 500;

    static void leaveForField();
    static void buildField(const FieldVOPtr& gate, bool pictureWaited);
    // The auto-walk starts on this gate at entry.
    static bool autoWalkAtEntry(const FieldVO& gate, bool isFirstFight);

protected:
    void run() override;
};
