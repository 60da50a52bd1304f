#pragma once
// "CHAT_CHANGE_CHANNEL" (body: the chat window's tab index): the store shows
// the tab's channel (0 all, 1 world, 2 private, 3 system, 4 team, 5 corps;
// another value is taken as a channel number), its window is cleared and
// the channel's lines go out at once with "CHAT_CHANGE_MESSAGE".
#include <cstdint>

#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameMvc/Command/BodyCommand.h"

class ChangeChatShowChannelCmd : public NoteCommand<EventConst::CHAT_CHANGE_CHANNEL> {
public:
    static int32_t channelOfTab(int32_t tab);

protected:
    void run(const int32_t& tab) override;
};
