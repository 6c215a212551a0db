#pragma once
// The scan of a scan-code-buy order's leave-the-store code ("扫码购核销"): the text read is
// looked up exactly as read; the order found opens its verification page, a failed lookup shows
// the server's message in the one-button alert and scanning starts again once it is closed. The
// bottom bar's "手动核销" goes back to a manual entry right below this page, or pushes a new one.
// The page stays in its stack while others cover it, so coming back scans again. Pushed by class
// name (router action, manual entry). GUI thread; owned by its navigation stack.

#include "ECStoreContext.h"
#include "QNBaseScanController.h"

#include <QStringList>
#include <QVariantMap>
#include <optional>

#include <memory>

class ECSweepCodeBuyViewModel;
class QPushButton;

class ECSweepCodeBuyScanController : public QNBaseScanController
{
    Q_OBJECT
public:
    // By name, the store of the moment; from the other sweep page, the store it was handed.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECSweepCodeBuyScanController(QWidget *parent = nullptr);
    ~ECSweepCodeBuyScanController() override;

    ECSweepCodeBuyViewModel *viewModel();
    QWidget *bottonBgView() const { return m_bottonBgView; }
    QPushButton *handVerificationBtn() const { return m_handVerificationBtn; }

    // The base's hook for each decoded text.
    void scanResultWithCode(const QString &code);
    void handVerificationEvent();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void scanResultWithText(const QString &text) override;
    void removeSelfFromeNavigationController() override;

private:
    void placeBottomBar();

    std::unique_ptr<ECSweepCodeBuyViewModel> m_viewModel;
    QWidget *m_bottonBgView = nullptr;
    QPushButton *m_handVerificationBtn = nullptr;
    bool m_looking = false;
};
