/*
 * Shows one battle site in a list row that can be reused for other sites. setData() repaints the
 * parts from the site, and setSelected() changes only the selection mark. The two may come in
 * either order, because both end in showSelection(), which waits until an open site is present.
 */
#include "view/resourceBattle/ResourceCopyCell.h"

#include <charconv>
#include <string>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"

namespace {

constexpr const char* CELL = "ResourceCopyCell";

void frame(const std::shared_ptr<rt::DisplayObject>& part, int index) {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(part)) clip->gotoAndStop(index);
}

void show(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (part) part->setVisible(on);
}

// The frame of an icon number; 1 for a text that is none.
int iconFrame(const std::string& icon) {
    // The whole text must be a positive number: "12" gives 12, while "12a", "0", "-3" and an empty
    // text give 1.
    int value = 1;
    const auto [end, error] = std::from_chars(icon.data(), icon.data() + icon.size(), value);
    return error == std::errc() && end == icon.data() + icon.size() && value > 0 ? value : 1;
}

}  // namespace

ResourceCopyCell::ResourceCopyCell() {
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    // An empty sprite stands in for a missing skin, so skin_ is never null after construction.
    if (!skin_) skin_ = rt::make<rt::Sprite>();
    addChild(skin_);
    for (const char* name :
         {"name_txt", "needLevel_txt", "object_mc", "state_mc", "selected_mc", "soonOpen_mc", "closed_mc", "arrow_mc"})
        part(name);
    thumb_ = rt::make<ImageComponent>();
    if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(part("thumb_mc").get())) holder->addChild(thumb_);
}

ResourceCopyCell::~ResourceCopyCell() = default;

std::shared_ptr<rt::DisplayObject> ResourceCopyCell::part(const char* name) const {
    return rt::skinPart(skin_.get(), name, CELL);
}

void ResourceCopyCell::setData(const std::any& row) {
    row_ = row;
    // The pointer refers into the stored row_, not the caller's argument. A row of another type
    // gives null, and the cell then has no site and keeps its last painting until the next valid
    // row.
    const auto* data = std::any_cast<ResourceCopyRow>(&row_);
    site_ = data ? data->site : nullptr;
    if (!site_) return;
    const CopyInfoVO& site = *site_;
    setName("site" + std::to_string(site.id));  // the row's name, for scripted taps
    if (auto name = std::dynamic_pointer_cast<rt::TextField>(part("name_txt"))) name->setText(site.name);
    const bool reached = site.armyGroupLevel >= site.needArmyGroupLevel;
    if (auto need = std::dynamic_pointer_cast<rt::TextField>(part("needLevel_txt"))) {
        need->setText(
            StringTool::replace(ClientText::get(TEXT_NEED_LEVEL), "{p0}", std::to_string(site.needArmyGroupLevel)));
        need->setTextColor(reached ? LEVEL_REACHED : LEVEL_BELOW);
    }
    auto object = part("object_mc");
    frame(object, iconFrame(site.icon));
    if (object) {
        // A reused cell may still carry the previous site's tip, and the new site may have none,
        // so the old one is removed in either case.
        ToolTip::unregister(*object);
        if (!site.tip.empty()) ToolTip::register_(*object, StringTool::convertToHTML(site.tip));
    }
    // Frames count from 1, so kind 0 shows frame 1.
    frame(part("state_mc"), site.playType + 1);
    // State 0 means open. An open site needing level 30 with an own level of 20 shows the "soon
    // open" mark; at level 30 it does not. A closed site shows only the closed mark, whatever the
    // level.
    const bool open = site.state == 0;
    show(part("soonOpen_mc"), open && !reached);
    show(part("closed_mc"), !open);
    show(object, open);
    show(part("state_mc"), open);
    show(part("selected_mc"), open);
    show(part("name_txt"), open);
    show(part("arrow_mc"), !data->last);
    thumb_->setUrl(site.thumbnail.empty() ? std::string()
                                          : GameConst::IMAGE_URL + "resourcebattle/" + site.thumbnail + ".j");
    // A selection set before the site arrived, or while the row held a closed one, has not been
    // painted yet.
    showSelection();
}

void ResourceCopyCell::setSelected(bool selected) {
    selected_ = selected;
    showSelection();
}

void ResourceCopyCell::showSelection() {
    if (!site_ || site_->state != 0) return;
    frame(part("selected_mc"), selected_ ? 2 : 1);
}

// Drops the data and the selection but leaves the parts as painted; the next valid setData()
// overwrites them.
void ResourceCopyCell::recycle() {
    row_.reset();
    site_.reset();
    selected_ = false;
}
