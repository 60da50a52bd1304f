#pragma once
// A stage of 800 x 480 design units with a root that has an interactive
// layer, the tooltips, a manual clock, and a small skin library with the
// parts each control looks up (sizes chosen for exact arithmetic).
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinLibrary.h"
#include "view/layout/IListCell.h"

namespace widgets {

// A list cell 40 high that logs what the list does to it.
class TestCell : public rt::Sprite, public IListCell {
public:
    TestCell();
    void setData(const std::any& row) override { data_ = row; }
    const std::any& data() const override { return data_; }
    void setSelected(bool s) override { selected_ = s; }
    bool selected() const override { return selected_; }
    void recycle() override {
        ++recycled;
        data_.reset();
    }
    int row() const { return data_.has_value() ? std::any_cast<int>(data_) : -1; }
    int recycled = 0;

private:
    std::any data_;
    bool selected_ = false;
};

// Rows 0 .. n-1 as ints.
std::vector<std::any> rows(int n);

// Every event type a dispatcher sends, in order.
class EventLog {
public:
    void watch(rt::EventDispatcher& d, const std::vector<std::string>& types);
    std::vector<std::string> seen;

private:
    rt::ListenerScope scope_;
};

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new instance of a class of the test library, put on the root.
    template <class T = rt::DisplayObjectContainer>
    std::shared_ptr<T> skin(const std::string& className, bool onStage = true) {
        auto s = std::dynamic_pointer_cast<T>(library->create(className));
        if (s && onStage) root->addChild(s);
        return s;
    }
    // Press and release at the centre of an object.
    void tap(const rt::DisplayObject& o);
    void tapAt(double x, double y);
    rt::Point centre(const rt::DisplayObject& o) const;
    void wait(double ms);
    void frame();

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> root;
    std::shared_ptr<rt::Sprite> interActive;
    std::shared_ptr<rt::SkinLibrary> library;
};

}  // namespace widgets
