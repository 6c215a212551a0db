#pragma once
// The coupon choice page "选择优惠券": pages of coupons (pull to refresh, more at the foot), a
// search by key word and any number of coupons marked by tapping their rows (a second tap takes
// the mark away). "发送" hands the marked coupons, in the order they were marked, to
// `sendImageTextEvent` once and closes the page; nothing marked is refused with a toast. A
// refresh (pulled or searched) empties the choice with the list; further pages keep it. Opened by
// class name (no parameters are read). GUI thread; owned by the navigation stack.

#include "ECStoreContext.h"
#include "QNPageOpen.h"
#include "ECSelectCouponsViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <optional>
#include <QList>

#include <functional>

class QLineEdit;
class QPushButton;

class ECSelectCouponsViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // Nothing is handed over: the coupons are the customer's own.
    struct Args
    {
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static ECSelectCouponsViewController *open(QWidget *from, const Args &args = {}, bool animated = true);
    // Reached by name too: the store of the moment.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECSelectCouponsViewController(QWidget *parent = nullptr);
    ~ECSelectCouponsViewController() override;

    ECSelectCouponsViewModel *viewModel() override;

    std::function<void(const QList<ECSelectCouponsRow> &chosen)> sendImageTextEvent;

    QWidget *topSearchView() const { return m_topSearchView; }
    QLineEdit *textView() const { return m_textView; }
    QPushButton *searchButton() const { return m_searchButton; }
    QWidget *footerView() const { return m_footerView; }
    QPushButton *sendButton() const { return m_sendButton; }

    void search();
    void sendAction();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return 92; }
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QString noDataShowDetailContent() override { return QStringLiteral("暂无可用优惠券"); }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    std::unique_ptr<ECSelectCouponsViewModel> m_viewModel;
    QWidget *m_topSearchView = nullptr;
    QLineEdit *m_textView = nullptr;
    QPushButton *m_searchButton = nullptr;
    QWidget *m_footerView = nullptr;
    QPushButton *m_sendButton = nullptr;
    ECStoreContext m_store; // handed in the Args
};
