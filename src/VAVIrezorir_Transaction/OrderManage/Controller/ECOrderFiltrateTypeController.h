#pragma once
// The order list's full-screen filter page: one section per filter group of the view model's
// definition, each a grid of choices that taps toggle inside the group itself, so every list
// holding these groups reads the picks at its next load. Confirm and reset report to the opener
// (anything picked, and the picks in group order) and close; cancel and the close button leave
// without a report and put back the picks the groups had when the page was shown. The opener
// creates the page once and keeps it: the last report survives from one showing to the next.
// GUI thread.

#include "ECOrderFiltrateTypeCell.h"
#include "ECOrderFilterViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

class ECOrderFiltrateTypeBottomOpView;
class QLabel;
class QNButton;
class QNNavigationViewController;

class ECOrderFiltrateTypeController : public QNBaseGeneralTableController, public ECOrderFiltrateTypeCellDelegate
{
    Q_OBJECT
public:
    using FiltrateTypeBlock = std::function<void(bool hasSelection, const QList<ECOrderFiltrateTypeItemModelPtr> &items)>;

    explicit ECOrderFiltrateTypeController(QWidget *parent = nullptr);
    ~ECOrderFiltrateTypeController() override;

    // The opener's view model (not owned); without one the page makes its own, with no groups.
    ECOrderFilterViewModel *viewModel() override;
    void setViewModel(ECOrderFilterViewModel *viewModel) { m_viewModel = viewModel; }
    void setFiltrateTypeBlcok(FiltrateTypeBlock block) { m_filtrateTypeBlcok = std::move(block); }
    // The picks of the last confirm or reset; refilled at the next one (copy it to keep it).
    const QList<ECOrderFiltrateTypeItemModelPtr> &selectFiltrateArray() const { return m_selectFiltrateArray; }

    QWidget *statusBarView();
    ECOrderFiltrateTypeBottomOpView *bottomView();
    QLabel *titleLabel() const { return m_titleLabel; }
    QNButton *closeButton() const { return m_closeButton; }

    // Shows the page over the whole window, above the top page of `opener`'s window.
    void presentFrom(QWidget *opener);
    bool isPresented() const { return !m_navigation.isNull(); }

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void setRefreshFooter() override {} // one page, nothing to page through
    void loadData(bool isHeader) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ECOrderFiltrateTypeList groups();
    void viewWillAppear();
    void bottomAction(qint64 code);
    void closeWithReport();
    void closeWithoutReport();
    void dismiss();
    void layoutParts();

    QPointer<ECOrderFilterViewModel> m_viewModel;
    std::unique_ptr<ECOrderFilterViewModel> m_ownViewModel;
    FiltrateTypeBlock m_filtrateTypeBlcok;
    QList<ECOrderFiltrateTypeItemModelPtr> m_selectFiltrateArray;
    // Each group's picks when the page was shown: what cancel and close put back.
    QList<std::pair<ECOrderFiltrateTypeModelPtr, QList<ECOrderFiltrateTypeItemModelPtr>>> m_picksOnShow;
    QWidget *m_statusBarView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QNButton *m_closeButton = nullptr;
    ECOrderFiltrateTypeBottomOpView *m_bottomView = nullptr;
    QPointer<QWidget> m_owner;
    // Held as a plain widget: while the stack itself is being destroyed it is no longer a
    // navigation controller, and the destructor must not treat it as one.
    QPointer<QWidget> m_navigation;
};
