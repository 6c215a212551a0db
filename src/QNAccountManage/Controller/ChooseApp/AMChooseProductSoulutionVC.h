#pragma once
// The wizard's product choice for one industry: up to three sections (recommended, general,
// industry solutions) under a menu bar that follows the list and jumps to a section on a tap.
// "立即创建" on a row starts the free-trial creation behind a full-screen loading overlay and
// opens the store-created page when the store exists, or toasts the server's message.
// Pushed on the wizard's stack; owns its view model; GUI thread.

#include "QNBaseGeneralTableController.h"

#include <QPointer>

class AMChooseProductSoulutionViewModel;
class PZMenuBar;

class AMChooseProductSoulutionVC : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    explicit AMChooseProductSoulutionVC(const QString &industryId, QWidget *parent = nullptr);
    ~AMChooseProductSoulutionVC() override;

    AMChooseProductSoulutionViewModel *productViewModel() const { return m_viewModel; }
    QNBaseViewModel *viewModel() override;
    PZMenuBar *menuBar() const { return m_menuBar; }
    QWidget *createLoadingImageView() const { return m_createLoadingImageView; }
    static QStringList menuItemTitles();

    void nowCreateWithSolutionId(const QString &solutionId, const QString &bizType);
    void changeMenuBarToIndex(int section);

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

    void loadData(bool isHeader) override;
    void setRefreshFooter() override {} // the whole offer comes in one answer

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void followList();
    void menuTapped(int index);
    void showCreateLoading(bool shown);

    AMChooseProductSoulutionViewModel *m_viewModel = nullptr; // owned by the base through viewModel()
    std::unique_ptr<AMChooseProductSoulutionViewModel> m_ownedViewModel;
    PZMenuBar *m_menuBar = nullptr;
    QPointer<QWidget> m_createLoadingImageView;
};
