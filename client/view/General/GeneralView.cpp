/*
 * Draws a general's portrait from a loader that other views may share. setData() compares the new
 * general with the one held and renews only what differs; showPicture() then either paints at once
 * or listens to the loader until arrived() paints. The listeners in loaderListeners_ belong to the
 * current wait, so they are dropped whenever a wait ends or another picture is chosen. The tooltip
 * reads data_ when asked, so it follows later changes of general.
 */
#include "view/General/GeneralView.h"

#include <cmath>

#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "rt/assets/AssetLoader.h"
#include "rt/text/TextField.h"
#include "tool/Assets.h"
#include "view/Item/ItemPictures.h"
#include "view/ToolTip/GeneralToolTip.h"

GeneralView::GeneralView(bool large) : large_(large) {
    picture_ = rt::make<rt::Bitmap>();
    picture_->setVisible(false);
    addChild(picture_);
    frameLayer_ = rt::make<rt::Sprite>();
    frameLayer_->setMouseEnabled(false);
    frameLayer_->setMouseChildren(false);
    addChild(frameLayer_);
    progress_ = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.color = 0xFFFFFF;
    format.size = 12;
    format.align = rt::TextAlign::Center;
    progress_->setDefaultTextFormat(format);
    progress_->setSelectable(false);
    progress_->setMouseEnabled(false);
    progress_->setWidth(PROGRESS_WIDTH);
    progress_->setHeight(PROGRESS_HEIGHT);
    progress_->setAutoSize(rt::AutoSize::Center);
    // Centres the field across the cell: x is 14 in the large size, (72 - 44) / 2, and 2 in the
    // small one.
    progress_->setPosition((size() - PROGRESS_WIDTH) / 2, PROGRESS_Y);
    progress_->setVisible(false);
    addChild(progress_);
    // The box takes taps over its whole size, picture or not.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, size(), size());
    graphics().endFill();
}

GeneralView::~GeneralView() { GeneralToolTip::unregister(*this); }

std::string GeneralView::pictureAddress(const GeneralVO& general, bool large) {
    return GameConst::IMAGE_URL + "icon/" + std::to_string(large ? lookOf(general).bImg : lookOf(general).sImg) + ".j";
}

void GeneralView::setData(GeneralVOPtr general) {
    if (!general) {
        clear();
        return;
    }
    // data_ still holds the previous general for both comparisons, so it must be replaced last.
    // After clear() it is null, which forces a fresh picture and, in a small view, a fresh frame.
    if (!data_ || lookOf(*data_).sImg != lookOf(*general).sImg) showPicture(*general);
    if (!large_ && (!data_ || lookOf(*data_).quality() != lookOf(*general).quality())) showFrame(*general);
    data_ = std::move(general);
}

void GeneralView::showPicture(const GeneralVO& general) {
    // Drops the wait for the previous general first; otherwise its late completion would call
    // arrived() during the new wait.
    loaderListeners_.clear();
    picture_->setVisible(false);
    progress_->setVisible(false);
    loader_ = ItemPictures::loaderFor(pictureAddress(general, large_));
    switch (loader_->status()) {
    case rt::AssetStatus::Completed: arrived(); break;
    // Nobody has started this load yet, so this view starts it, with its listeners attached
    // beforehand so that no event is missed.
    case rt::AssetStatus::Ready:
        showProgress();
        watch(true);
        loader_->load();
        break;
    case rt::AssetStatus::Loading:
        showProgress();
        watch(false);
        break;
    // Picture and percentage were hidden above, so a failed loader leaves the portrait blank.
    case rt::AssetStatus::Failed: break;
    }
}

void GeneralView::watch(bool withError) {
    loaderListeners_.listen(*loader_, rt::Event::COMPLETE, [this](rt::Event&) { arrived(); });
    loaderListeners_.listen(*loader_, rt::ProgressEvent::PROGRESS, [this](rt::Event&) { showProgress(); });
    if (!withError) return;
    // ItemPictures turns the loader to the stand-in picture on the next
    // turn and loads it with these listeners; a failing stand-in ends here.
    loaderListeners_.listen(*loader_, rt::ErrorEvent::IO_ERROR, [this](rt::Event&) {
        // The first failure arrives with the general's own address and is passed over, keeping the
        // listeners for the second load. Only a failure at the fallback address ends the wait.
        if (loader_ && loader_->url() != GameConst::IMAGE_URL + ItemPictures::FALLBACK) return;
        loaderListeners_.clear();
        progress_->setVisible(false);
    });
}

void GeneralView::showProgress() {
    if (!loader_) return;
    // The cast cuts off the fraction, so 0.996 shows as 99% and 100% appears only at full
    // progress.
    progress_->setText(std::to_string(int(loader_->progress() * 100)) + "%");
    progress_->setVisible(true);
}

void GeneralView::arrived() {
    loaderListeners_.clear();
    progress_->setVisible(false);
    auto pixels = loader_ ? loader_->bitmapData() : nullptr;
    if (!pixels) return;
    picture_->setBitmapData(pixels);
    // Whole pixels keep the bitmap off fractional positions: a picture 65 wide in the large cell
    // gives 3.5, rounded to 4. One larger than the cell gets a negative offset and overhangs
    // evenly.
    picture_->setPosition(std::round((size() - pixels->width()) / 2), std::round((size() - pixels->height()) / 2));
    picture_->setVisible(true);
    if (showTip_) registerTip();
}

void GeneralView::showFrame(const GeneralVO& general) {
    // The old frame goes before the lookup, so a quality without a frame leaves the layer empty.
    frameLayer_->removeChildren();
    auto frame = Assets::getInstance().qualityFrameBitmapData(int32_t(lookOf(general).quality()));
    if (!frame) return;
    auto bitmap = rt::make<rt::Bitmap>(frame);
    bitmap->setPosition(std::round((size() - frame->width()) / 2), std::round((size() - frame->height()) / 2));
    frameLayer_->addChild(bitmap);
}

void GeneralView::clear() {
    loaderListeners_.clear();
    // Only this view's hold on the loader is released; a load in progress is not stopped here.
    loader_ = nullptr;
    data_ = nullptr;
    picture_->setVisible(false);
    picture_->setBitmapData(nullptr);
    progress_->setVisible(false);
    frameLayer_->removeChildren();
}

void GeneralView::setShowTip(bool on) {
    showTip_ = on;
    if (on) registerTip();
    else GeneralToolTip::unregister(*this);
}

void GeneralView::registerTip() {
    // The view unregisters in its destructor, so the getter never outlives it.
    GeneralToolTip::register_(*this, [this] { return data_; });
}
