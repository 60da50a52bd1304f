#pragma once
// What the two transform tabs of the technology board share: the player's
// record and army votes, a VIP level of the settings group "technology",
// the auto option by VIP level, the battle power roll, the help bubble
// cycle and the short notice of a bubble key (BubbleDialogueTool), and the
// base both tabs are built on (TransformTab).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "VO/GeneralVOPtr.h"
#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace rt
namespace boardkit {
class Parts;
}  // namespace boardkit
class CheckBox;
class ScrollBitmapText;

namespace transformtab {

// The player's record (null before the login) and its army votes.
PlayerVOPtr self();
int64_t votes();
// A VIP level of the settings group "technology" (0 when missing).
int32_t vipSetting(std::string_view key);

// The address of a general's big figure ("k_" + skin id + ".p"); "" for none.
std::string figureUrl(const GeneralVOPtr& general);

void setText(const std::shared_ptr<rt::TextField>& field, const std::string& text);
// Puts the part on top of its parent's children.
void toFront(const std::shared_ptr<rt::DisplayObject>& part);

// The auto option: shown from the VIP level `visibleKey`; below `openKey`
// unticked and greyed with the tip `lockedText` ("{p0}": that level), else
// enabled with the tip `openText`.
void autoOption(CheckBox& box, rt::DisplayObject& skin, std::string_view visibleKey, std::string_view openKey,
                uint32_t openText, uint32_t lockedText);

// Rolls the digits from the number shown to `to` over `seconds`.
void rollBattle(ScrollBitmapText& digits, int32_t& shown, int32_t to, double seconds);

// The bubble's texts and timings under one bubble key.
struct Bubble {
    std::string id;
    std::shared_ptr<rt::DisplayObject> tip;
    std::shared_ptr<rt::TextField> label;
    double minMs = 5000, maxMs = 10000, shownMs = 4000;
};
// After a delay drawn evenly from minMs to maxMs the bubble shows the half
// of the text before "|" or after it, alternating with `tipIndex` (which
// grows by one); shownMs later the cycle starts again. Starting it cancels
// what the key had pending.
void helpCycle(const Bubble& bubble, uint32_t text, int& tipIndex);
// The notice at once, hidden after `ms`, then the help cycle again.
void notice(const Bubble& bubble, uint32_t text, double ms, uint32_t helpText, int& tipIndex);

}  // namespace transformtab

// The parts and steps both transform tabs have: the six rows' labels, texts
// and increases, the cost, the final award button, the help bubble
// "tip_mc" with its label, the auto option over "cbSkin", the battle power
// digits and the market logo; the help cycle, the notice of a tap short of
// army votes (red glows on the cost and the bubble) and the auto option's
// VIP check. The tab's bubble key is its name: the bubbles it has pending
// are cancelled when it goes.
class TransformTab : public rt::Mediator {
public:
    static constexpr const char* LIBRARY = "technologySwf";
    static constexpr const char* DIGITS_CLASS = "TechnologyArtText";
    static constexpr size_t ITEMS = 6;
    static constexpr uint32_t GREEN = 0x00ff00, RED = 0xff0000, ORANGE = 0xff6600;
    static constexpr double TIP_MIN_MS = 5000, TIP_MAX_MS = 10000, TIP_SHOWN_MS = 4000, SHORT_MS = 5000, ROLL_S = 1,
                            BATTLE_ROLL_S = 0.5, EFFECT_FPS = 9;

    // The client texts and VIP settings of one tab.
    struct Texts {
        uint32_t tips = 0;       // the help, two halves split at "|"
        uint32_t autoLabel = 0;  // the auto option's label
        uint32_t autoTip = 0;    // its tip once open
        uint32_t autoVip = 0;    // its tip below the VIP level ("{p0}")
        uint32_t shortOfVotes = 0;
        std::string_view vipVisible, vipOpen;  // keys of the settings group "technology"
    };

    ~TransformTab() override;

    // The auto option by the player's VIP level.
    virtual void checkVipOpen();

    bool hasComponent() const { return hasComponent_; }
    int tipIndex() const { return tipIndex_; }
    // The number the battle power digits roll to or show.
    int32_t battleShown() const { return battleShown_; }

    std::shared_ptr<ScrollBitmapText> battleDigits;
    std::shared_ptr<CheckBox> autoBox;
    std::array<std::shared_ptr<rt::TextField>, ITEMS> labels{}, texts{}, addTexts{};
    std::shared_ptr<rt::TextField> costText, tipLabel;
    std::shared_ptr<rt::DisplayObject> costIcon, finalAwardBtn, tip, cbSkin, marketLogo;

protected:
    TransformTab(std::string name, const char* bubbleKey, const Texts& words);

    // The rows "label1".."label6", "text1"..,"addText1".. of the page.
    void bindRows(const boardkit::Parts& parts);
    // The bubble "tip_mc" and its label with the help text, hidden.
    void bindTip(const boardkit::Parts& parts);
    // The battle power digits on the page, showing 0.
    void addBattleDigits(rt::DisplayObjectContainer& page);
    // The auto option over "cbSkin" (bound before), on top, unticked.
    void addAutoBox();
    // Rolls the battle power digits to `power`.
    void rollBattle(int32_t power);
    void startHelpBubble();
    // A tap short of army votes: red glows on the cost and the bubble, and
    // the notice.
    void shortOfVotes();
    transformtab::Bubble bubble() const;
    // A cost in green when there is enough to pay it, else in red.
    static std::string costHtml(int64_t cost, bool enough);
    // The final award button once the award is on offer or taken: its tip
    // the half of `desc` before "&" (on offer) or after it. On offer it is
    // enabled when `affordable` and the cost shows `cost`; taken, it is
    // greyed and the cost and its icon hide.
    void drawAwardButton(const std::string& desc, bool onOffer, bool affordable, int64_t cost);

    bool hasComponent_ = false;
    int tipIndex_ = 0;
    int32_t battleShown_ = 0;

private:
    const char* bubbleKey_;
    Texts texts_;
};
