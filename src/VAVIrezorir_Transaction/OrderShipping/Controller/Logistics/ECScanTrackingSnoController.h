#pragma once
// "快递单号": scans the bar code of a parcel's waybill, hands the first text read to
// scanSnoBlock and pops. GUI thread; owned by its navigation stack.

#include "QNBaseScanController.h"

#include <functional>

class ECScanTrackingSnoController : public QNBaseScanController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECScanTrackingSnoController(QWidget *parent = nullptr);

    std::function<void(const QString &text)> scanSnoBlock;

    // The first code only: later pictures read while the page leaves are ignored.
    void scanResultWithText(const QString &text) override;

protected:
    void viewDidLoad() override;

private:
    bool m_handed = false;
};
