#pragma once
// The start-up load bar: covers the whole stage in black while the client
// starts, with the total progress ("line", by horizontal scale), the
// progress of the file being fetched ("minline") and one text line
// ("msgText") that shows either the description or the percentage text,
// whichever came last.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

namespace rt {
class TextField;
}

class LoadBarMain : public rt::Sprite {
public:
    // Mobile text that holds the word "value" where the percentage goes.
    static constexpr uint32_t PERCENT_TEXT_ID = 100;

    // The skin the root passes: LoaderBarSkin2, built into the client.
    static std::shared_ptr<rt::DisplayObject> builtInSkin();

    // Draws the black cover over the logical stage as it is measured now.
    explicit LoadBarMain(std::shared_ptr<rt::DisplayObject> skin);

    // Total line empty, text empty, skin centred on the stage; the per-file
    // line stays.
    void init();
    // Total line and the percentage text; p above 1 counts as 1.
    void setCurrentPro(double p);
    // Total line only.
    void setCurrentPro1(double p);
    // The per-file line.
    void setMinLinePro(double p);
    // The text line, as plain text.
    void setDesc(const std::string& text);

    // ---- tests
    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    std::string text() const;
    double lineScale() const;
    double minLineScale() const;

private:
    std::shared_ptr<rt::DisplayObject> skin_;
    std::shared_ptr<rt::DisplayObject> line_;
    std::shared_ptr<rt::DisplayObject> minline_;
    std::shared_ptr<rt::TextField> msgText_;
};
