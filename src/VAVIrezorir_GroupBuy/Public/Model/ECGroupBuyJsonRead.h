#pragma once
// The group-buy rows' field readers are the shared ones (QNJsonRead.h).

#include "QNJsonRead.h"

namespace ECGroupBuyJsonRead = QNJsonRead;
