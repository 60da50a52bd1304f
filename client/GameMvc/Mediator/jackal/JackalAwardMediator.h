#pragma once
// The fortress floor HUD over the room scene ("JackalAwardMediator",
// GameConst::JACKAL_AWARD_CONST, skin "JackalAwardSkin" of "jackalSwf",
// scene layer): the room's name, and the experience and books of the run
// (name_txt, exp_txt, book_txt), beside the icons of item 145402404 (the
// experience) and of the book item (the "jackal" setting "book"); and the
// floor banner
// ("JackalCopyName_mc", one frame per map) with the floor's digits on the
// "JackalArtText" strip.
//
// The banner shows when a floor is entered: it drops in from y 60 over 1 s,
// waits 2 s and leaves the same way; a room whose digits are those shown
// already hides it (the same floor entered again).
//
// The three values are the class's: the run's gains outlive the view.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "GameMvc/Mediator/BaseUIMediator.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt
class BitmapText;
class ItemView;

class JackalAwardMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "JackalAwardMediator";
    static constexpr const char* LIBRARY = "jackalSwf";
    static constexpr const char* BANNER = "JackalCopyName_mc";
    static constexpr const char* DIGITS = "JackalArtText";
    static constexpr const char* GLYPHS = "1234567890/";
    static constexpr int GLYPH_WIDTH = 20, GLYPH_HEIGHT = 25, GLYPH_SPACING = -4;
    static constexpr double BANNER_Y = 120, BANNER_FROM_Y = 60, DIGITS_X = 0, DIGITS_Y = -12;
    static constexpr double IN_SECONDS = 1, OUT_SECONDS = 1, STAY_SECONDS = 2;
    static constexpr int32_t SECOND_ITEM = 145402404;

    static int32_t exp;
    static int32_t book;
    static std::string copyName;

    explicit JackalAwardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~JackalAwardMediator() override;

    // The floor digits of a room name: from its first digit on, "" without.
    static std::string floorDigits(const std::string& roomName);
    // Shows the floor banner for that room.
    void showCopyName(const std::string& roomName);

    void initAfterShow() override;

    std::shared_ptr<rt::TextField> nameTxt, expTxt, bookTxt;
    std::shared_ptr<rt::MovieClip> banner;
    std::shared_ptr<BitmapText> digits;
    std::shared_ptr<ItemView> bookIcon, itemIcon;

protected:
    void initChildUI() override;
    void unInit() override;

private:
    std::optional<std::string> shownDigits_;  // none until the banner first got digits
};
