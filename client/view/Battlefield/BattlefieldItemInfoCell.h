#pragma once
// One stage of the battlefield chain: "battleFieldItemSkin" of
// "battlefieldSwf", 245 x 98. Skin children: "pLevelLabel" (client text
// 9601), "pNameText" (the stage's pName), "nameText" (its name), "descMC"
// (the description clip, frame desc + 1), "imgHolder" (the stage picture)
// and "tipArea" (the tip area: its picture and the tooltip tipDesc).
//
// By status: 1 skin frame 1 with pictures, name and description, in full
// colour for the current stage and under grayFilter2 otherwise; 3 skin
// frame 3, the same under grayFilter2; 2 and 4 skin frame 2, no pictures,
// an empty name and the description hidden.
//
// Pictures come from the image folder through the asset queue under the
// names "battleImg_A" + id (img) and "battleImg_B" + id (tImg), in the
// group "scene"; a picture loaded before is reused, one still loading is
// waited for. A picture that fails leaves its holder empty (one line); the
// rest of the cell shows as usual. Server-free: every text comes from the
// battle table, whose texts are markup.
#include <memory>
#include <string>

#include "VO/BattleField/BattlefieldItemInfoVo.h"
#include "rt/display/Sprite.h"

namespace rt {
class AssetLoader;
class MovieClip;
class TextField;
}  // namespace rt

class BattlefieldItemInfoCell : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "battlefieldSwf";
    static constexpr const char* SKIN = "battleFieldItemSkin";
    static constexpr const char* QUEUE = "scene";
    static constexpr double WIDTH = 245, HEIGHT = 98;
    static constexpr uint32_t TEXT_LEVEL = 9601;

    BattlefieldItemInfoCell();
    ~BattlefieldItemInfoCell() override;

    void setData(const BattlefieldItemInfoVoPtr& data);
    const BattlefieldItemInfoVoPtr& data() const { return data_; }

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    const std::shared_ptr<rt::Sprite>& imgHolder() const { return imgHolder_; }
    const std::shared_ptr<rt::Sprite>& tipArea() const { return tipArea_; }
    const std::shared_ptr<rt::TextField>& nameText() const { return nameText_; }
    const std::shared_ptr<rt::MovieClip>& descMC() const { return descMC_; }

private:
    void showPicture(const std::shared_ptr<rt::Sprite>& holder, const std::string& name, const std::string& file);

    BattlefieldItemInfoVoPtr data_;
    std::shared_ptr<rt::MovieClip> skin_, descMC_;
    std::shared_ptr<rt::TextField> levelLabel_, pNameText_, nameText_;
    std::shared_ptr<rt::Sprite> imgHolder_, tipArea_, tipPicture_;
    int generation_ = 0;  // a picture that arrives for an earlier setData is dropped
};
