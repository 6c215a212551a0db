#pragma once
// The guide's commission records ("提成记录"): the tabs "收入记录" (income records) and "结算记录"
// (settlements), each its own paged list kept for the page's life. Opened with open() from the
// reward account (the income tab) or by class name from the data module's router with
// "selectIndex" 1 (the settlements). GUI thread; owned by its navigation stack.

#include "ECStoreContext.h"
#include "QNBasePageController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class ECGuideRewardRecordListViewController;

class ECGuideRewardRecordPageController : public QNBasePageController
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<qint64> selectIndex;
        std::optional<ECStoreContext> store;
    };
    static ECGuideRewardRecordPageController *open(QWidget *from, const Args &args, bool animated = true);
    // Keys: "selectIndex".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGuideRewardRecordPageController(QWidget *parent = nullptr);
    ~ECGuideRewardRecordPageController() override;

    ECGuideRewardRecordListViewController *incomeListVc() const { return m_incomeListVc; }
    ECGuideRewardRecordListViewController *settlementListVc() const { return m_settlementListVc; }

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    qint64 m_selectIndex = 0;
    ECStoreContext m_store;
    QPointer<ECGuideRewardRecordListViewController> m_incomeListVc;
    QPointer<ECGuideRewardRecordListViewController> m_settlementListVc;
};
