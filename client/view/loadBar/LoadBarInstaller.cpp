#include "view/loadBar/LoadBarInstaller.h"

#include "Main.h"
#include "view/loadBar/LoadBar.h"
#include "view/loadBar/LoadBarMain.h"

void installLoadBars(Main& main) {
    main.loadBar = main.addChild(std::make_shared<LoadBar>());
    main.addChild(rt::make<rt::Sprite>());
    auto mask = rt::make<rt::Sprite>();
    mask->setName("loadBarMask");
    main.loadBarMask = main.addChild(mask);
    main.loadBarMain = main.addChild(std::make_shared<LoadBarMain>(LoadBarMain::builtInSkin()));
}
