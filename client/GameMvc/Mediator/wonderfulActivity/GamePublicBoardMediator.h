#pragma once
// The announcement tab of the activity center ("GamePublicBoardMediator",
// the page "item0"): the title in bold, the time, a link line to the news
// address and one list row with the whole configured text.
//
// Page children: titleText, timeText, webText, list (the list area with
// "boarder" and "scrollBar").
//
// The link line and the links inside the text open their addresses in the
// device's browser through the platform, which opens only absolute http
// and https addresses and refuses any other with one diagnostic line.
#include <memory>
#include <string>

#include "GameMvc/Mediator/ComponentBaseMediator.h"

class VList;
namespace rt {
class TextField;
}

class GamePublicBoardMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "GamePublicBoardMediator";
    static constexpr const char* NEWS_LINK = "news";

    explicit GamePublicBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~GamePublicBoardMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    // The link line's tap: the news address.
    void openNews();

    const std::shared_ptr<rt::TextField>& titleText() const { return titleText_; }
    const std::shared_ptr<rt::TextField>& webText() const { return webText_; }
    const std::shared_ptr<VList>& list() const { return list_; }

private:
    std::shared_ptr<rt::TextField> titleText_, timeText_, webText_;
    std::shared_ptr<rt::DisplayObjectContainer> listSkin_;
    std::shared_ptr<VList> list_;
    rt::ListenerScope listeners_;
};
