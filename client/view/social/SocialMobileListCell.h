#pragma once
// One row of the friend views: an entry of a relation list (a GeneralVOPtr)
// in the skin "FriendItemSkin" (the friend picker, SocialMobileListCell) or
// "FriendItemSkin1" (the friends list docked in the chat window,
// SocialMobileListCell1) of "chatMobileSwf". Skin children: "_nameLabel",
// "_typeLabel" (the vocation's name, blank without a vocation record),
// "_levelLabel" ("Lv:" and the level) and the highlight "selectedSkin",
// shown while the row is the list's selected one. The three texts are
// #ffffff for an online player and #999999 for an offline one; a row
// without an entry shows three blank texts. The skin takes no input, so a
// tap on a row lands on the cell. Rows are 32 px high.
#include <any>
#include <memory>
#include <string>

#include "VO/GeneralVOPtr.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

namespace rt {
class TextField;
}

class SocialMobileListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "chatMobileSwf";
    static constexpr const char* SKIN_CLASS = "FriendItemSkin";
    static constexpr double ROW_HEIGHT = 32;
    static constexpr uint32_t ONLINE = 0xffffff, OFFLINE = 0x999999;
    static constexpr const char* LEVEL_PREFIX = "Lv:";

    SocialMobileListCell() : SocialMobileListCell(SKIN_CLASS) {}
    ~SocialMobileListCell() override;

    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool selected) override;
    bool selected() const override { return selected_; }
    void recycle() override;

    // The entry shown (null for an empty row).
    GeneralVOPtr entry() const;
    const std::shared_ptr<rt::TextField>& nameLabel() const { return name_; }
    const std::shared_ptr<rt::TextField>& typeLabel() const { return type_; }
    const std::shared_ptr<rt::TextField>& levelLabel() const { return level_; }
    const std::shared_ptr<rt::DisplayObject>& selectedSkin() const { return selectedSkin_; }

protected:
    explicit SocialMobileListCell(const char* skinClass);

private:
    void draw();

    std::any row_;
    bool selected_ = false;
    std::shared_ptr<rt::TextField> name_, type_, level_;
    std::shared_ptr<rt::DisplayObject> selectedSkin_;
};

class SocialMobileListCell1 : public SocialMobileListCell {
public:
    static constexpr const char* SKIN_CLASS = "FriendItemSkin1";
    SocialMobileListCell1() : SocialMobileListCell(SKIN_CLASS) {}
};
