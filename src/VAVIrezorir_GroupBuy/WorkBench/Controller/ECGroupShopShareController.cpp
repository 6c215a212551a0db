#include "ECGroupShopShareController.h"

#include "moc_ECGroupShopShareController.cpp"
