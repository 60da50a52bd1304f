/*
 * Fills the announcement page once from the announcement table when its skin is bound: title,
 * time, a web link and the description. The skin parts are fetched by name and each is checked
 * before use, so a missing one leaves just its own piece blank. A tap on the link comes back as a
 * text event and opens the news address.
 */
#include "GameMvc/Mediator/wonderfulActivity/GamePublicBoardMediator.h"

#include "GameMvc/ClassFactories.h"
#include "rt/platform/Platform.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "sdk/ServerInfoUtils.h"
#include "view/comm/BoardKit.h"
#include "view/layout/VList.h"
#include "view/wonderfulActivity/GamePublicListCell.h"
#include "xmlUtils/GamePublicXmlUtild.h"

GamePublicBoardMediator::GamePublicBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

GamePublicBoardMediator::~GamePublicBoardMediator() = default;

void GamePublicBoardMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ComponentBaseMediator::init(std::move(view));
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!page) return;
    const boardkit::Parts parts(page, NAME);
    titleText_ = parts.text("titleText");
    timeText_ = parts.text("timeText");
    webText_ = parts.text("webText");
    listSkin_ = parts.as<rt::DisplayObjectContainer>("list");
    if (listSkin_) list_ = std::make_shared<VList>(listSkin_, VList::cellClass<GamePublicListCell>(), 0, false);
    if (webText_)
        listeners_.listen(*webText_, rt::TextEvent::LINK, [this](rt::Event& e) {
            // The href below is written as "event:" plus NEWS_LINK, and the text event carries the
            // part after the colon, so the two must keep using the same constant.
            if (auto* link = e.as<rt::TextEvent>(); link && link->text == NEWS_LINK) openNews();
        });
    if (titleText_) titleText_->setHtmlText("<b>" + GamePublicXmlUtild::getTitle() + "</b>");
    if (timeText_) timeText_->setHtmlText(GamePublicXmlUtild::getTime());
    if (webText_)
        webText_->setHtmlText("<u><a href=\"event:" + std::string(NEWS_LINK) + "\">" +
                              GamePublicXmlUtild::getWebDesc() + "</a></u>");
    // The whole description is a single row of the list.
    if (list_) list_->setDataProvider({std::string(GamePublicXmlUtild::getDesc())});
}

void GamePublicBoardMediator::openNews() { rt::Platform::get().openURL(ServerInfoUtils::newsURL); }

GAME_MEDIATOR(GamePublicBoardMediator)
