#pragma once
// The order's flag page: the shared flag page that saves the order's flag on the server, tells
// its opener the saved flag and pops; a scan button fills the remark from a scanned code (cut
// to the remark's limit like typed text, and "保存" re-evaluated). Opened by the order detail
// with ECOrderDetailSignController::open. GUI thread; owned by its navigation stack.

#include "ECOrderSignViewModel.h"
#include "ECPublicDetailSignViewController.h"

#include <functional>
#include <memory>
#include <optional>

class ECOrderDetailSignController : public ECPublicDetailSignViewController
{
    Q_OBJECT
public:
    static constexpr double kToastSeconds = 2;

    // The order and its flag as the detail shows it (rank 0: no flag yet).
    struct Args
    {
        QString orderNo;
        qint64 orginSignIconId = 0;
        std::optional<QString> orginSignContentStr;
    };
    static ECOrderDetailSignController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECOrderDetailSignController(QWidget *parent = nullptr);
    ~ECOrderDetailSignController() override;

    ECOrderSignViewModel *viewModel();
    // Told the saved rank and remark. Unset, the order detail right below is told instead.
    std::function<void(qint64 rank, const QString &remark)> orderDetailSignCallback;

    void requestWithSignIconId(qint64 iconId, const QString &signContent) override;
    void pushScanController();
    // A scanned text as the remark: replaces it, within the remark's limit.
    void applyScannedRemark(const QString &text);

protected:
    void viewDidLoad() override;

private:
    void reportSaved(qint64 rank, const QString &remark);

    std::unique_ptr<ECOrderSignViewModel> m_viewModel;
};
