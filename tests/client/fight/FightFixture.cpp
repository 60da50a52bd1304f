/*
 * Builds the facade that fight tests start from, with an own general and a notification recorder.
 */
#include "FightFixture.h"

#include "VO/GeneralCore.h"

namespace fighttest {

void FightFixture::SetUp() {
    // Resets come first, or they would undo the registrations below.
    rt::Runtime::get().reset();
    rt::Facade::getInstance().reset();
    XmlConvertTool::setResourceRoot(kRes);
    trace.restart();
    proxy = std::make_shared<FightProxy>();
    generals = std::make_shared<GeneralInfosProxy>();
    // The same id as fighter L1 in twoByTwo().
    coreOf(*generals->selfGeneral()).id = 7;
    coreOf(*generals->selfGeneral()).index2 = "me";
    recorder = std::make_shared<testsupport::NoteRecorder>(fightStartNames(), "FightTestRecorder");
    auto& f = rt::Facade::getInstance();
    f.registerProxy(proxy);
    f.registerProxy(generals);
    f.registerMediator(recorder);
}

}  // namespace fighttest
