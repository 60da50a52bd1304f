#pragma once
// The add-friend dialog ("SocialSearchMediator", GameConst::SOCIAL_SEARCH_CONST,
// skin "socialSearchSkin" of "socialSwf", bare frame without the dimming
// mask, centred). The player types a name; OK asks the server to add that
// player as a friend and leaves the dialog open until the add reply names
// the player (R_AddFriendCmd closes it); Enter asks and closes at once.
// The name is the input without its first blank; it is sent from two
// characters on. Leaving the stage empties the input and disables OK.
//
// Skin children: titleText1 (title), searchTxt (the input field), okBtn and
// cancelBtn (each with a label field).
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}

class SocialSearchMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "SocialSearchMediator";
    static constexpr uint32_t TEXT_TITLE = 219, TEXT_OK = 220, TEXT_CANCEL = 221;
    static constexpr uint32_t ENTER_KEY = 13;
    static constexpr size_t MIN_NAME = 2;  // characters

    explicit SocialSearchMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    // The name last confirmed with OK or Enter; the add reply closes the
    // dialog when it names this player.
    std::string saveName;

    // The typed name: the input without its first blank.
    std::string typedName() const;
    static std::string withoutFirstBlank(std::string text);
    bool okEnabled() const { return okEnabled_; }

    std::shared_ptr<rt::TextField> titleText1, searchTxt;
    std::shared_ptr<rt::DisplayObject> okBtn, cancelBtn;

protected:
    void initBoardUI() override;
    void unInit() override;

private:
    void inputChanged();
    void setOkEnabled(bool enabled);
    void okHandle();
    void enterHandle();
    bool sendable(const std::string& name) const;

    bool okEnabled_ = false;
    rt::ListenerScope listeners_;
};
