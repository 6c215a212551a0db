#pragma once
// "搜索商品": finds guide goods by a typed name or SPU code, or by a scanned bar code, in a result
// list that is the guide goods list's own (rows, detail, share). Opened from the guide goods
// list (with its task) and from the goods router's manual search of the aggregated scan; from
// there, the scan button goes back to the aggregated scan instead of opening a scanner.
// `ECPurchaseSearchListViewController` is the result list (it loads only when searched) and
// `ECPurchQrCodeViewController` the bar code scanner. GUI thread; owned by the navigation stack.

#include "ECPurchaseGoodsViewController.h"
#include "ECStoreContext.h"
#include "QNBaseScanController.h"
#include "QNBaseViewController.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class ECPurchaseSearchListViewController : public ECPurchaseGoodsViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECPurchaseSearchListViewController(QWidget *parent = nullptr);
    // A non-empty text searches by name ("searchKey"), otherwise by code ("scanKey").
    void searchAction(const QString &text, const QString &code);
    // Loads only when searched: opening, sort and filter load nothing.
    void tableHeaderBeginRefreshing() override {}
    QString descriptionForEmptyDataSet(QNTableView *tableView) override;
    // The key the empty result names.
    QString emptyKey();
};

class PurchQrCodeViewControllerDelegate
{
public:
    virtual ~PurchQrCodeViewControllerDelegate() = default;
    virtual void getQrCode(const QString &code) = 0;
};

class ECPurchaseSearchViewController : public QNBaseViewController, public PurchQrCodeViewControllerDelegate
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<qint64> cyclicQuestId;
        std::optional<bool> isAppointCustomer;
        std::optional<bool> aggregation;
        std::optional<QString> scanCode;
        std::optional<ECStoreContext> store;
    };
    static ECPurchaseSearchViewController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECPurchaseSearchViewController(QWidget *parent = nullptr);
    ~ECPurchaseSearchViewController() override;

    ECStoreContext store;
    bool aggregation = false;
    QString scanCode;
    qint64 cyclicQuestId() const { return m_cyclicQuestId; }
    void setCyclicQuestId(qint64 id);
    bool isAppointCustomer() const { return m_isAppointCustomer; }
    void setIsAppointCustomer(bool appoint);

    ECPurchaseSearchListViewController *purchaseListGoodsViewController();
    QLineEdit *searchBarTextFild() const { return m_searchField; }
    QPushButton *searchButton() const { return m_searchButton; }
    QPushButton *scanButton() const { return m_scanButton; }

    void clickSearchBtn();
    void clickScanBtn();
    void getQrCode(const QString &code) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPage();

    qint64 m_cyclicQuestId = 0;
    bool m_isAppointCustomer = false;
    QPointer<ECPurchaseSearchListViewController> m_list;
    QPointer<QWidget> m_bgView;
    QPointer<QLineEdit> m_searchField;
    QPointer<QPushButton> m_searchButton;
    QPointer<QPushButton> m_scanButton;
};

class ECPurchQrCodeViewController : public QNBaseScanController
{
    Q_OBJECT
public:
    struct Args
    {
        PurchQrCodeViewControllerDelegate *codeDelegate = nullptr;
        QPointer<QObject> delegateOwner; // the delegate's page: a page gone hears nothing
    };
    static ECPurchQrCodeViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECPurchQrCodeViewController(QWidget *parent = nullptr);
    void scanResultWithCode(const QString &code);

protected:
    void viewDidLoad() override;
    void scanResultWithText(const QString &text) override;

private:
    PurchQrCodeViewControllerDelegate *m_codeDelegate = nullptr;
    QPointer<QObject> m_delegateOwner;
    bool m_handed = false;
};
