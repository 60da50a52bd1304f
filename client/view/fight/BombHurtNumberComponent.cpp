/*
 * Pairs a digit strip with a burst clip: setText shows the digits and starts the burst, whose end
 * event hides them again.
 */
#include "view/fight/BombHurtNumberComponent.h"

#include "tool/ResourceTool.h"

BombHurtNumberComponent::BombHurtNumberComponent() {
    bg = ResourceTool::getClass(LIBRARY, "bombSkin").createAs<rt::MovieClip>();
    if (bg) {
        bg->stop();
        addChild(bg);
        bg->addEventListener(BURST_END, [this](rt::Event&) { bitmapText->setVisible(false); });
    }
    bitmapText = rt::make<BitmapText>(ResourceTool::getClass(LIBRARY, "bombHurtNumBitmapData").picture(), 55, 55, -20,
                                      "0123456789");
    bitmapText->setY(50);
    bitmapText->setVisible(false);
    addChild(bitmapText);
}

void BombHurtNumberComponent::setText(const std::string& text) {
    bitmapText->setText(text);
    bitmapText->setVisible(true);
    // Needs the new text's width, so it follows setText: a width of 90 gives 108 / 2 - 20 = 34.
    bitmapText->setX(int(198 - bitmapText->width()) / 2 - 20);
    if (bg) bg->play();
}
