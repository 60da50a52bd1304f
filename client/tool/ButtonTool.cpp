#include "tool/ButtonTool.h"

#include "rt/text/TextField.h"

void ButtonTool::addLabel(rt::DisplayObject& button, const std::string& html) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&button);
    if (!box) return;
    auto label = std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label"));
    if (!label) return;
    label->setHtmlText(html);
    label->setMouseEnabled(false);
}
