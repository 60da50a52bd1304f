#pragma once
// A friend view's list bound to one relation list of SocialProxy: the rows
// follow every insertion, removal, in-place change and emptying of the
// list as it happens (the list object lives for the run, so the binding is
// made once). The list keeps its position and selected row; a screen that
// wants the top writes them afterwards.
#include <memory>

#include "rt/core/EventDispatcher.h"

class SocialList;
class VList;

class SocialListBinding {
public:
    explicit SocialListBinding(VList& list) : list_(list) {}

    // Shows `source` (null: no rows) and follows it from now on.
    void bind(SocialList* source);
    SocialList* source() const { return source_; }
    // Sets the rows from the bound list again.
    void refresh();

private:
    VList& list_;
    SocialList* source_ = nullptr;
    rt::ListenerScope listeners_;
};
