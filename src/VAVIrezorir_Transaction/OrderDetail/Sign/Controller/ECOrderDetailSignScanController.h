#pragma once
// "扫码录入": scans one code for the order flag's remark, hands the text over and pops.
// GUI thread; owned by its navigation stack.

#include "QNBaseScanController.h"

#include <functional>

class ECOrderDetailSignScanController : public QNBaseScanController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOrderDetailSignScanController(QWidget *parent = nullptr);

    std::function<void(const QString &text)> scanSnoBlock;

    void scanResultWithText(const QString &text) override;

protected:
    void viewDidLoad() override;
};
