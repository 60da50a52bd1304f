#pragma once
// Runs the row of the step's type (StudySteps, study/StudySteps.cpp, which
// reaches the screens of every feature); true when the step's `next` is to
// be looked at. The tutorial's mediator lies below the steps' folder, so
// the steps define this.
#include "VO/YoungGuideVO.h"

class StudyMediator;

bool playStudyStep(StudyMediator& study, const YoungGuideVOPtr& step);
