#pragma once
// One gate of the gate map: a note skin of "mapGateSwf" ("noteSkin1",
// "noteSkin3", or "noteSkin5" for a gate with a hero version) with its
// background clip `bgMc` (held at frame 1; the glows go on it), the sweep
// button `btn`, `nameLabel`, `firstPassedPlayerLabel`, and the gate number
// drawn with the digit strip "mapNum" (cells 35 x 40 overlapping by 10,
// glyphs "1234567890", at y 15, centred in the 85-wide note).
//
// The note shows its gate record (owned by the campaign's page cache): it is
// visible and takes taps only when the state is not 0; the state 1 glows; the
// sweep button shows on a passed gate without a hero version once the sweep
// feature is open. A gate name "text(number)" shows the text on the label and
// the number in digits. The first passer's name, when known, stands on
// `firstPassedPlayerLabel` as plain text.
//
// A tap that may enter the gate calls the enter handler with the record; the
// sweep button's tap goes to the sweep handler and stops there. The tip
// (getTipStr) shows after a 500 ms hold.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "VO/FieldVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

class BitmapText;
namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

class NoteComponent : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "mapGateSwf";
    static constexpr const char* DIGITS = "mapNum";
    static constexpr const char* ENTER_FIELD_EVENT = "ENTER_FIELD_EVENT";
    static constexpr double WIDTH = 85;
    // The sweep feature: row 76 of the feature-open table, open index 56.
    static constexpr uint32_t SWEEP_OPEN_INDEX = 56;
    // Client texts of the tip.
    static constexpr uint32_t TEXT_MONSTERS = 325, TEXT_TRIES = 300, TEXT_NO_TRIES = 318, TEXT_ELITE = 326,
                              TEXT_REFRESH = 301, TEXT_DATE = 306, TEXT_WINDOWS = 327, TEXT_WINDOWS_7 = 305,
                              TEXT_WINDOW_6 = 328;

    // The local calendar moment the tip is written for.
    struct LocalTime {
        int year = 1970, month = 1, day = 1;  // month 1..12
        int hour = 0, minute = 0, second = 0;
    };
    static LocalTime localNow();

    // The skin class for a gate: "noteSkin5" with a hero version, else
    // "noteSkin" and the difficulty.
    static std::string skinName(const FieldVO& gate);
    // A note over a skin of that class (a missing class gives an empty note).
    static std::shared_ptr<NoteComponent> create(const FieldVO& gate);

    const FieldVOPtr& noteVo() const { return noteVo_; }
    // Draws the note from the record and registers its own tip.
    void setNoteVo(FieldVOPtr gate);
    // Redraws from the record.
    void updataNote();
    void currentLogoVisible(bool on);
    bool logoVisible() const { return glowing_; }
    // Drops the tap and tip handling and stops the glow.
    void destroy();

    // The tip text of a gate (also used by the copy board for open copies).
    static std::string getTipStr(const FieldVO& gate);
    static std::string getTipStr(const FieldVO& gate, const LocalTime& now);

    // Whether a tap may enter: not locked, tries left for a limited kind, and
    // not the hero mode of the current gate.
    static bool mayEnter(const FieldVO& gate);

    // The sweep feature is open (the board tells each note before drawing).
    bool sweepOpen = false;
    std::function<void(const FieldVOPtr&)> onEnter;
    std::function<void(const FieldVOPtr&)> onSweep;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<rt::DisplayObject>& sweepBtn() const { return btn_; }
    const std::shared_ptr<BitmapText>& number() const { return number_; }
    const std::string& tipText() const { return tip_; }

private:
    explicit NoteComponent(std::shared_ptr<rt::DisplayObjectContainer> skin);
    void registerTip(const std::string& text);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::MovieClip> bgMc_;
    std::shared_ptr<rt::DisplayObject> btn_;
    std::shared_ptr<rt::TextField> nameLabel_, passerLabel_;
    std::shared_ptr<BitmapText> number_;
    FieldVOPtr noteVo_;
    std::string tip_;
    bool glowing_ = false;
    rt::ListenerScope listeners_;
};
