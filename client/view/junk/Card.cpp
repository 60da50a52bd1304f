/*
 * Builds two small sprites whose contents are shifted by half their size, so that a parent can
 * place them by their middle.
 */
#include "view/junk/Card.h"

#include "rt/text/TextField.h"
#include "tool/FilterEffect.h"
#include "tool/TextTool.h"

Card::Card() : bitmap_(std::make_shared<rt::Bitmap>()) {
    bitmap_->setSmoothing(true);
    addChild(bitmap_);
}

void Card::setBitmapData(std::shared_ptr<rt::BitmapData> face, double scale) {
    // Measured before the pointer is moved away below; null counts as 0 x 0. A 100 x 140 face at
    // scale 0.5 lands at (-25, -35).
    const double w = face ? face->width() * scale : 0, h = face ? face->height() * scale : 0;
    bitmap_->setBitmapData(std::move(face));
    bitmap_->setScaleX(scale);
    bitmap_->setScaleY(scale);
    bitmap_->setX(-w / 2);
    bitmap_->setY(-h / 2);
}

CardAddPointEffect::CardAddPointEffect() { setMouseEnabled(false); }

void CardAddPointEffect::setText(const std::string& text) {
    text_ = text;
    // A second call replaces the old field instead of stacking on it.
    if (field_) removeChild(field_);
    auto field = TextTool::text({.color = COLOR, .size = SIZE, .autoSize = "left"});
    field->setText(text);
    field->setFilters({FilterEffect::blackGlowFilter4()});
    field->setX(-field->width() / 2);
    field->setY(-field->height() / 2);
    field_ = field;
    addChild(field);
}
