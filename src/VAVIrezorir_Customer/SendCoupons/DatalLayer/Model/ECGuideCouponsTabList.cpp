#include "ECGuideCouponsTabList.h"

#include "moc_ECGuideCouponsTabList.cpp"
