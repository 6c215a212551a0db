#pragma once
// The developer page that opens a route of any kind by hand ("神秘入口"): pick a kind, fill its
// fields, "Go!" stores them and leaves; once the page has gone, finishedBlock gets the route
// to open. Opened by class name from the workbench with "finishedBlock". GUI thread; owned by
// the navigation stack.

#include "CTMediator.h"
#include "QNBaseGeneralTableController.h"
#include "QNMWBImitateEntranceViewModel.h"

#include <QPointer>
#include <memory>
#include <QStringList>
#include <QVariantMap>

class QNMWBImitateEntranceHeaderView;
class QPushButton;

class QNMWBImitateEntranceController : public QNBaseGeneralTableController
{
    Q_OBJECT
    // Called once after a successful "Go!" with {"params", "appKey", "realUrl", "implType"};
    // "appKey" is absent for web pages.
    Q_PROPERTY(CTMediatorBlock finishedBlock READ finishedBlock WRITE setFinishedBlock)
public:
    static constexpr int kBottomHeight = 60;
    // Gets the route to open once the page has gone.
    struct Args
    {
        CTMediatorBlock finishedBlock;
    };
    static QNMWBImitateEntranceController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // The by-name openers' keys ("finishedBlock"), read into Args; only those given are set.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);


    Q_INVOKABLE explicit QNMWBImitateEntranceController(QWidget *parent = nullptr);
    ~QNMWBImitateEntranceController() override;

    QNMWBImitateEntranceViewModel *viewModel() override;
    QNMWBImitateEntranceHeaderView *headerView();
    QWidget *bottomView();
    QPushButton *goButton();

    CTMediatorBlock finishedBlock() const { return m_finishedBlock; }
    void setFinishedBlock(const CTMediatorBlock &block) { m_finishedBlock = block; }
    bool isLock() const { return m_isLock; }
    bool isFinished() const { return m_isFinished; }

    void clickType(quint64 type);
    void gotoImitateEntrance();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void place();
    void viewDidDisappear();

    std::unique_ptr<QNMWBImitateEntranceViewModel> m_viewModel;
    QPointer<QNMWBImitateEntranceHeaderView> m_headerView;
    QPointer<QWidget> m_bottomView;
    QPointer<QPushButton> m_goButton;
    CTMediatorBlock m_finishedBlock;
    bool m_isLock = false;
    bool m_isFinished = false;
    QVariantMap m_params;
    QString m_appKey;
    QString m_vantorAppKey;
    QString m_realUrl;
};
