#pragma once
// "自定义工作台": the workbench's modules one section each; a module's entries are removed by a
// tap and moved by a held drag in place, its header's add button opens the module type's
// sub-editor ("添加%@"), the message-notice header switches the block; "保存工作台" saves every
// module and tells the workbench. The back button asks "是否保存当前工作台" once anything was
// edited. Opened from the workbench's header menu. GUI thread; owned by the navigation stack.

#include "QNBaseGeneralTableController.h"
#include "QNMWBEditViewModel.h"
#include "QNMWBPageArgs.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class PZButton;

class QNMWBEditController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using Args = QNMWBEditArgs;
    static QNMWBEditController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { saveFinishedBlock = args.saveFinishedBlock; }
    static void registerEntry();
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit QNMWBEditController(QWidget *parent = nullptr);
    ~QNMWBEditController() override;

    CTMediatorBlock saveFinishedBlock;
    bool hasEditModules() const { return m_hasEditModules; }

    QNMWBEditViewModel *viewModel() override;
    QWidget *bottomBar() const { return m_bottomBar; }
    PZButton *cancelButton() const;
    PZButton *saveButton() const;
    // The sub-editor opened last; null while none is.
    QWidget *subEditor() const { return m_subEditor; }

    void addWithModel(const QNMWBEModelPtr &module);
    void saveAction();
    void cancelAction();
    Q_INVOKABLE void navBackAction(QWidget *navigationController, bool isPresenPush);

    void tableHeaderBeginRefreshing() override {}
    int numberOfSectionsInTableView(QNTableView *) override { return int(viewModel()->dataList().size()); }
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 1; }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *, int) override { return 1; }
    // "F2F2F2", screen-wide, one device pixel (1 ÷ the screen's scale) high.
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    void requestEditData();
    void saveFinished();
    void edited();
    // A tile removed from `module`'s row: only that row is drawn again, at once.
    void tileRemoved(const QNMWBEModelPtr &module);
    // The message-notice switch: only its module's section is drawn again, with the row fade.
    void switched(const QNMWBEModelPtr &module);
    int sectionOf(const QNMWBEModelPtr &module);

    std::unique_ptr<QNMWBEditViewModel> m_viewModel;
    QPointer<QWidget> m_bottomBar;
    QPointer<QWidget> m_subEditor;
    bool m_hasEditModules = false;
};
