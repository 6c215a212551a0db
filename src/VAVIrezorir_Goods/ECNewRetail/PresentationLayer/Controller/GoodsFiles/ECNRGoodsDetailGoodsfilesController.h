#pragma once
// The goods detail's tab "商品档案": the goods' files stacked in one vertical scroll, each in
// its own white rounded block sized to its rendered content, ten files a page (pull down:
// from the first page again; pull up: the next page while there is one). Blocks are placed one
// after another: the next file's block is made only once the previous one has first reported
// its height (or failed to load). Without any file the page says so. Drags and flings of the
// scroll are handed to the tab container so the detail page folds or unfolds its head.
//
// Made by class name by the detail page's tab container, which sets `pageManage`; the goods id
// is read from the container's `goodDetail` when the view loads. GUI thread; owned by the
// container.

#include "ECNRGoodsDetailGoodsfilesViewModel.h"
#include "QNBaseViewController.h"
#include "QNTableView.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECNRGoodsDetailGoodsfilesSubsController;
class QLabel;

class ECNRGoodsDetailGoodsfilesController : public QNBaseViewController, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QObject *pageManage READ pageManage WRITE setPageManage)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QObject *> pageManage;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr int kBlockGap = 10;
    static constexpr int kBlockInset = 5;
    static constexpr int kBlockRadius = 5;

    Q_INVOKABLE explicit ECNRGoodsDetailGoodsfilesController(QWidget *parent = nullptr);
    ~ECNRGoodsDetailGoodsfilesController() override;

    QObject *pageManage() const { return m_pageManage; }
    void setPageManage(QObject *container) { m_pageManage = container; }

    ECNRGoodsDetailGoodsfilesViewModel *viewModel();
    QNTableView *scrollow();
    QWidget *scrollowContentView();
    double scrollowContentViewHeiCon() const { return m_contentHeight; }
    const QList<ECNRGoodsDetailGoodsfilesSubsController *> &subControllers() const { return m_subControllers; }
    QWidget *lastSubView() const { return m_lastSubView; }
    // The empty text; made on first use.
    QLabel *emptyLabel();
    bool hasEmptyLabel() const { return m_emptyLabel != nullptr; }

    void loadData(bool isRefresh);
    void endRefresh(bool isRefresh);
    void addSubViews(QWidget *above, qint64 index);
    void upScrollContentHeight();

    int numberOfSectionsInTableView(QNTableView *) override { return 0; }
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 0; }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return nullptr; }
    void scrollViewWillBeginDragging(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void blockReported(qint64 index, bool hasHeight, float height, QWidget *view, bool reportedBefore);
    void layoutBlocks();
    void handScrollToContainer();
    void handOffsetToContainer(double y);

    std::unique_ptr<ECNRGoodsDetailGoodsfilesViewModel> m_viewModel;
    QPointer<QObject> m_pageManage;
    QNTableView *m_scrollow = nullptr;
    QWidget *m_contentView = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QList<ECNRGoodsDetailGoodsfilesSubsController *> m_subControllers;
    QPointer<QWidget> m_lastSubView;
    double m_contentHeight = 0;
    // The drag under way: where it started and the scroll's offset then.
    int m_pressY = 0;
    int m_pressOffset = 0;
    bool m_dragged = false;
};
