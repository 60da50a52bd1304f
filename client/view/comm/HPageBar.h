#pragma once
// A page counter over an editor-drawn bar: "preButton" and "nextButton" go
// one page back and on (ignored at the ends), "minButton" and "maxButton"
// to the first and the last page, and "pageText" shows "3/7". Every change
// of the page sends a plain "change". Each child is optional.
//
// It starts at page 1 of 1; screens write maxPage, then currentPage.
#include <memory>

#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

namespace rt {
class TextField;
}

class HPageBar : public rt::EventDispatcher {
public:
    explicit HPageBar(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~HPageBar() override;

    int currentPage() const { return current_; }
    // Below 1, above maxPage or the current page: ignored. Otherwise the
    // page text follows and "change" is sent.
    void setCurrentPage(int page);
    int maxPage() const { return max_; }
    // Below 1: ignored. A current page above it becomes the new last page
    // (with "change").
    void setMaxPage(int pages);

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    void setVisible(bool v);
    bool visible() const { return visible_; }
    // Stops listening and forgets the children.
    void destroy();

private:
    void writeText();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::TextField> pageText_;
    int current_ = 1;
    int max_ = 1;
    bool visible_ = true;
    rt::ListenerScope listeners_;
};
