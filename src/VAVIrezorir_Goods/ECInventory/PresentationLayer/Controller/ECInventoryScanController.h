#pragma once
// The code scan of the product search "搜索单品" ("扫描商品条码"): a read code goes to the search
// page that opened it (held weakly, set by the opener as "searchController"), which lists that
// code's products, and the page closes; an empty code is refused with a toast and the page stays.
// GUI thread; owned by the navigation stack, which it leaves once off screen.

#include "QNBaseScanController.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECInventorySearchController;

class ECInventoryScanController : public QNBaseScanController
{
    Q_OBJECT
    Q_PROPERTY(QObject *searchController READ searchControllerObject WRITE setSearchController)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QObject *> searchController;
    };
    static ECInventoryScanController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECInventoryScanController(QWidget *parent = nullptr);
    ~ECInventoryScanController() override;

    ECInventorySearchController *searchController() const { return m_searchController; }
    QObject *searchControllerObject() const;
    // Anything but the search page leaves the reference empty.
    void setSearchController(QObject *searchController);

    void scanResultWithCode(const QString &code);
    void handVerificationEvent();

protected:
    void viewDidLoad() override;
    void scanResultWithText(const QString &text) override;

private:
    QPointer<ECInventorySearchController> m_searchController;
};
