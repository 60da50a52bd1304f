#pragma once
// One book cell of the team board's intelligence tab, on the skin child
// "item1".."item6" of the tab: the book picture ("bookSkin" + pType of
// "hometownSwf"; frame 1 closed or full, frame 2 open), the attribute name,
// the experience with its masked bar and the learned mark. A tap on an open
// book that is not full sends "GENERAL_LEARN_APTITUDEBOOK_S" with its id.
#include <memory>
#include <string>

#include "VO/IntelligenceVO.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace rt

class IntelligenceCell {
public:
    static constexpr const char* LIBRARY = "hometownSwf";
    static constexpr const char* BOOK_CLASS = "bookSkin";
    static constexpr uint32_t TEXT_FULL = 99, TEXT_CLOSED = 62;

    explicit IntelligenceCell(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~IntelligenceCell();

    // Draws the book (null: the cell hides); generalName is the coloured
    // name of the general the tab shows, for the tooltips.
    void setData(IntelligenceVOPtr book, const std::string& generalName);
    const IntelligenceVOPtr& data() const { return book_; }
    // Plays the study flash of an open book that is not full.
    void playStudy();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<rt::MovieClip>& picture() const { return picture_; }
    std::shared_ptr<rt::TextField> text(const char* name) const;
    // The bar's shown fraction, 0 to 1.
    double fraction() const { return fraction_; }
    void tap();

private:
    void dropPicture();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> bar_;
    double barWidth_ = 0;
    double barX_ = 0;
    double fraction_ = 0;
    std::shared_ptr<rt::MovieClip> picture_;
    IntelligenceVOPtr book_;
    rt::ListenerScope tapListener_;
};
