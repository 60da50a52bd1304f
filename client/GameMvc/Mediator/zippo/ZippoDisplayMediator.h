#pragma once
// The zippo board's display page ("ZippoDisplayMediator", the skin child
// "tab1board"): the current zippo's model picture (inserted as the page's
// fourth child at (415, 50)), its name picture at (60, 14), the six stats
// with their captions (client texts 7305 to 7310), the block count
// (`blockTimeLabel`, client text 9020 with the count in green, and the next
// level's count as tooltip 9030 while a next level exists), two skill icons
// at (70 + 80 i, 300), lit for the first `skillArr.length`, each with its
// `tipArr` entry as tooltip, and the power as a rolling glyph number
// ("bitmapData" of "zippoSwf") at (574, 25). The page's `marketValueLogo`
// is the zippo's market-value logo.
//
// Skin children: attackLabel, defenseLabel, attack1Label, defense1Label,
// sattackLabel, hpLabel, attackText, defenseText, attack1Text, defense1Text,
// sattackText, hpText, blockTimeLabel, descLabel, marketValueLogo.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/zippo/ZippoVO.h"

namespace rt {
class TextField;
class DisplayObjectContainer;
}  // namespace rt
class ImageComponent;
class ScrollBitmapText;

class ZippoDisplayMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "ZippoDisplayMediator";
    static constexpr uint32_t TEXT_BLOCK = 9020, TEXT_NEXT_BLOCK = 9030, TEXT_DESC = 9002;
    static constexpr uint32_t GREEN = 0x00ff00;

    explicit ZippoDisplayMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ZippoDisplayMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    void setData(const ZippoVOPtr& zippo);
    // The six stat values only.
    void updateProperty(const ZippoVOPtr& zippo);
    // Rolls the power number to the proxy's currentZippo.totalPoint in 1 s.
    void updateForceValue();

    std::shared_ptr<ImageComponent> modelImage, nameImage;
    std::array<std::shared_ptr<ImageComponent>, 2> skillIcons;
    std::shared_ptr<ScrollBitmapText> powerNumber;
    std::array<std::shared_ptr<rt::TextField>, 6> values{};
    std::shared_ptr<rt::TextField> blockTimeLabel, descLabel;
    // The power the number rolled to last.
    int32_t shownPower() const { return shownPower_; }

private:
    void rollPower(int32_t to);
    int32_t shownPower_ = 0;
};
