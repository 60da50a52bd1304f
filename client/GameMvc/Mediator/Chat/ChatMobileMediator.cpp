/*
 * Links the tabs, the output and the input line of the chat board to notes and packets. Taps reach
 * handlers wired in initBoardUI, while notes pass through handleNotification, where posting a line
 * and opening the board work without a built board and the rest needs one. Received lines wait in
 * pendingLines_ until a frame callback puts them in the output. Typed lines (sendHandle) and lines
 * from other screens (post) leave as the same packet and share sendChannel_, toUserName_ and
 * targetSever_, so a whisper typed here also decides where later posts go.
 */
#include "GameMvc/Mediator/Chat/ChatMobileMediator.h"

#include <algorithm>
#include <cctype>

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Chat/FriendsPanelDock.h"
#include "GameMvc/Proxy/Chat/ChatLine.h"
#include "GameMvc/Proxy/Chat/ChatMessage.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/mount/MountVo.h"
#include "VO/zippo/ZippoVO.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"
#include "rt/text/Utf8.h"
#include "tool/ButtonTool.h"
#include "tool/InvalidRenderTool.h"
#include "tool/StringTool.h"
#include "view/Tab/TabBar.h"
#include "view/comm/BoardKit.h"

ChatMobileMediator::ChatMobileMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    setBgType(BoardFrame::Bare);
}

// A redraw may still be waiting for its frame, and its callback holds this, so it has to be
// cancelled before the members go.
ChatMobileMediator::~ChatMobileMediator() { InvalidRenderTool::cancel(this); }

void ChatMobileMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);

    // The send channel's label, at its second frame.
    sendLabels_ = StringTool::split(boardkit::text(TEXT_SEND_LABELS), ",");
    if (auto label = parts.child("sendLabel")) {
        if (auto* clip = dynamic_cast<rt::MovieClip*>(label.get())) clip->gotoAndStop(2);
        sendLabelText_ = boardkit::child<rt::TextField>(label.get(), "label", NAME);
    }

    // The tabs, tab 0 chosen without an event.
    std::vector<TabBar::Tab> tabs;
    // Tab indexes are used as indexes into TABS (PRIVATE_TAB is 2), so one missing button would
    // shift the later ones. With fewer than six buttons found the tab bar stays empty and off the
    // board, and the buttons found stay where the skin put them.
    for (const auto& tab : TABS)
        if (auto button = boardkit::child<rt::MovieClip>(board, tab.button, NAME)) tabs.push_back(button);
    tabBar_ = rt::make<TabBar>();
    if (tabs.size() == TABS.size()) {
        tabBar_->setPosition(tabs.front()->x(), tabs.front()->y());
        for (auto& tab : tabs) board->removeChild(tab);
        board->addChild(tabBar_);
        tabBar_->initByBtuutonSkins(tabs, StringTool::split(boardkit::text(TEXT_TABS), ","), 0);
        // Chosen before the listener below is attached, so building the board does not run
        // tabSelected; initAfterShow reports the tab instead.
        tabBar_->changeTabByIndex(0);
        listeners_.listen(*tabBar_, GameEvent::SELECT_ITEM, [this](rt::Event& e) {
            const auto* event = e.as<GameEvent>();
            if (const int* index = event ? std::any_cast<int>(&event->data) : nullptr) tabSelected(*index);
        });
    }

    // The output under its mask, and the input line.
    output_ = rt::make<rt::TextField>();
    output_->setName("outputText");
    output_->setMultiline(true);
    output_->setWordWrap(true);
    output_->setSelectable(false);
    rt::TextFormat outputFormat("_sans", OUTPUT_SIZE, OUTPUT_COLOR);
    outputFormat.leading = OUTPUT_LEADING;
    output_->setDefaultTextFormat(outputFormat);
    output_->setWidth(OUTPUT_W);
    board->addChild(output_);
    outputMask_ = parts.child("outputMask_mc");
    if (outputMask_) output_->setMask(outputMask_);
    // Needs output_ and outputMask_ to be set already, since it sizes the mask and then places the
    // text through scrollToEnd.
    setOutputArea(true);
    // Must exist before the first link tap, because the handler below uses router_ without a
    // check.
    router_.emplace(ChatLinkRouter::MenuType::ChatWindow, viewComponent());
    listeners_.listen(*output_, rt::TextEvent::LINK, [this](rt::Event& e) {
        if (const auto* link = e.as<rt::TextEvent>()) router_->route(link->text, &e);
    });

    input_ = rt::make<rt::TextField>();
    input_->setName("inputText");
    input_->setType("input");
    input_->setMaxChars(INPUT_MAX);
    input_->setDefaultTextFormat(rt::TextFormat("_sans", INPUT_SIZE, 0xffffff));
    input_->setPosition(INPUT_X, INPUT_Y);
    input_->setWidth(INPUT_W);
    input_->setHeight(INPUT_H);
    board->addChild(input_);

    if (auto send = parts.child("sendBtn")) {
        ButtonTool::addLabel(*send, boardkit::text(TEXT_SEND));
        listeners_.listen(*send, rt::MouseEvent::CLICK, [this](rt::Event&) { sendHandle(); });
    }
    // Comes after the label's field and texts are found, as setSendChannel can only write the
    // label once both are there.
    setSendChannel(1);
    if (auto close = parts.child("closeBtn"))
        listeners_.listen(*close, rt::MouseEvent::CLICK, [this](rt::Event&) { hide(); });

    // The friends panel, once its feature is in the client.
    auto host = parts.child("sociaPanel");
    if (auto dock = rt::find<FriendsPanelDock>(); dock && host) dock->init(host);
}

std::shared_ptr<rt::DisplayObject> ChatMobileMediator::part(std::string_view name) const {
    auto* board = viewContainer();
    return board ? board->getChildByName(std::string(name)) : nullptr;
}

void ChatMobileMediator::setPosition() {
    const auto& view = viewComponent();
    if (!view) return;
    // The cast drops the half pixel: 35 px left over gives y 17, not 17.5.
    view->setPosition(0, double(int((double(GameConst::STAGE_HEIGHT) - view->height()) / 2)));
}

// Sent even when the tab is the same as at the last showing, which tabSelected would not do
// because it skips an unchanged tab.
void ChatMobileMediator::initAfterShow() { send(EventConst::CHAT_CHANGE_CHANNEL, int32_t(currentChannel_)); }

std::vector<std::string> ChatMobileMediator::listNotificationInterests() const {
    return {EventConst::CHAT_CHANGE_MESSAGE, EventConst::CHAT_SENDMSG,       EventConst::CHAT_WHISPER_SHOW,
            EventConst::CLOSE_FRIEND_PANEL,  EventConst::CHAT_CHANGECHANNEL, EventConst::CHAT_CHANGECHANNEL_IN_COPY};
}

// The first two notes are answered before the check for a built board: post uses only fields that
// have starting values, and changeChannel only asks for the board to be shown.
void ChatMobileMediator::handleNotification(const rt::Notification& note) {
    if (const auto* post = note.body(EventConst::CHAT_SENDMSG)) return this->post(*post);
    if (const auto* change = note.body(EventConst::CHAT_CHANGECHANNEL))
        return changeChannel(change->channel, change->text);
    if (!hasComponent()) return;  // the rest acts on the built board
    if (const auto* lines = note.body(EventConst::CHAT_CHANGE_MESSAGE)) {
        if (*lines) redraw(**lines);
    } else if (const auto* whisper = note.body(EventConst::CHAT_WHISPER_SHOW)) {
        whisperShow(*whisper);
    } else if (const auto* folded = note.body(EventConst::CLOSE_FRIEND_PANEL)) {
        setOutputArea(*folded);
    } else if (const auto* channel = note.body(EventConst::CHAT_CHANGECHANNEL_IN_COPY)) {
        chooseTabOf(*channel);
    }
}

// ---- tabs and the send channel

void ChatMobileMediator::selectTab(int index) {
    if (tabBar_) tabBar_->selectItemByIndex(index);
}

// The send channel is set before the test for an unchanged tab. If a typed whisper moved it to 3
// while tab 1 was shown, a new report of tab 1 brings it back to 1 without announcing the tab
// again. Tabs 0 and 3 have send channel 0 and leave it as it was.
void ChatMobileMediator::tabSelected(int index) {
    if (index < 0 || index >= int(TABS.size())) return;
    if (const int32_t channel = TABS[size_t(index)].sendChannel) setSendChannel(channel);
    if (index == currentChannel_) return;
    currentChannel_ = index;
    send(EventConst::CHAT_CHANGE_CHANNEL, int32_t(index));
}

void ChatMobileMediator::setSendChannel(int32_t channel) {
    sendChannel_ = channel;
    const auto at = std::find(LABELLED.begin(), LABELLED.end(), channel);
    // The place in LABELLED is also the entry in the label texts: channel 6 is at place 2 and
    // takes the third text. For a channel outside the list, or too few texts, the channel still
    // changes but the label keeps its old words.
    const size_t entry = size_t(at - LABELLED.begin());
    if (at == LABELLED.end() || !sendLabelText_ || entry >= sendLabels_.size()) return;
    sendLabelText_->setText(sendLabels_[entry]);
}

// Goes from the store's channel to the tab's index, which differ: channel 6 is tab 4. A channel
// without a tab changes nothing.
void ChatMobileMediator::chooseTabOf(int32_t channel) {
    for (size_t i = 0; i < TABS.size(); ++i)
        if (TABS[i].shown == channel) return selectTab(int(i));
}

// ---- the output

void ChatMobileMediator::redraw(const std::vector<std::string>& lines) {
    // Lines that come one note at a time are laid out once, on the next
    // frame, with the newest list.
    pendingLines_ = lines;
    // The callback reads pendingLines_ when it runs instead of capturing the list, so a later note
    // in the same frame simply replaces what will be drawn.
    InvalidRenderTool::registerFunction(this, [this] {
        if (output_ && pendingLines_) output_->setHtmlText(chatline::paragraphs(*pendingLines_));
        pendingLines_.reset();
        scrollToEnd();
    });
}

// In the full area (y 59, height 308, bottom 367) a text 496 px high gives a field of 500 px at y
// -133, its top cut off by the mask. A short text keeps the area's height and starts at its top.
// Must run again after a change of text or area.
void ChatMobileMediator::scrollToEnd() {
    if (!output_) return;
    // The field grows with its text and stands so that its last line meets
    // the bottom of the area; the mask shows the area alone.
    const double height = std::max(area_.height, output_->textHeight() + 4);
    output_->setHeight(height);
    output_->setPosition(area_.x, area_.bottom() - height);
}

// Only y and height differ between the two areas. The equal width keeps the line breaks, so
// switching needs a new position but no new layout of the text.
void ChatMobileMediator::setOutputArea(bool full) {
    area_ = full ? rt::Rect{OUTPUT_X, OUTPUT_Y, OUTPUT_W, OUTPUT_H}
                 : rt::Rect{OUTPUT_X, OUTPUT_SHORT_Y, OUTPUT_W, OUTPUT_SHORT_H};
    if (outputMask_) {
        outputMask_->setPosition(area_.x, area_.y);
        outputMask_->setWidth(area_.width);
        outputMask_->setHeight(area_.height);
    }
    scrollToEnd();
}

// ---- the input

void ChatMobileMediator::setInput(const std::string& text) {
    if (!input_) return;
    input_->setText(text);
    // Puts the caret behind the text, so that typing continues after a prefix such as "/name ".
    input_->setSelection(input_->length(), input_->length());
}

void ChatMobileMediator::focusInput() {
    if (input_ && input_->stage()) input_->stage()->setFocus(input_.get());
}

std::string ChatMobileMediator::ownServer() const {
    auto generals = rt::find<GeneralInfosProxy>();
    // Empty while no GeneralInfosProxy is registered; targetSever_ then stays empty too and is
    // looked up again at the next whisper.
    return generals ? generals->sever : std::string();
}

// Handles slash lines first, since they can change the channel the rest of the method sends on.
// For "/Bob hi" the channel becomes 3, the partner "Bob" and the message "hi", and the input is
// left at "/Bob " for the next line.
void ChatMobileMediator::sendHandle() {
    if (!input_) return;
    const std::string t = input_->text();
    if (t.starts_with("/")) {
        const size_t blank = t.find(' ');
        // Without a blank there is no end to the name ("/Bob"), and a blank at 1 means an empty
        // name ("/ hi"). Both clear the input and send nothing.
        if (blank == std::string::npos || blank == 1) {
            setInput("");
            focusInput();
            return;
        }
        const std::string c = t.substr(1, blank - 1);
        // Lowered only for the comparison, so "/GM" works as well, while c keeps the spelling of a
        // partner's name. The unsigned char matters because std::tolower is undefined for negative
        // values, which UTF-8 bytes can be in a plain char.
        std::string lower = c;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char ch) { return char(std::tolower(ch)); });
        if (lower == "gm") {
            auto generals = rt::find<GeneralInfosProxy>();
            // Read anew for each command; a player whose own general is not there yet counts as no
            // game master.
            const bool gm = generals && generals->selfGeneral() && coreOf(*generals->selfGeneral()).isGM;
            if (!gm) return setInput("");
            const std::string g = t.substr(blank + 1);
            if (!g.empty()) send(PacketConst::GM_SEND_MESSAGE_S, g);
            // The prefix stays in the input for the next command, also when the command was empty
            // and nothing was sent.
            return setInput("/gm ");
        }
        // Counts characters, not bytes: seven Chinese characters are 21 bytes in UTF-8 and still
        // pass, while eight clear the input.
        if (rt::utf8::decode(c).size() > WHISPER_NAME_MAX) return setInput("");
        setSendChannel(PRIVATE);
        toUserName_ = c;
        input_->setSelection(input_->length(), input_->length());
    } else if (sendChannel_ == PRIVATE) {
        // On the private channel a line without a slash names no partner, so it is dropped and
        // does not go to the last one.
        return setInput("");
    }
    const std::string m = StringTool::replace(t, "/" + toUserName_ + " ", "");
    // "/Bob " alone ends here: nothing is sent and the text stays, but channel and partner have
    // already been switched.
    if (m.empty()) return focusInput();

    ChatSendVo line;
    line.channel = sendChannel_;
    setInput("");
    if (sendChannel_ == PRIVATE) {
        // The own server is filled in once and then kept, until whisperShow sets another.
        if (targetSever_.empty()) targetSever_ = ownServer();
        line.sever = targetSever_;
        line.touserName = toUserName_;
        setInput("/" + toUserName_ + " ");
    }
    // Converts m, taken before the input was reset, so clearing the field above loses nothing.
    line.msg = StringTool::convertKeywords(m);
    send(PacketConst::CHAT_ADD_SCENE_MESSAGE_S, std::move(line));
    focusInput();
    scrollToEnd();
}

// ---- other screens

void ChatMobileMediator::post(const ChatPost& post) {
    // Leaves the input and the tab untouched. A mount or zippo post without its object sends
    // nothing; otherwise the name goes in brackets as the text and the object travels beside it.
    ChatSendVo line;
    line.channel = sendChannel_;
    switch (post.kind) {
    case ChatPost::Kind::Mount:
        if (!post.mount) return;
        line.mountvo = post.mount;
        line.msg = "「" + post.mount->name + "」";
        break;
    case ChatPost::Kind::Zippo:
        if (!post.zippo) return;
        line.zippovo = post.zippo;
        line.msg = "〖" + post.zippo->name + "〗";
        break;
    case ChatPost::Kind::World:
        // Overrides the send channel for this line only, so a world post never becomes a whisper
        // even while the player is on channel 3.
        line.channel = 1;
        line.msg = post.text;
        break;
    case ChatPost::Kind::Plain: line.msg = post.text; break;
    }
    if (line.channel == PRIVATE) {
        // A whisper goes to the partner the input last named.
        if (targetSever_.empty()) targetSever_ = ownServer();
        line.sever = targetSever_;
        line.touserName = toUserName_;
    }
    send(PacketConst::CHAT_ADD_SCENE_MESSAGE_S, std::move(line));
}

void ChatMobileMediator::whisperShow(const WhisperShow& whisper) {
    selectTab(PRIVATE_TAB);
    setInput("");
    // Replaced on each showing, so the server of an earlier partner does not carry over when the
    // note names none. toUserName_ changes only when sendHandle reads the name from the input.
    targetSever_ = whisper.server ? *whisper.server : ownServer();
    setInput(whisper.text);
}

void ChatMobileMediator::changeChannel(int32_t channel, const std::string& text) {
    // Channel 3 has a tab too, so it must be caught before the search below, which would open the
    // tab but lose the text. For the other channels the text is not used.
    if (channel == PRIVATE) {
        send(EventConst::SHOW_UI,
             UIConstWrapper(&GameConst::CHAT_MOBILE_CONST, EventConst::CHAT_WHISPER_SHOW, WhisperShow(text)));
        return;
    }
    // The channel goes along with the request as a second note, which chooseTabOf answers. For a
    // channel without a tab the board is shown with no follow-up and its tab stays.
    const bool hasTab = std::any_of(TABS.begin(), TABS.end(), [&](const Tab& tab) { return tab.shown == channel; });
    if (hasTab)
        send(EventConst::SHOW_UI,
             UIConstWrapper(&GameConst::CHAT_MOBILE_CONST, EventConst::CHAT_CHANGECHANNEL_IN_COPY, channel));
    else send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CHAT_MOBILE_CONST));
}

GAME_MEDIATOR(ChatMobileMediator)
