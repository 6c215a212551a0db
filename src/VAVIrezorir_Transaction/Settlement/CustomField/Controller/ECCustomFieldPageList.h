#pragma once
// One level (tab) of the multi-level custom field pop-up: the options under the choice made in
// the level above, 50 points a row, loaded only when the tabbed page asks (never by itself).
// The option marked in the level carries a check mark; the others an arrow into the next
// level, or nothing in the deepest level. A tap on another option tells the tabbed page
// {"className": "ECCustomFieldPageList", "titleIndex", "model"}. A child of the tabbed page;
// GUI thread.

#include "ECCustomFieldPageListViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>

class QNLineView;

class ECCustomFieldPageList : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    static constexpr const char *EmptyMessage = "选项无内容，请重新选择";

    Q_INVOKABLE explicit ECCustomFieldPageList(QWidget *parent = nullptr);
    ~ECCustomFieldPageList() override;

    ECCustomFieldPageListViewModel *viewModel() override;

    QString selectedTitle() const { return m_selectedTitle; }
    // Redraws the marks.
    void setSelectedTitle(const QString &title);
    bool isLastVc = false;
    // The level's position, 0 for the first.
    int tag = 0;

    // Loads the level afresh from the first page (the view loads first when it has not).
    void startRefresh();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return 50; }
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QString noDataShowDetailContent() override { return QString(); }
    QPixmap noDataShowImage() override { return QPixmap(); }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<ECCustomFieldPageListViewModel> m_viewModel;
    QString m_selectedTitle;
    QNLineView *m_topLine = nullptr;
};
