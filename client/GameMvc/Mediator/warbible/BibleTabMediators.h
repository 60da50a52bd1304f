#pragma once
// The six tabs of the war bible, one plain mediator each (registered under
// its class name), alike but for the list of WarBibleProxy they show. The
// board hands a tab its view on each selection: the first time the rows
// are built ("BibleItem" of "warbibleSwf": `name_txt`, `link_txt`, `star1`
// to `star5`, ROW_HEIGHT apart from y 0, x 1), and every time they are
// refreshed from the rows' open state. An open row's link is an underlined
// green hyperlink whose event text is the row's link type; a tap sends
// "WAR_BIBLE_ITEM_LINK_CLICK" with it. A closed row shows client text 3532
// in white without a link.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObjectContainer;
class TextField;
}  // namespace rt
class BibleItemVO;

class BibleTabMediator : public rt::Mediator {
public:
    static constexpr const char* LIBRARY = "warbibleSwf";
    static constexpr const char* ROW_SKIN = "BibleItem";
    static constexpr double ROW_HEIGHT = 34, ROW_X = 1;
    static constexpr int32_t STARS = 5;
    static constexpr uint32_t TEXT_CLOSED = 3532;
    static constexpr const char* OPEN_COLOUR = "#00ff00";
    static constexpr const char* CLOSED_COLOUR = "#ffffff";

    struct Row {
        std::shared_ptr<rt::DisplayObjectContainer> clip;
        std::shared_ptr<rt::TextField> name, link;
        std::vector<std::shared_ptr<rt::DisplayObject>> stars;
    };

    BibleTabMediator(std::string name, std::size_t tab, std::shared_ptr<rt::DisplayObject> view);
    ~BibleTabMediator() override;

    // Builds the rows on the first call, then refreshes them.
    void setViewComponent(std::shared_ptr<rt::DisplayObject> view) override;
    // The rows take the open state of their records again.
    void update();

    std::size_t tab() const { return tab_; }
    const std::vector<Row>& rows() const { return rows_; }

    // The link field's text for a record.
    static std::string linkHtml(const BibleItemVO& item);

private:
    void build();
    const std::vector<BibleItemVO>* records() const;

    std::size_t tab_;
    bool built_ = false;
    std::vector<Row> rows_;
    rt::ListenerScope listeners_;
};

class BibleForUpgradeMediator : public BibleTabMediator {
public:
    static constexpr const char* NAME = "BibleForUpgradeMediator";
    explicit BibleForUpgradeMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BibleTabMediator(std::move(name), 0, std::move(view)) {}
};
class BibleForMoneyMediator : public BibleTabMediator {
public:
    static constexpr const char* NAME = "BibleForMoneyMediator";
    explicit BibleForMoneyMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BibleTabMediator(std::move(name), 1, std::move(view)) {}
};
class BibleForPowerMediator : public BibleTabMediator {
public:
    static constexpr const char* NAME = "BibleForPowerMediator";
    explicit BibleForPowerMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BibleTabMediator(std::move(name), 2, std::move(view)) {}
};
class BibleForCardMediator : public BibleTabMediator {
public:
    static constexpr const char* NAME = "BibleForCardMediator";
    explicit BibleForCardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BibleTabMediator(std::move(name), 3, std::move(view)) {}
};
class BibleForHonourMediator : public BibleTabMediator {
public:
    static constexpr const char* NAME = "BibleForHonourMediator";
    explicit BibleForHonourMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BibleTabMediator(std::move(name), 4, std::move(view)) {}
};
class BibleForPKMediator : public BibleTabMediator {
public:
    static constexpr const char* NAME = "BibleForPKMediator";
    explicit BibleForPKMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BibleTabMediator(std::move(name), 5, std::move(view)) {}
};
