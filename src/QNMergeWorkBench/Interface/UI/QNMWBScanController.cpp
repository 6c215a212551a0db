#include "QNMWBScanController.h"

QNMWBScanController::QNMWBScanController(QWidget *parent)
    : QNBaseScanController(parent)
{
    setTitle(QStringLiteral("扫一扫"));
}

QNMWBScanController::~QNMWBScanController() = default;
