/*
 * Builds the chat side of a client on top of the base fixture, so that tests can feed server
 * frames in and look at the stored lines and the notifications they cause. SetUp connects,
 * registers the proxies, then the commands, and last feeds the session parameters through one of
 * those commands. The tests then read results through texts() and redraws(), with shown() turning
 * a formatted line into plain text, link and colours.
 */
#include "ChatFixture.h"
#include "ConnectedSocket.h"

#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Command/Args/Net/R_ArgsInitCmd.h"
#include "GameMvc/Command/Chat/ChangeChatShowChannelCmd.h"
#include "GameMvc/Command/Chat/Net/R_ChatAddMessageCmd.h"
#include "GameMvc/Command/Chat/Net/R_ChatrecentlyInitCmd.h"
#include "GameMvc/Command/Chat/Net/S_ChatAddMessageCmd.h"
#include "GameMvc/Command/Chat/XmlErrorInfoAddCmd.h"
#include "GameMvc/GameFacade.h"
#include "VO/ArgsInitVo.h"
#include "VO/GeneralCore.h"
#include "rt/core/Runtime.h"
#include "rt/text/HtmlText.h"
#include "rt/text/Utf8.h"
#include "tool/XmlConvertTool.h"

namespace chattest {

Shown shown(const std::string& line) {
    const rt::html::Parsed parsed = rt::html::parse(line, rt::ResolvedFormat{});
    Shown s;
    s.text = rt::utf8::encode(parsed.text);
    for (const auto& run : parsed.runs) {
        // Only the first event link is taken as the name; later ones are ignored once link is
        // filled. substr(6) drops "event:", so "event:abc" gives "abc".
        if (run.format.url.rfind("event:", 0) == 0 && s.link.empty()) {
            s.link = run.format.url.substr(6);
            s.nameColor = run.format.color;
        }
        // The run that reaches the end of the text colours the last letter. Its end is compared
        // with the parsed text, not with s.text, whose UTF-8 length differs: 你好 is 2 characters
        // but 6 bytes.
        if (run.end == int(parsed.text.size())) s.bodyColor = run.format.color;
    }
    return s;
}

}  // namespace chattest

namespace testsupport {

using chattest::shown;

void ChatFixture::SetUp() {
    ClientFixture::SetUp();
    auto& f = GameFacade::getInstance();  // the game's facade, as the boards need it
    connect();
    f.registerProxy(chat = std::make_shared<ChatProxy>());
    f.registerProxy(history = std::make_shared<MessageHistoryProxy>());
    f.registerProxy(recent = std::make_shared<RecentContactsProxy>());
    f.registerProxy(generals = std::make_shared<GeneralInfosProxy>());
    // The generals proxy has to exist by now, as the player's own name is written into its record.
    coreOf(*generals->selfGeneral()).name = "Me";
    generals->sever = "s1";
    recorder = recordNotes({EventConst::CHAT_CHANGE_MESSAGE.name, EventConst::MINI_CHAT_CHANGE_MESSAGE.name});

    f.registerCommand<R_ChatAddMessageCmd>(PacketConst::CHAT_ADD_SCENE_MESSAGE_R);
    f.registerCommand<S_ChatAddMessageCmd>(PacketConst::CHAT_ADD_SCENE_MESSAGE_S);
    f.registerCommand<R_ChatrecentlyInitCmd>(PacketConst::CHATRECENTLY_INIT_R);
    f.registerCommand<ChangeChatShowChannelCmd>(EventConst::CHAT_CHANGE_CHANNEL);
    f.registerCommand<XmlErrorInfoAddCmd>(EventConst::XML_READ_ERROR_CHAT_ADD1);
    // The session parameters with a send interval of 3000 ms.
    f.registerCommand<R_ArgsInitCmd>(PacketConst::ARGS_INIT_R);
    // Fed only after R_ArgsInitCmd is registered, since that command takes the reply in. The
    // leading 3000 is the send interval.
    reply(PacketConst::ARGS_INIT,
          PacketBytes().i16(3000).i16(0).i32(0).i32(0).i32(1).i32(1).i32(0).i32(600).boolean(true).i16(0).i8(0).i8(0));
}

void ChatFixture::TearDown() {
    ClientFixture::TearDown();
    // The parameters are static state that outlives the fixture; without the reset the next test
    // would start with this interval.
    ArgsInitVo::reset();
}

std::vector<std::string> ChatFixture::texts(int32_t channel) const {
    std::vector<std::string> out;
    for (const auto& line : chat->lines(channel)) out.push_back(shown(line).text);
    return out;
}

std::vector<int> ChatFixture::redraws() {
    std::vector<int> out;
    for (const auto* note : recorder->named(EventConst::CHAT_CHANGE_MESSAGE.name)) {
        const ChatLines* lines = note->body(EventConst::CHAT_CHANGE_MESSAGE);
        // A note without lines gives -1, while an existing but empty list gives 0.
        out.push_back(lines && *lines ? int((*lines)->size()) : -1);
    }
    // Clears the whole recorder, so the mini chat's notes recorded so far go too; read those
    // before calling this.
    recorder->notes.clear();
    return out;
}

}  // namespace testsupport
