#pragma once
// The general card tooltip (generals and team). An area registered here
// shows the card of the general its getter gives when the area is tapped;
// unregistering (or registering again) drops the area's tap and closes the
// card when it shows for that area.
//
// The card is the skin "GeneralToolTipSkin" of "generalTipSwf" (made on the
// first showing): the model in a masked 163 x 230 area, four title lines,
// the attributes of the general's class with its life and experience bars,
// up to two talents (grey until enough books are learned), the recruit
// conditions of a general not yet recruited and the description. It opens
// beside the tap and the next press anywhere hides it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"
#include "view/ToolTip/TipSingleton.h"

namespace rt {
class DisplayObject;
class PictureLoader;
class TextField;
}  // namespace rt

class GeneralToolTip : public TipSingleton<GeneralToolTip> {
public:
    using GeneralOf = std::function<GeneralVOPtr()>;

    static constexpr const char* LIBRARY = "generalTipSwf";
    static constexpr const char* SKIN_CLASS = "GeneralToolTipSkin";
    static constexpr double MODEL_W = 163, MODEL_H = 230, MODEL_LEFT = 4, MODEL_TOP = 4;
    static constexpr double MODEL_X = 81, MODEL_Y = 190;
    static constexpr double GIFT_ICON_X = 178;
    static constexpr double GIFT_ICON_SCALE = 9.0 / 14.0;
    static constexpr double INFO_TOP = 38;
    static constexpr uint32_t VALUE_COLOUR = 0xFFE775;
    static constexpr uint32_t MET = 0x00FF00, UNMET = 0xFF0000, ITEM_MET = 0xFFAE00;
    static constexpr uint32_t TEXT_LEVEL = 31, TEXT_CLASS = 24, TEXT_SKILL = 32, TEXT_GIFT = 187;
    static constexpr uint32_t TEXT_CONDITIONS = 8505, TEXT_GOLD = 8507, TEXT_VOTES = 8506, TEXT_RANK = 8508;

    GeneralToolTip();
    ~GeneralToolTip() override;

    // A tap on the area opens the card of general() (none: nothing opens).
    static void register_(rt::DisplayObject& area, GeneralOf general);
    static void unregister(rt::DisplayObject& area);
    static bool isRegistered(const rt::DisplayObject& area);
    // The general of the card that shows, and the area it shows for (null
    // when no card shows).
    static GeneralVOPtr shownGeneral();
    static const rt::DisplayObject* shownArea();
    static void hideCard();

    // The eight attribute texts (powerTxt, physiqueTxt, willTxt,
    // toughnessTxt, attackTxt, defenseTxt, sattackTxt, defense1Txt) of the
    // general's class: six, five or eight of them filled.
    static std::array<std::string, 8> attributeTexts(const GeneralVO& general);
    // The recruit condition lines (HTML, without the heading): gold, army
    // votes, the rank, then the items.
    static std::vector<std::string> recruitLines(const GeneralVO& general);

    // Draws the card for the general (the skin is made on the first call).
    void fill(const GeneralVO& general);
    // Beside the stage point, kept on the stage.
    void place(rt::Point stagePoint);
    void showFor(const rt::DisplayObject* area, const GeneralVOPtr& general, rt::Point stagePoint);

    // The card's skin (null until the first showing or when the library
    // lacks the class) and its parts.
    const std::shared_ptr<rt::Sprite>& skin() const { return skin_; }
    std::shared_ptr<rt::TextField> text(const std::string& name) const;
    std::shared_ptr<rt::DisplayObject> part(const std::string& name) const;
    const std::shared_ptr<rt::PictureLoader>& model() const { return model_; }
    const std::array<std::shared_ptr<rt::PictureLoader>, 2>& giftIcons() const { return giftIcons_; }

protected:
    void reset() override;

private:
    bool build();
    void fillTitles(const GeneralVO& g);
    void fillAttributes(const GeneralVO& g);
    void fillBars(const GeneralVO& g);
    void fillGifts(const GeneralVO& g);
    double fillConditions(const GeneralVO& g, double top);
    double fillDescription(const GeneralVO& g, double top);
    void watchStage();

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> info_;
    std::shared_ptr<rt::Sprite> modelArea_;
    std::shared_ptr<rt::PictureLoader> model_;
    std::array<std::shared_ptr<rt::PictureLoader>, 2> giftIcons_;
    double barRestX_ = 0;
    double descRestY_ = 0;
    bool built_ = false;
    rt::ListenerScope modelWatch_;
    uint64_t waiting_ = 0;  // the last showing that waits for the library
    rt::ListenerScope stageWatch_;
};
