/*
 * Keeps one HTML text field on a panel that is handed over after construction, and refills it from
 * notes. init has to come first: it creates the field, the link router and the listener that joins
 * them, and until then show drops what it receives.
 */
#include "GameMvc/Mediator/Chat/MiniChatMediator.h"

#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Chat/ChatLine.h"
#include "rt/core/Event.h"
#include "rt/text/TextField.h"

MiniChatMediator::MiniChatMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

MiniChatMediator::~MiniChatMediator() = default;

void MiniChatMediator::init(const std::shared_ptr<rt::DisplayObject>& panel) {
    auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel);
    // Tested before the view is set, so a second panel cannot replace the first. A panel that is
    // no container is refused without a trace, and a later call can still succeed.
    if (!container || preview_) return;
    setViewComponent(panel);
    preview_ = rt::make<rt::TextField>();
    preview_->setName("miniChatText");
    preview_->setMultiline(true);
    preview_->setWordWrap(true);
    preview_->setSelectable(false);
    rt::TextFormat format("_sans", FONT_SIZE, TEXT_COLOR);
    format.leading = LEADING;
    preview_->setDefaultTextFormat(format);
    preview_->setWidth(GameConst::STAGE_WIDTH - WIDTH_LESS);
    preview_->setHeight(HEIGHT);
    preview_->setPosition(X, Y);
    container->addChild(preview_);
    // Created before the listener, whose handler uses router_ without a check.
    router_.emplace(ChatLinkRouter::MenuType::MiniChat, panel);
    listeners_.listen(*preview_, rt::TextEvent::LINK, [this](rt::Event& e) {
        if (const auto* link = e.as<rt::TextEvent>()) router_->route(link->text, &e);
    });
}

std::vector<std::string> MiniChatMediator::listNotificationInterests() const {
    return {EventConst::MINI_CHAT_CHANGE_MESSAGE};
}

void MiniChatMediator::handleNotification(const rt::Notification& note) {
    if (const auto* lines = note.body(EventConst::MINI_CHAT_CHANGE_MESSAGE)) show(*lines);
}

void MiniChatMediator::show(const std::vector<std::string>& lines) {
    // Lines that come before init are not kept; the preview stays blank until the next note.
    if (!preview_ || lines.empty()) return;
    preview_->setHtmlText(chatline::paragraphs(lines));
}

GAME_MEDIATOR(MiniChatMediator)
