#pragma once
// "FIGHT_INIT", the follow-up of "SHOW_UI" for the fight screen: readies
// the screen for the fight stored in FightProxy and starts its playback.
//
//  1. A fight with a background (backGroundId above 0) waits for the image
//     loader "fightBg" + id: at once when it has completed, else behind the
//     in-game load bar (client text 7097) that shows its progress. A load
//     that fails, or stops moving for `ui.loadStallMs` milliseconds, ends
//     the wait too (one line); the fight then shows without the picture.
//  2. The skill-effect and grenade libraries ("skillEffect", "bombEffect")
//     start loading the first time, not waited for (the playback skips
//     what is missing).
//  3. The fight screen drops the old background and fighters, builds the
//     new fighters and shows both powers; every shown buff, action and
//     defence clip is taken away.
//  4. Backgrounds 1 to 3 (the arena): the picture with its statues, every
//     board but the arena board and the fortress auto-fight board closes,
//     and the arena board slides away ("CHALLENGE_SLIDE_ACTION") before it
//     starts the playback; without an arena board the playback starts at
//     once. Other backgrounds: the picture, every board but the fortress
//     auto-fight board closes and the playback starts. No background: the
//     playback starts, then the boards close.
//  5. "HIDE_MAINUI", "HIDE_ALERT", "HIDE_SCREEN_MOVIE_FONT", "STATR_FIGHT".
//
// One start waits at a time: a start begun while another waits for its
// picture ends that wait (and its load bar) first.
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/Command/BodyCommand.h"

class FightInitCmd : public NoteCommand<EventConst::FIGHT_INIT> {
public:
    static constexpr uint32_t LOAD_BAR_TEXT = 97;

protected:
    void run() override;
};
