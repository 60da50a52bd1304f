#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class GeneralVO;
class PlayerVO;

// How a figure is drawn: its pictures, quality grade and skin.
class GeneralLook {
public:
    uint32_t aImg = 0;
    uint32_t bImg = 0;
    uint32_t sImg = 0;
    uint32_t rImgB = 0;
    uint32_t rImgS = 0;
    int32_t hImg = 0;
    std::vector<std::pair<int32_t, int32_t>> levelSkin;  // [minimum level, skin]

    // Quality grade 1 to 6; a stored 0 reads as 6.
    uint32_t quality() const { return quality_ == 0 ? 6 : quality_; }
    void setQuality(uint32_t value) { quality_ = value; }
    void setSkinId(int32_t value) { skinId_ = value; }
    // The stored skin, before the levelSkin pairs apply.
    int32_t storedSkinId() const { return skinId_; }
    // The stored skin, replaced by the last levelSkin pair (in list order)
    // whose minimum level is at most `level`.
    int32_t skinIdAt(uint32_t level) const;
    // Takes the look of `from` (a template, or the figure it now shows as):
    // quality, stored skin and its levelSkin pairs, and the pictures rImgB,
    // sImg, bImg, aImg and hImg. rImgS stays.
    void copyLook(const GeneralLook& from);

private:
    uint32_t quality_ = 1;
    int32_t skinId_ = 1;
};

GeneralLook& lookOf(GeneralVO& general);
const GeneralLook& lookOf(const GeneralVO& general);
GeneralLook& lookOf(PlayerVO& player);
const GeneralLook& lookOf(const PlayerVO& player);

// The skin the figure shows at its level (GeneralLook::skinIdAt).
int32_t skinIdOf(const GeneralVO& general);
int32_t skinIdOf(const PlayerVO& player);
// The name (escaped: it is shown as written) in a font tag of the quality
// colour; a player's own role shows "LV:" + level + "   [ " + name + " ]".
std::string colorNameOf(const GeneralVO& general);
std::string colorNameOf(const PlayerVO& player);
