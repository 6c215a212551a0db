#pragma once
// The confirmation before a coupon code is verified ("券核销"): the server's rows of the code and
// the bottom button "核销", which asks once more and then verifies; success toasts "核销成功" and
// leaves the page, a refusal shows the server's message and the page stays.
//
// The rows only ever come from the server's check: the verification entry and the router open
// the page typed, with the check's answer. Opened by class name (a route, a push), the page
// takes only "code" and checks it itself before it shows anything; rows handed by name
// ("dataList") are never read, so a route cannot show a made-up coupon. A refused check shows
// the server's message and the page leaves.
// GUI thread; owned by its navigation stack.

#include "ECVerificationRowsTable.h"
#include "QNBaseTableViewController.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class ECCouponVerificationViewModel;
class ECVerificationHomeViewModel;
class QNGeneralButtonsView;

class ECCouponVerificationController : public QNBaseTableViewController
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code WRITE setCode)
public:
    struct Args
    {
        QList<QNCommonCellSection> dataList; // the check's answer
        QString code;                        // the code as it was checked
    };
    static ECCouponVerificationController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // By class name: "code" only.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit ECCouponVerificationController(QWidget *parent = nullptr);
    ~ECCouponVerificationController() override;

    QString code() const { return m_code; }
    void setCode(const QString &code) { m_code = code; }
    const QList<QNCommonCellSection> &dataList() const { return m_rows.sections(); }
    ECCouponVerificationViewModel *viewModel();
    QNGeneralButtonsView *footerButtons() const { return m_footer; }

    void addFooterBtn();
    void couponVerification();
    void verification();

    int numberOfSectionsInTableView(QNTableView *) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void checkHandedCode();
    // Back to the page below, once no transition runs.
    void leave();
    void placeViews();

    QString m_code;
    bool m_hasServerRows = false;
    ECVerificationRowsTable m_rows;
    std::unique_ptr<ECCouponVerificationViewModel> m_viewModel;
    std::unique_ptr<ECVerificationHomeViewModel> m_checkModel;
    QNGeneralButtonsView *m_footer = nullptr;
};
