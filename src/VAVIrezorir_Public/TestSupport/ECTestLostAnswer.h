#pragma once
// The e-commerce modules' name of the shared lost-answer helpers (QNTestLostAnswer): the ways a
// change's answer is lost after the gateway made the change. Test-only; GUI thread.

#include "QNTestLostAnswer.h"

namespace ECTestLostAnswer = QNTestLostAnswer;
