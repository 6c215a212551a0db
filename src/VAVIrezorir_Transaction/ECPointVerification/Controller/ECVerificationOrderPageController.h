#pragma once
// The page "核销订单": every self-pickup order of one pickup person, found by a pickup code or a
// phone number, in two tabs, "待核销" (verify the selected parcels) and "待备货" (stock up and
// verify them in one step). Pushed by class name with "code" (the searched text), "phone" (the
// pickup person's phone) and "searchPhone" (the search was by phone), set before it loads. The
// verification tab repeats the clerk's own search; the stock-up tab always searches by the
// phone. Owns its two tabs. GUI thread.

#include "ECStoreContext.h"
#include "QNBasePageController.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECVerificationOrderListController;

class ECVerificationOrderPageController : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(bool searchPhone MEMBER searchPhone)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> code;
        std::optional<QString> phone;
        std::optional<bool> searchPhone;
        std::optional<ECStoreContext> store;
    };
    static ECVerificationOrderPageController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECVerificationOrderPageController(QWidget *parent = nullptr);
    ~ECVerificationOrderPageController() override;

    QString code;
    QString phone;
    bool searchPhone = false;

    // ["待核销", "待备货"], made on first use.
    QStringList &titlesAry();
    // The two list pages in tab order, once the page has loaded.
    QList<ECVerificationOrderListController *> subViewControllerArray() const;

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override { return titlesAry(); }
    QList<QWidget *> pageSubControllers() override;

private:
    void loadBaseData();

    QStringList m_titlesAry;
    QList<QPointer<ECVerificationOrderListController>> m_subViewControllerArray;
};
