#pragma once
// The general detail board. Only the two operations that "SHOW_SINGLE_GENERAL"
// calls and the lock of a worn piece's cell are here; the generals feature builds the board (it is not
// registered before that).
#include <cstdint>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/GeneralVO.h"
#include "VO/ItemVo.h"

class GeneralListInfoMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "GeneralListInfoMediator";

    explicit GeneralListInfoMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(name, std::move(view)) {}

    // Fills the board's list with the roster, the general of that id selected.
    virtual void initItems(const std::vector<GeneralVOPtr>& roster, int32_t selectedId) {
        (void)roster, (void)selectedId;
    }
    // Shows one general's details.
    virtual void showItem(const GeneralVOPtr& general) { (void)general; }
    // The cell of the worn piece with the record's instance number shows the
    // record's lock flag.
    virtual void lockItemView(const ItemVoPtr& item) { (void)item; }
    // A general joined or left the formation.
    virtual void addItem(const GeneralVOPtr& general) { (void)general; }
    virtual void removeGeneral(const GeneralVOPtr& general) { (void)general; }
};
