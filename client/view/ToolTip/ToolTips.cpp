#include "view/ToolTip/ToolTips.h"

#include "GameLogic/ClassReset.h"
#include "view/ToolTip/GeneralToolTip.h"
#include "view/ToolTip/HelpToolTip.h"
#include "view/ToolTip/ItemTipSlotSeam.h"
#include "view/ToolTip/TimeTip.h"
#include "view/ToolTip/ToolTip.h"

void initToolTips(rt::DisplayObjectContainer& root) {
    ToolTip::init(root);
    TimeTip::init(root);
    initItemTip(root);
    GeneralToolTip::init(root);
    HelpToolTip::init(root);
}

// The five tips belong to the root they were put on; the next Main makes its
// own.
GAME_CLASS_RESET(ToolTips, Game) {
    ToolTip::drop();
    TimeTip::drop();
    dropItemTip();
    GeneralToolTip::drop();
    HelpToolTip::drop();
}
