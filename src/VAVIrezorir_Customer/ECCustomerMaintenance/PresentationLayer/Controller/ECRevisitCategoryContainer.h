#pragma once
// The customers of one revisit task in two tabs, "待访客户" (still to visit) first and "已访客户"
// (visited), with a bar button that shows the task's description pop-up. Opened by class name
// with "title" and "revisitTaskId"; the tabs are built once, when the page loads. Owns its tab
// pages. GUI thread.

#include "ECStoreContext.h"
#include "QNBasePageController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include "QNBarButtonItem.h"
#include <QVariantMap>
#include <optional>

class ECRevisitCategoryContainer : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(qint64 revisitTaskId MEMBER revisitTaskId)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> title;
        std::optional<qint64> revisitTaskId;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static ECRevisitCategoryContainer *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRevisitCategoryContainer(QWidget *parent = nullptr);
    ~ECRevisitCategoryContainer() override;

    qint64 revisitTaskId = 0;
    QStringList titleArray;
    QList<QWidget *> subViewControllerArray;

    QString title() const { return windowTitle(); }
    void setTitle(const QString &title) { setWindowTitle(title); }

    void configureNavigationItem();
    void loadBaseData();
    // Shows the task's description pop-up.
    void showTaskTip();
    QNBarButtonItem *tipItem() const { return m_tipItem; }

protected:
    void loadData() override;
    QStringList pageTitles() override { return titleArray; }
    QList<QWidget *> pageSubControllers() override { return subViewControllerArray; }

private:
    bool m_built = false;
    QPointer<QNBarButtonItem> m_tipItem;
    ECStoreContext m_store; // handed in the Args
};
