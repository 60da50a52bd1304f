#pragma once
// A statue of the corps base, standing among the room's actors with its
// foot at its origin. Its picture is "carve/" + rank + "/" + model id +
// ".p" under the picture root (loader "carve" + rank + "role" + model id,
// shared by every statue of that look), placed at the carve table's point
// for (rank + 2000, model id) divided by the display scale. A vacancy shows
// the mark "corpsBossRoleVacancy" at the picture's left offset, 110 above
// the foot; a filled statue shows the title "carveTitleSkin" at its frame
// `rank`, centred over the picture, with the player's name ("nameText")
// and worship count ("numText"). Skins of "corpsBaseSwf".
#include <cstdint>
#include <memory>
#include <string>

#include "VO/Corps/CorpsBaseCarveVo.h"
#include "rt/display/Sprite.h"

namespace rt {
class Bitmap;
class MovieClip;
class TextField;
}  // namespace rt

class CorpsRoleCarve : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "corpsBaseSwf";
    static constexpr int32_t CARVE_RANK_BASE = 2000;
    static constexpr double VACANCY_UP = 110, ADORE_FROM = 111, ADORE_TO = 180, ADORE_SECONDS = 0.5;

    explicit CorpsRoleCarve(CorpsBaseCarveVoPtr statue);

    const CorpsBaseCarveVoPtr& data() const { return statue_; }
    // Loads (or takes the loaded) picture; call once the statue is made.
    void load();
    // Shows the statue's worship count again.
    void showCount();
    // Floats "+n" (n itself when not positive) rising over the statue.
    void addAdore(int32_t n);

    const std::shared_ptr<rt::Bitmap>& picture() const { return picture_; }
    const std::shared_ptr<rt::DisplayObject>& vacancyMark() const { return vacancy_; }
    const std::shared_ptr<rt::MovieClip>& title() const { return title_; }
    const std::shared_ptr<rt::TextField>& nameText() const { return nameText_; }
    const std::shared_ptr<rt::TextField>& numText() const { return numText_; }
    const std::shared_ptr<rt::DisplayObject>& adoreFloat() const { return adoreFloat_; }

private:
    void pictureLoaded(const std::shared_ptr<rt::Bitmap>& picture);

    CorpsBaseCarveVoPtr statue_;
    std::shared_ptr<rt::Bitmap> picture_;
    std::shared_ptr<rt::DisplayObject> vacancy_;
    std::shared_ptr<rt::MovieClip> title_;
    std::shared_ptr<rt::TextField> nameText_, numText_;
    std::shared_ptr<rt::DisplayObject> adoreFloat_;
};
using CorpsRoleCarvePtr = std::shared_ptr<CorpsRoleCarve>;
