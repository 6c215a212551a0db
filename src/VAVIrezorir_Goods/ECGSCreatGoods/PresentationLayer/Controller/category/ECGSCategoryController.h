#pragma once
// The page "商品类目": the top-level categories on the left, the children of the highlighted
// one on the right; the merchant picks one child and confirms with "完成", which hands the
// top-level category (carrying the chosen child) to `categoryBlock` and pops the page. The
// navigation stack deletes a popped page, so what must survive between openings (the loaded
// lists and the choice) lives in the view model: the create page keeps it for its whole life
// and hands it to every new category page (setViewModel). GUI thread.

#include "ECGSCategoryViewModel.h"
#include "QNBaseViewController.h"
#include "QNTableView.h"

#include <functional>
#include <memory>

class QNBarButtonItem;

class ECGSCategoryController : public QNBaseViewController, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGSCategoryController(QWidget *parent = nullptr);
    ~ECGSCategoryController() override;

    std::function<void(const ECGSCategoryModelPtr &category)> categoryBlock;

    ECGSCategoryViewModel *viewModel();
    std::shared_ptr<ECGSCategoryViewModel> sharedViewModel();
    // Takes over a view model kept by the opener; its requests then belong to this page.
    void setViewModel(std::shared_ptr<ECGSCategoryViewModel> viewModel);
    QNTableView *categoryTreeTableView() const { return m_categoryTreeTableView; }
    QNTableView *childrenCategoryTableView() const { return m_childrenCategoryTableView; }
    QNBarButtonItem *doneItem() const { return m_doneItem; }

    // "完成": hands the choice back and pops, only while a child is chosen.
    void doneAction();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpTable(QNTableView *table);
    void layoutTables();
    void loadCategoryTree();
    void loadChildren();
    void toast(const QString &message);

    std::shared_ptr<ECGSCategoryViewModel> m_viewModel;
    QNTableView *m_categoryTreeTableView = nullptr;
    QNTableView *m_childrenCategoryTableView = nullptr;
    QNBarButtonItem *m_doneItem = nullptr;
};
