#pragma once
// The QR scan of a customer's coupon ("券核销", "扫描客户出示的优惠二维码"): the read text is
// checked as it is, spaces and all; a code the server accepts opens the confirmation with its
// rows (which takes this page's place, as the scan page leaves its stack once off screen), a
// refusal shows the server's message and scanning starts again once it is closed.
// GUI thread; owned by its navigation stack.

#include "QNBaseScanController.h"

#include <memory>

class ECVerificationHomeViewModel;

class ECVerificationScanController : public QNBaseScanController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECVerificationScanController(QWidget *parent = nullptr);
    ~ECVerificationScanController() override;

    ECVerificationHomeViewModel *viewModel();
    // The base's hook for each decoded text.
    void scanResultWithCode(const QString &code);

protected:
    void viewDidLoad() override;
    void scanResultWithText(const QString &text) override;

private:
    std::unique_ptr<ECVerificationHomeViewModel> m_viewModel;
    bool m_checking = false;
};
