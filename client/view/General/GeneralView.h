#pragma once
// The small square portrait of a general, shown wherever a general is a
// cell: large (72 x 72, the picture "icon/" + bImg + ".j") or small
// (48 x 48, "icon/" + sImg + ".j", with the frame of the general's quality
// for qualities 2 to 5). Children, bottom to top: the picture, the frame
// layer (takes no touches) and the load percentage (44 x 20 at y 12, white,
// centred).
//
// Pictures come from the one loader per address in the shared queue "queue"
// (ItemPictures, shared with the item cells); the bitmap is shared by every
// view that shows it. A view given a general with the same small picture id
// keeps its picture, one of the same quality its frame. While another view's
// load of the picture runs, the view waits for it with the percentage
// showing. A picture that cannot be read turns to "item/1.j"; when that fails
// too, the view shows no picture and no percentage (ItemPictures gives the
// one diagnostic line) and stays as it is until it is given another general.
//
// With showTip (default true) a tap on the view opens the general card
// (GeneralToolTip) of the general shown, once its picture has arrived.
#include <memory>
#include <string>

#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"

namespace rt {
class AssetLoader;
class TextField;
}  // namespace rt

class GeneralView : public rt::Sprite {
public:
    static constexpr double LARGE_SIZE = 72;
    static constexpr double SMALL_SIZE = 48;
    static constexpr double PROGRESS_WIDTH = 44;
    static constexpr double PROGRESS_HEIGHT = 20;
    static constexpr double PROGRESS_Y = 12;

    explicit GeneralView(bool large = true);
    ~GeneralView() override;

    // Shows the general, or clears the view for none.
    void setData(GeneralVOPtr general);
    const GeneralVOPtr& data() const { return data_; }
    // No general, picture and percentage hidden, frame cleared.
    void clear();
    bool showTip() const { return showTip_; }
    void setShowTip(bool on);

    bool isBig() const { return large_; }
    double size() const { return large_ ? LARGE_SIZE : SMALL_SIZE; }
    // The picture address of that general in this view's size.
    static std::string pictureAddress(const GeneralVO& general, bool large);

    // The picture (null before the first arrives), the frame layer, the
    // percentage and the loader the view waits for or shows (null: none).
    const std::shared_ptr<rt::Bitmap>& picture() const { return picture_; }
    const std::shared_ptr<rt::Sprite>& frameLayer() const { return frameLayer_; }
    const std::shared_ptr<rt::TextField>& progressText() const { return progress_; }
    const std::shared_ptr<rt::AssetLoader>& loader() const { return loader_; }

private:
    void showPicture(const GeneralVO& general);
    void showFrame(const GeneralVO& general);
    void watch(bool withError);
    void arrived();
    void showProgress();
    void registerTip();

    bool large_ = true;
    bool showTip_ = true;
    GeneralVOPtr data_;
    std::shared_ptr<rt::Bitmap> picture_;
    std::shared_ptr<rt::Sprite> frameLayer_;
    std::shared_ptr<rt::TextField> progress_;
    std::shared_ptr<rt::AssetLoader> loader_;
    rt::ListenerScope loaderListeners_;
};
