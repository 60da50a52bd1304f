#pragma once
// The speech bubble a figure shows over its head. Its skin is the class
// "RoleTalkBoardSkin" of the library "citySwf", with the children
// "backGroud_L" (the bubble with its tail on the left), "backGroud_R" (tail
// on the right) and "_labelText" (the text field). The skin is made at once
// when the library is loaded, else when its load completes (create() starts
// it); a library the loader list lacks gives one diagnostic line and no
// skin. Before the skin exists the type and the text are only stored.
//
// The bubble's origin is the bottom corner at the tail: it grows upwards,
// to the right for RIGHT and to the left for LEFT. The text field is as
// wide as the text plus 6, or textMaxWidth with the text wrapping there;
// the background is the field plus a border of 10 on each side and 30 more
// below for the tail.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace rt

class TalkComponent : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "citySwf";
    static constexpr const char* SKIN = "RoleTalkBoardSkin";
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;
    static constexpr double BOARD = 10;
    static constexpr double TAIL = 30;

    // A new bubble; it waits for its library when that is not loaded yet.
    static std::shared_ptr<TalkComponent> create();
    TalkComponent();
    ~TalkComponent() override;

    // The shown plain text, or the text stored before the skin exists.
    std::string label() const;
    // A new HTML text (the same text again does nothing); an empty text is
    // only stored.
    void setLabel(const std::string& html);

    int type() const { return type_; }
    void setType(int type);

    double textMaxWidth() const { return textMaxWidth_; }
    void setTextMaxWidth(double width);

    // Sizes the field and the background to the text.
    void measure();
    // Leaves the parent; the bubble can be used again.
    void removeFromParent();
    // Leaves the parent and drops the skin's parts.
    void destory();

    bool hasSkin() const { return skin_ != nullptr; }

private:
    void waitForLibrary();
    void buildSkin();
    void showBackground();
    std::shared_ptr<rt::DisplayObject> background() const;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> backLeft_, backRight_;
    std::shared_ptr<rt::TextField> labelText_;
    std::string text_;
    int type_ = LEFT;
    double textMaxWidth_ = 200;
    bool destroyed_ = false;
};
