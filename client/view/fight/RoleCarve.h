#pragma once
// A statue: the pedestal picture of a rank (loader "carve" + rank of the
// loader list, a percent text while it loads) with the player's name over
// it and the player's picture set on it. The fight backgrounds of the
// arena show the top three players of the arena ranking as statues.
//
// Once the pedestal has loaded it stands centred on the origin with its
// bottom edge there; the name (bold, 0xEEEEEE, size 12, black outline;
// the name is escaped, so markup in it shows as typed)
// stands centred with its top at minus its height minus 35, on a black
// plate of 80 % opacity of its size. Then the player's picture (loader
// "carve" + rank + "role" + createId, made on first use for
// GameConst::IMAGE_URL + "carve/" + rank + "/" + createId + ".p") is added
// over the name, its top-left corner at the point of "config/carvecfg.txt"
// for the rank and creation id x 0.74 (the origin without a row). A
// picture that does not load leaves the pedestal and the name.
//
// Make it with LoaderSprite::create<RoleCarve>(...).
#include <cstdint>
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "view/comm/LoaderSprite.h"

namespace rt {
class AssetLoader;
class Bitmap;
class Shape;
class TextField;
}  // namespace rt

class RoleCarve : public LoaderSprite {
public:
    RoleCarve(int32_t rank, int32_t createId, std::string roleName = "", std::string baseUrl = "",
              bool showProgress = true);

    // The shared loader of a player's statue picture of that rank and look,
    // made on first use.
    static std::shared_ptr<rt::AssetLoader> pictureLoader(int32_t rank, int32_t createId);

    int32_t rank() const { return rank_; }
    int32_t createId() const { return createId_; }
    const std::string& roleName() const { return roleName_; }
    void setRoleName(const std::string& name);

    // The parts, once shown (null before).
    const std::shared_ptr<rt::Bitmap>& pedestal() const { return pedestal_; }
    const std::shared_ptr<rt::TextField>& nameText() const { return nameText_; }
    const std::shared_ptr<rt::Bitmap>& rolePicture() const { return role_; }

protected:
    void skinInit() override;

private:
    void placeName();
    void addRole();

    int32_t rank_;
    int32_t createId_;
    std::string roleName_;
    std::shared_ptr<rt::Bitmap> pedestal_;
    std::shared_ptr<rt::Shape> plate_;
    std::shared_ptr<rt::TextField> nameText_;
    std::shared_ptr<rt::Bitmap> role_;
    rt::ListenerScope roleListeners_;
};
