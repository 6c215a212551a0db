#pragma once
// "添加%@": one module's sub-editor. The card "已添加" holds the chosen entries (copies of the
// module's) as tiles with the remove mark, moved by a held drag; below, the type's catalogue by
// product, each entry marked to add or as already chosen. An add over the module's limit is
// refused with a toast naming the limit. "完成" writes the chosen list into the module and calls
// backBlock; "取消" and the back button write nothing. The concrete pages per module type name
// the catalogue. GUI thread; owned by the navigation stack.

#include "QNBaseGeneralTableController.h"
#include "QNMWBEditViewModel.h"

#include <QPointer>
#include <functional>
#include <memory>

class PZButton;
class QNMWBPublicHeaderView;
class QNMWBTileGrid;
class QLabel;
class QScrollArea;

class QNMWBEBaseController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using BackBlock = std::function<void(bool finished, uint moduleType, const QList<QNMWBItemBaseModel> &list)>;
    struct Args
    {
        QNMWBEModelPtr editModel; // the module itself, changed on "完成"
        BackBlock backBlock;
    };
    // The sub-editor of the module's type, made by its class name through the class registry;
    // a name the registry does not hold is the missing-page answer.
    static QWidget *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    explicit QNMWBEBaseController(QWidget *parent = nullptr);
    ~QNMWBEBaseController() override;

    BackBlock backBlock;

    QNMWBEBaseViewModel *viewModel() override;
    QWidget *editCollectionViewContainer() const { return m_card; }
    QNMWBTileGrid *editCollectionView() const { return m_chosenGrid; }
    // The chosen tiles' visible area; only function cards grow past it and scroll.
    QScrollArea *editCollectionScrollView() const { return m_chosenScroll; }
    QLabel *emptyLabel() const { return m_emptyLabel; }
    PZButton *finishButton() const;
    PZButton *cancelButton() const;
    double cardHeight() const;

    // 1: add the reported catalogue entry; 2: remove the chosen entry at `itemIndex`.
    void clickItemWithType(uint type, const QNMWBItemBaseModel &newItemModel, int itemIndex);
    void finishedAction();
    void cancelAction();

    void tableHeaderBeginRefreshing() override {}
    int numberOfSectionsInTableView(QNTableView *) override { return int(viewModel()->dataList().size()); }
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 1; }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    // Each catalogue group ends on an "F2F2F2" line one device pixel high, screen-wide.
    double tableViewHeightForFooterInSection(QNTableView *, int) override { return 1; }
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    // The catalogue's API name and the key of its list.
    virtual QString getRequestUrl() const = 0;
    virtual QString listKey() const { return QStringLiteral("moduleList"); }
    // Heard after each add (1) and removal (2) in the chosen list; none by default.
    virtual std::function<void(uint action)> handleFinishedBlock() { return {}; }
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    void reloadChosen();
    void refreshCatalogueMarks();

    std::unique_ptr<QNMWBEBaseViewModel> m_viewModel;
    QPointer<QWidget> m_card;
    QNMWBPublicHeaderView *m_cardHeader = nullptr;
    QNMWBTileGrid *m_chosenGrid = nullptr;
    QScrollArea *m_chosenScroll = nullptr;
    QWidget *m_emptyView = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QPointer<QWidget> m_bottomBar;
};

// The sub-editors by module type.
class QNMWBEQuickOperatingController : public QNMWBEBaseController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit QNMWBEQuickOperatingController(QWidget *parent = nullptr) : QNMWBEBaseController(parent) {}

protected:
    QString getRequestUrl() const override { return QStringLiteral("QNMerchantCenter.workbench.getShortcutApps"); }
    QString listKey() const override { return QStringLiteral("modelList"); }
};

class QNMWBEDataGeneralViewController : public QNMWBEBaseController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit QNMWBEDataGeneralViewController(QWidget *parent = nullptr) : QNMWBEBaseController(parent) {}

protected:
    QString getRequestUrl() const override { return QStringLiteral("QNMerchantCenter.workbench.getDataOverviews"); }
};

class QNMWBEUsualModulesController : public QNMWBEBaseController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit QNMWBEUsualModulesController(QWidget *parent = nullptr) : QNMWBEBaseController(parent) {}

protected:
    QString getRequestUrl() const override { return QStringLiteral("QNMerchantCenter.workbench.getCommonApps"); }
};

class QNMWBECustomModulesController : public QNMWBEBaseController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit QNMWBECustomModulesController(QWidget *parent = nullptr) : QNMWBEBaseController(parent) {}

protected:
    QString getRequestUrl() const override { return QStringLiteral("QNMerchantCenter.workbench.getFunCards"); }
    // Past the lines the card shows, an added card is brought into view at the area's bottom.
    std::function<void(uint action)> handleFinishedBlock() override;
};
