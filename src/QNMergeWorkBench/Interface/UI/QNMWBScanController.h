#pragma once
// The workbench's aggregated scan page, the one page of this module that routes open. Its
// delivered parameters come from the route. GUI thread.

#include "QNBaseScanController.h"

class QNMWBScanController : public QNBaseScanController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit QNMWBScanController(QWidget *parent = nullptr);
    ~QNMWBScanController() override;
};
