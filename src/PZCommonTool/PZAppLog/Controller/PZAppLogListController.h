#pragma once
// One day of a recorded host's requests, newest first, ten a page with more at the bottom; the
// filter item shows the failed ones alone, the trash item empties the day's file (the day stays
// listed); a row opens the request's detail. The day file is read off the GUI thread; an answer
// overtaken by a later refresh is dropped. GUI thread otherwise.

#include "PZAppLogLoadManager.h"
#include "QNBaseTableViewController.h"
#include "QNLatestRequest.h"

#include <QList>

class QNButton;

class PZAppLogListController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    struct Args
    {
        QString title;
        QString path; // the day file, relative to the app-log folder
    };
    Q_INVOKABLE explicit PZAppLogListController(QWidget *parent = nullptr);
    static PZAppLogListController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args)
    {
        m_title = args.title;
        m_path = args.path;
    }

    QString path() const { return m_path; }
    uint type() const { return m_type; }
    int pageIndex() const { return m_pageIndex; }
    bool hasNext() const { return m_hasNext; }
    // The rows shown now (the failed ones while the filter is on).
    const QList<PZAppLogLoadModel> &shownList() const { return m_type != 0 ? m_errorDataList : m_dataList; }
    QString filterImageName() const;
    QNButton *filterButton() const { return m_filterButton; }
    QNButton *clearButton() const { return m_clearButton; }

    void refreshData(bool refresh);
    void filterSwitch();
    void clearClick();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void setUpRightBarButtonItems();
    void applyPage(bool refresh);

    QString m_title;
    QString m_path;
    uint m_type = 0;
    int m_pageIndex = 1;
    bool m_hasNext = false;
    QNLatestRequest m_readRequest;
    QList<PZAppLogLoadModel> m_allDataList;
    QList<PZAppLogLoadModel> m_allErrorDataList;
    QList<PZAppLogLoadModel> m_dataList;
    QList<PZAppLogLoadModel> m_errorDataList;
    QNButton *m_filterButton = nullptr;
    QNButton *m_clearButton = nullptr;
};
