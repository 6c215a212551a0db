#pragma once
// "数据管理": the shopping guide chooses and orders the figures the guide workbench shows. The
// followed block (one to six tiles, close marks, press and drag to reorder, "数据说明") above
// the catalogue by group (add marks); "完成" saves the whole choice and goes back, and stays off
// until the choice has loaded. Back leaves without saving. GUI thread; owned by its stack.

#include "ECStoreContext.h"
#include "QNBaseViewController.h"
#include "QNPageOpen.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

class ECGuideUserAllDataChildController;
class ECGuideUserFocusDataView;
class ECGuideWorkBenchDMViewModel;
class QPushButton;

class ECGuideWorkBenchDMController : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        // The workbench's current period, the followed block's title.
        QString cycleDisplayName;
        ECStoreContext store;
    };
    static ECGuideWorkBenchDMController *open(QWidget *from, const Args &args, bool animated = true);
    // "performanceModel": the period record, of which only "cycleDisplayName" is read.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGuideWorkBenchDMController(QWidget *parent = nullptr);
    ~ECGuideWorkBenchDMController() override;

    ECGuideWorkBenchDMViewModel *viewModel();
    ECGuideUserFocusDataView *usersFocusDataView();
    ECGuideUserAllDataChildController *usersAllDataChildController();
    QPushButton *rightBarItemBtn();

    void reloadChildViews();
    void requestPerformanceDictList();
    void submitAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    Args m_args;
    std::unique_ptr<ECGuideWorkBenchDMViewModel> m_viewModel;
    ECGuideUserFocusDataView *m_usersFocusDataView = nullptr;
    ECGuideUserAllDataChildController *m_usersAllDataChildController = nullptr;
    QPushButton *m_rightBarItemBtn = nullptr;
    int m_focusHeight = 0;
};
