#pragma once
// The creation wizard's entry and its industry page. The entry asks the server which road is
// open and pushes either this page or the older solution-group page over the top-most page.
// The page shows the platform's industries as cards of sub-industry chips; a tap on a chip
// opens the product choice for it. Without a back block the page is the only way forward (no
// back button, no swipe-back). GUI thread; owned by the navigation stack.

#include "QNBaseViewController.h"

#include <QPointer>

#include <functional>
#include <memory>

class AMChooseIndustryViewModel;
class AMChooseMainIndustryCVCell;
class QNNavigationViewController;
class QScrollArea;

class AMChooseIndustryVC : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMChooseIndustryVC(QWidget *parent = nullptr);
    ~AMChooseIndustryVC() override;

    static void enterFreetrySoulutionAppWithBackBlock(std::function<void()> backBlock);

    void setChooseIndustryBackBlock(std::function<void()> block);
    std::function<void()> chooseIndustryBackBlock() const { return m_backBlock; }

    AMChooseIndustryViewModel *viewModel();
    QScrollArea *mainCollectionView();
    // The chips of a group in grid order (fillers included); empty for an unknown group.
    QList<AMChooseMainIndustryCVCell *> cellsOfSection(int section) const;
    QWidget *headerOfSection(int section) const;
    QWidget *footerOfSection(int section) const;

    Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initUI();
    void queryIndustryList();
    void reloadData();
    void didSelectItem(int section, int row);

    std::function<void()> m_backBlock;
    std::unique_ptr<AMChooseIndustryViewModel> m_viewModel;
    QScrollArea *m_mainCollectionView = nullptr;
    QList<QList<AMChooseMainIndustryCVCell *>> m_cells;
    QList<QWidget *> m_headers;
    QList<QWidget *> m_footers;
};
