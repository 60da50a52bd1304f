// The chat end to end, driven by the input script
// tools/testserver/scenarios/chat.input against chat.json (a send interval
// of 3000 ms): the chat panel's button opens the board on tab 0; "hi" goes
// out on op 1285 and its echo shows the own label; a whisper from "abc", a
// team line with its server and a world line from "<i>x" (shown as typed)
// follow; "/abc hello" whispers on op 1281 to the own server; a line 1 s
// later shows the waiting text under system and all; "<b>" goes out as
// 《b》. The board closed, the chat panel previews the last two received
// lines, and a tap on a name there asks for the player menu of type 2.
// Pictures: build/play-chat-*.png.
#include <map>

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameMvc/Mediator/Chat/ChatMobileMediator.h"
#include "GameMvc/Mediator/Chat/MiniChatMediator.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "RoadFixture.h"
#include "rt/text/TextField.h"

using namespace boottest;

namespace {

struct Seen {
    bool board = false;
    int tab = -1;
    int32_t shown = 0;
    std::string output, preview;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The hex of a whisper's body as the server receives it: server, name,
// message, four zero bytes.
std::string whisperHex(const std::string& server, const std::string& name, const std::string& msg) {
    PacketBytes b;
    b.text(server).text(name).text(msg).i8(0).i8(0).boolean(false).boolean(false);
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t byte : b.bytes()) out += {digits[byte >> 4], digits[byte & 15]};
    return out;
}

class ChatRoad : public RoadFixture {};

TEST_F(ChatRoad, TheBoardSendsWhispersWarnsAndThePanelPreviews) {
    startRoad("chat.json");
    std::map<std::string, Seen> seen;
    std::string script = scenarioScript("chat.input");
    script.erase(script.rfind("quit"));  // the test goes on with the preview
    runScript(
        script,
        [&](const std::string& file) {
            Seen s;
            auto board = rt::find<ChatMobileMediator>();
            auto chat = rt::find<ChatProxy>();
            auto mini = rt::find<MiniChatMediator>();
            s.board = board && board->isStage();
            s.tab = board ? board->currentChannel() : -1;
            s.shown = chat ? chat->currentChannel : 0;
            if (board && board->output()) s.output = board->output()->text();
            if (mini && mini->preview()) s.preview = mini->preview()->text();
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        120);

    const Seen& open = seen["play-chat-open.png"];
    EXPECT_TRUE(open.board);
    EXPECT_EQ(open.tab, 0);
    EXPECT_EQ(open.shown, 5);

    EXPECT_EQ(received(1285), std::vector<std::string>{"0200686900000000"});
    const Seen& lines = seen["play-chat-lines.png"];
    EXPECT_EQ(lines.output, "[世界]我说:hi\n[私聊] abc 对你说:你好\n[队伍][华北三区] Tom说:集合\n[世界] <i>x说:看这里")
        << "the echo with the own label, and a hostile name as typed";

    EXPECT_EQ(received(1281), (std::vector<std::string>{whisperHex("华北一区", "abc", "hello"),
                                                        whisperHex("华北一区", "abc", "《b》")}));
    const Seen& warning = seen["play-chat-warning.png"];
    // The waiting text names the whole seconds still to wait (2 or 3, as the taps fall on frames).
    const auto waiting = [](const std::string& text) {
        const size_t at = text.rfind("[系统]\n请");
        return at != std::string::npos && text.ends_with("秒后再发言") ? text.substr(at) : std::string();
    };
    EXPECT_NE(waiting(warning.output), "") << warning.output;
    EXPECT_TRUE(warning.output.starts_with(lines.output + "\n[私聊] 你对 abc说:hello\n[系统]")) << warning.output;
    const Seen& system = seen["play-chat-system.png"];
    EXPECT_EQ(system.tab, 3);
    EXPECT_EQ(system.shown, 4);
    EXPECT_EQ(system.output, waiting(warning.output)) << "the warning under system too";

    const Seen& mini = seen["play-chat-mini.png"];
    EXPECT_FALSE(mini.board);
    EXPECT_EQ(mini.preview, "[世界] <i>x说:看这里\n[私聊] 你对 abc说:hello") << "the last two received lines";

    // A tap on a name in the preview asks for the player menu of type 2.
    auto menus = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::CHAT_PLAYER_MENU_SHOW.name}, "ChatRoadMenus");
    GameFacade::getInstance().registerMediator(menus);
    auto preview = rt::find<MiniChatMediator>()->preview();
    ASSERT_TRUE(preview);
    const std::string tap = tapLink(*preview, "event:<i>x");
    ASSERT_FALSE(tap.empty()) << preview->htmlText();
    runScript(tap + "wait 300\n", shots(), 10);
    const auto menu = menus->last(EventConst::CHAT_PLAYER_MENU_SHOW);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Name, "<i>x");
    EXPECT_EQ(menu->Sever, std::nullopt);
    EXPECT_EQ(menu->type, 2);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
