/*
 * Builds a statue in two loading steps. The base class loads the pedestal, skinInit then stacks
 * pedestal, name plate and name, and addRole asks for the player's picture, which lands on top
 * whenever it arrives. The name can be set at any point, since placeName lays out text and plate
 * afresh on each call.
 */
#include "view/fight/RoleCarve.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Shape.h"
#include "rt/text/TextField.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "tool/TextTool.h"
#include "xmlUtils/CarveXmlUtild.h"

namespace {
constexpr double DESIGN_SCALE = 0.74;
}

RoleCarve::RoleCarve(int32_t rank, int32_t createId, std::string roleName, std::string baseUrl, bool showProgress)
    : LoaderSprite("carve" + std::to_string(rank), std::move(baseUrl), showProgress),
      rank_(rank),
      createId_(createId),
      roleName_(std::move(roleName)) {}

void RoleCarve::setRoleName(const std::string& name) {
    roleName_ = name;
    // Before the pedestal has loaded there is no text field; the stored name is then used by
    // skinInit.
    if (nameText_) placeName();
}

void RoleCarve::skinInit() {
    auto picture = loaderCore() ? loaderCore()->bitmapData() : nullptr;
    pedestal_ = rt::make<rt::Bitmap>(picture);
    if (picture) pedestal_->setPosition(-(picture->width() / 2), -picture->height());
    addChild(pedestal_);

    // Added before the text so that the plate lies behind it.
    plate_ = rt::make<rt::Shape>();
    addChild(plate_);
    TextTool::Style style;
    style.color = 0xEEEEEE;
    style.size = 12;
    nameText_ = TextTool::text(style);
    nameText_->setMouseEnabled(false);
    nameText_->setFilters({FilterEffect::blackGlowFilter1()});
    addChild(nameText_);
    placeName();
    addRole();
}

void RoleCarve::placeName() {
    nameText_->setHtmlText("<b>" + StringTool::escapeHtml(roleName_) + "</b>");
    const double w = nameText_->DisplayObject::width(), h = nameText_->DisplayObject::height();
    // A name 60 wide and 16 high goes to x -30, y -51, so its lower edge is at -35. The plate
    // takes the same rectangle, and clearing it first removes that of an earlier name.
    nameText_->setPosition(-(w / 2), -h - 35);
    plate_->graphics().clear();
    plate_->graphics().beginFill(0x000000, 0.8);
    plate_->graphics().drawRect(nameText_->x(), nameText_->y(), w, h);
    plate_->graphics().endFill();
}

std::shared_ptr<rt::AssetLoader> RoleCarve::pictureLoader(int32_t rank, int32_t createId) {
    const std::string r = std::to_string(rank), id = std::to_string(createId);
    const std::string name = "carve" + r + "role" + id;
    auto& queue = rt::AssetQueue::get();
    auto loader = queue.findLoader(name);
    if (!loader)
        loader = queue.create(rt::AssetKind::Image, name, GameConst::IMAGE_URL + "carve/" + r + "/" + id + ".p");
    return loader;
}

void RoleCarve::addRole() {
    auto loader = pictureLoader(rank_, createId_);
    if (!loader) return;
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    // The callback uses a bare `this`, so the weak pointer is checked first; completed() then
    // sorts out a picture that failed.
    loader->whenDone([this, weak, loader](rt::AssetItem&) {
        if (!weak.lock() || !loader->completed()) return;
        const rt::Point at = CarveXmlUtild::getPointByRankAndCreatId(rank_, createId_);
        role_ = rt::make<rt::Bitmap>(loader->bitmapData());
        // A configured point of 100, -50 becomes 74, -37.
        role_->setPosition(at.x * DESIGN_SCALE, at.y * DESIGN_SCALE);
        addChild(role_);
    });
    loader->load();
}
