#pragma once
// "XML_READ_ERROR_CHAT_ADD1" (body: a text): the text becomes a system line
// of the client; the system channel is redrawn when it is shown.
#include <string>

#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameMvc/Command/BodyCommand.h"

class XmlErrorInfoAddCmd : public NoteCommand<EventConst::XML_READ_ERROR_CHAT_ADD1> {
protected:
    void run(const std::string& text) override;
};
