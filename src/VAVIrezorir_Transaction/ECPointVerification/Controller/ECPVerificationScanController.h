#pragma once
// The scan of a customer's self-pickup QR code ("自提核销"). A batch code ("HB…") is checked and
// its record opens the verification page; any other code searches the pickup person's open
// orders, and the orders found open the customer order page. A failure or nothing found shows
// the one-button alert "我知道了", after which scanning starts again. The top bar's "手动核销"
// goes back to a manual entry right below this page, or pushes a new one. The page stays in its
// stack while others cover it, so coming back scans again. Pushed by class name (the self-pickup
// list, the router, the manual entry). GUI thread; owned by its navigation stack.

#include "ECStoreContext.h"
#include "QNBaseScanController.h"

#include <optional>

#include <memory>

class ECPVerificationCheckViewModel;

class ECPVerificationScanController : public QNBaseScanController
{
    Q_OBJECT
public:
    // Opened by the verification list and the manual entry, with the store they work for.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static ECPVerificationScanController *open(QWidget *from, const Args &args = {}, bool animated = true);
    void setArgs(const Args &args)
    {
        if (args.store)
            store = *args.store;
    }
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECPVerificationScanController(QWidget *parent = nullptr);
    ~ECPVerificationScanController() override;

    ECPVerificationCheckViewModel *viewModel();

    // The base's hook for each decoded text.
    void scanResultWithCode(const QString &code);
    // The one-button alert whose button restarts scanning.
    void showAlertControllerWithMsg(const QString &message);
    void handVerificationEvent();
    void rightNavcBarButtonDidClickedEvent() override;

protected:
    void viewDidLoad() override;
    void scanResultWithText(const QString &text) override;
    void removeSelfFromeNavigationController() override;

private:
    void reStartDevice();

    std::unique_ptr<ECPVerificationCheckViewModel> m_viewModel;
    bool m_checking = false;
};
