#pragma once
// A checked self-pickup order before it is verified ("核销订单"): its number and state in the
// header, its goods lines, then its information rows in the record's sections, and the bottom
// button "核销". A tap asks the server for a notice about the order, then asks for confirmation
// (an order with goods under after-sale says that verifying cancels the after-sale, or, when the
// server does not allow that, that it cannot be verified and offers only "取消"); confirmed, it
// charges the order off: success toasts "核销成功" and leaves the page, a failure shows the
// server's message in the one-button alert and the page stays. The page shows the record as the
// check returned it and hands nothing back. Opened with "checkModel" (the check's record) by the
// scan page and the router. GUI thread; owned by its navigation stack.

#include "ECStoreContext.h"
#include "ECPVerificationCheckModel.h"
#include "QNBaseTableViewController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECPVerificationViewModel;
class QNGeneralButtonsView;

class ECPVerificationController : public QNBaseTableViewController
{
    Q_OBJECT
    Q_PROPERTY(ECPVerificationCheckModelPtr checkModel READ checkModel WRITE setCheckModel)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<ECPVerificationCheckModelPtr> checkModel;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECPVerificationController(QWidget *parent = nullptr);
    ~ECPVerificationController() override;

    // Pushes the page for `record` on `from`'s stack; the pushed page or nullptr.
    static ECPVerificationController *open(QWidget *from, const ECPVerificationCheckModelPtr &record,
                                           const ECStoreContext &store);

    ECPVerificationCheckModelPtr checkModel() const { return m_checkModel; }
    void setCheckModel(const ECPVerificationCheckModelPtr &checkModel);
    ECPVerificationViewModel *viewModel();
    QNGeneralButtonsView *footerButtons() const { return m_footer; }

    // The footer button's tap: notice, confirmation, charge-off.
    void verificationAction();

    int numberOfSectionsInTableView(QNTableView *) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addFooterBtn();
    void placeViews();
    void askConfirmation(const QString &notice);
    void verification();
    void showFailure(const QString &message);

    ECPVerificationCheckModelPtr m_checkModel;
    std::unique_ptr<ECPVerificationViewModel> m_viewModel;
    QNGeneralButtonsView *m_footer = nullptr;
    // A notice asked or a charge-off sent: further taps wait for it.
    bool m_busy = false;
};
