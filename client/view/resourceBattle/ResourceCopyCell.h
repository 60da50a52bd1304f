#pragma once
// One site row of the resource battle sign-up board (skin "CopyItemSkin"
// of "resourceBattleSwf"): name_txt, needLevel_txt (client text 8210, green
// when the own corps' level reaches the need, red below), object_mc (the
// frame of the site's icon number, with the site's tip), state_mc (frame
// kind + 1), selected_mc (frame 2 selected, 1 not), soonOpen_mc (an open
// site above the own level), closed_mc (a closed site: the name, object,
// kind and selection marks hidden), arrow_mc (hidden on the last row),
// thumb_mc (the site picture "resourcebattle/<thumbnail>.j" of the image
// folder).
#include <any>
#include <memory>

#include "VO/resourceBattle/CopyInfoVO.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class ImageComponent;

// The row a site cell shows: the site and whether it is the list's last.
struct ResourceCopyRow {
    CopyInfoVOPtr site;
    bool last = false;
};

class ResourceCopyCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "resourceBattleSwf";
    static constexpr const char* SKIN_CLASS = "CopyItemSkin";
    static constexpr double ROW_HEIGHT = 119;
    static constexpr uint32_t TEXT_NEED_LEVEL = 8210;
    static constexpr uint32_t LEVEL_REACHED = 0x00ff00, LEVEL_BELOW = 0xff0000;

    ResourceCopyCell();
    ~ResourceCopyCell() override;

    void setData(const std::any& row) override;  // a ResourceCopyRow
    const std::any& data() const override { return row_; }
    void setSelected(bool selected) override;
    bool selected() const override { return selected_; }
    void recycle() override;

    const CopyInfoVOPtr& site() const { return site_; }
    std::shared_ptr<rt::DisplayObject> part(const char* name) const;
    const std::shared_ptr<ImageComponent>& thumb() const { return thumb_; }

private:
    void showSelection();

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<ImageComponent> thumb_;
    std::any row_;
    CopyInfoVOPtr site_;
    bool selected_ = false;
};
