#pragma once
// "接口详情" of the app log: one recorded exchange as foldable sections — the address, the API
// name (when there is one), the request headers and body, the response headers and answer —
// each copied on its own; "复制" copies every section, "复制GT" (when the answer carries one) the
// trace ticket. Recorded text is shown as plain text. GUI thread.

#include "PZAppLogDetailViews.h"
#include "PZAppLogLoadManager.h"
#include "QNBaseTableViewController.h"

#include <QList>

class QNButton;

class PZAppLogDetailController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    struct Args
    {
        PZAppLogLoadModel model;
    };
    Q_INVOKABLE explicit PZAppLogDetailController(QWidget *parent = nullptr);
    static PZAppLogDetailController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { m_model = args.model; }

    const QList<PZAppLogDetailModel> &dataList() const { return m_dataList; }
    QNButton *copyTicketButton() const { return m_copyTicket; }
    QNButton *copyAllButton() const { return m_copyAll; }

    void prepareData();
    void copyGlobalTicket();
    void copyAll();
    void clickAction(int section);
    void copyAction(int section);
    void copyWithContent(const QString &text);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    void setUpBarButtonItem();
    int screenWidth() const;

    PZAppLogLoadModel m_model;
    QString m_globalTicket;
    QList<PZAppLogDetailModel> m_dataList;
    QNButton *m_copyTicket = nullptr;
    QNButton *m_copyAll = nullptr;
};
