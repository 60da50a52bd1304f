#pragma once
// "SHOW_TALK": hands one line or a list of lines to the dialogue box
// (TalkMediator). The box's library "talkSwf" is loaded on first use behind
// the load bar (client text 7000 + 99) through "queueLoad"; the box is
// built from its class "talkSkin" the first time, put on the talk layer at
// every request, and given a list (setMultiTalk, with the body's callback
// and flags) or a single line (setOneTalk, with the callback and sType).
// Requests that arrive while the library loads are handed on in order.
//
// When the box cannot show (its library fails to load, the skin lacks a
// child, no line is given) one diagnostic line is written and the dialogue
// ends as its skip would end it, so that its sender goes on: a tutorial
// line sends "SKIP_TALK", a movie line "SKIP_TALK_MOVIE", a line with
// choices calls back with quit (3), any other calls back with no choice.
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Command/BodyCommand.h"
#include "VO/TalkVO.h"

class ShowTalkCmd : public NoteCommand<EventConst::SHOW_TALK> {
public:
    // Shows the request now that the library is loaded.
    static void open(const TalkRequest& body);

protected:
    void run(const TalkRequest& body) override;
};
