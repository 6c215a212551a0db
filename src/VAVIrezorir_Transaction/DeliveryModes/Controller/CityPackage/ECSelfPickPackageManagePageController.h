#pragma once
// The page "包裹管理" of a self-pickup order: one tab per package, each with its goods, its rows
// and the verification of the package (operation 15). After a verification the tabs are read
// again and the order is handed back to the order list and detail while the page stays.
//
// Opened by class name from the order-operation table (operation 26) with "orderNo",
// "filterType", "indexPath" and optionally "isShowErrorType"; other keys are ignored. Any page
// that names it in a hand-back makes it reload (operationCallback). Owns its view model and tabs;
// completions are bound to the page. GUI thread.

#include "ECPackageTabsPage.h"
#include "QNBasePageController.h"
#include "QNIndexPath.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECQueryPackageInfoViewModel;

class ECSelfPickPackageManagePageController : public QNBasePageController
{
    Q_OBJECT
public:
    using Args = ECPackageTabsArgs;
    static ECSelfPickPackageManagePageController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' keys: "orderNo", "filterType", "indexPath", "isShowErrorType".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECSelfPickPackageManagePageController(QWidget *parent = nullptr);
    ~ECSelfPickPackageManagePageController() override;

    QString orderNo;
    QVariant filterType;
    std::optional<QNIndexPath> indexPath;
    bool isShowErrorType = false; // accepted from the opener, not read

    ECQueryPackageInfoViewModel *packageInfoViewModel();
    QStringList titlesArray() const { return m_titlesArray; }
    QList<QWidget *> subViewControllersArray() const;

    void loadDeliveryDetail();
    void loadRequestDataUpToUI();
    // Reads the packages again and hands the order back; the page stays.
    Q_INVOKABLE void refreshData();
    void refreshOrderDetail();
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override { return m_titlesArray; }
    QList<QWidget *> pageSubControllers() override;

private:
    std::unique_ptr<ECQueryPackageInfoViewModel> m_packageInfoViewModel;
    QStringList m_titlesArray;
    QList<QPointer<QWidget>> m_subViewControllersArray;
};
