/*
 * Builds the loading displays and appends them to the root; later children draw above earlier
 * ones, so the order of the addChild calls decides what covers what.
 */
#include "view/loadBar/LoadBarInstaller.h"

#include "view/GameRoot.h"
#include "view/loadBar/LoadBar.h"
#include "view/loadBar/LoadBarMain.h"

void installLoadBars(GameRoot& main) {
    main.loadBar = main.addChild(std::make_shared<LoadBar>());
    main.addChild(rt::make<rt::Sprite>());
    auto mask = rt::make<rt::Sprite>();
    mask->setName("loadBarMask");
    main.loadBarMask = main.addChild(mask);
    main.loadBarMain = main.addChild(std::make_shared<LoadBarMain>(LoadBarMain::builtInSkin()));
}
