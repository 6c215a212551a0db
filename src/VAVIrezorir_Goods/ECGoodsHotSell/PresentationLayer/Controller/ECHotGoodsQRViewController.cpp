#include "ECHotGoodsQRViewController.h"

#include "moc_ECHotGoodsQRViewController.cpp"
