#pragma once
// The shopping guide's apps tab ("应用"): the guide's common apps on top, a category bar that
// stays at the top while the catalogue scrolls and follows it, and the whole catalogue, one card
// a category. The block's "添加应用" starts edit mode: the block and the bar stay pinned, the
// catalogue's add marks add apps, "完成" saves and leaving the tab drops unsaved changes. Shares
// the block's view model. GUI thread; owned by the tab bar's stack.

#include "QNBaseTableViewController.h"

#include <QPointer>
#include <QStringList>

class ECGuideAppSegmentBar;
class ECGuideComAppView;
class ECGuideCommonAppViewModel;
class QPushButton;

class ZODudListViewController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ZODudListViewController(QWidget *parent = nullptr);
    ~ZODudListViewController() override;

    ECGuideComAppView *comAppView();
    ECGuideCommonAppViewModel *viewModel();
    ECGuideAppSegmentBar *titleView();
    QPushButton *rightBarItemBtn();
    bool isEdit() const { return m_isEdit; }
    double comAppViewH() const { return m_comAppViewH; }
    double sectionHeaderH() const { return m_sectionHeaderH; }

    void reloadUserAllApp();
    void editSubViewisEdit(bool isEdit);
    void submitAction();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSubView();
    void placePinned();
    void scrollViewDidScroll(int offsetY);
    void segmentTapped(int from, int to);

    ECGuideComAppView *m_comAppView = nullptr;
    ECGuideAppSegmentBar *m_titleView = nullptr;
    QPushButton *m_rightBarItemBtn = nullptr;
    QPointer<QWidget> m_tableHeader;
    QPointer<QWidget> m_footer;
    QStringList m_titleArr;
    bool m_isEdit = false;
    double m_comAppViewH = 145;
    double m_sectionHeaderH = 0;
    bool m_scrollingToSegment = false;
    QMetaObject::Connection m_segmentScrollEnd; // ends the guard when the animated scroll arrives
};
