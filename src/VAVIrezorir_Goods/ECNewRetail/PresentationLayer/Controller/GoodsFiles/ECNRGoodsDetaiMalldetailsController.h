#pragma once
// The goods detail's tab "商城详情": the goods' mall description (server HTML) in one web view
// below a 10-point strip of the page background, loaded as text behind the fixed header and
// fetched again by pulling down. The page brings its own web view, made for untrusted text:
// scripts off, no native bridge, no file access; a followed link opens outside the app and a
// "tel:" link goes to the dialler (ECNRGoodsFilesWeb). An empty description loads nothing, so
// what was shown stays. Drags and wheel turns are handed to the tab container so the detail
// page folds or unfolds its head.
//
// Made by class name by the detail page's tab container, which sets `pageManage`; the goods id
// is read from the container's `goodDetail` when the view loads. GUI thread; owned by the
// container.

#include "ECNRGoodsDetaiMalldetailViewModel.h"
#include "QNBaseWebViewController.h"
#include "QNTableView.h"

#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace platform {
class WebSurface;
}

class ECNRGoodsDetaiMalldetailsController : public QNBaseWebViewController,
                                            public QNTableViewDataSource,
                                            public QNTableViewDelegate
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

    static constexpr int kTopGap = 10;

    Q_INVOKABLE explicit ECNRGoodsDetaiMalldetailsController(QWidget *parent = nullptr);
    ~ECNRGoodsDetaiMalldetailsController() override;

    QObject *pageManage() const { return m_pageManage; }
    void setPageManage(QObject *container) { m_pageManage = container; }

    ECNRGoodsDetaiMalldetailViewModel *viewModel();
    // The page's own web surface, made on first use (null without the web engine).
    platform::WebSurface *pageWebView();
    // The scroll that carries the pull-to-refresh and the strip above the description.
    QNTableView *refreshScroll();
    QWidget *topStrip() const { return m_topStrip; }
    // How many documents were set in the web view.
    int loadedDocuments() const { return m_loadedDocuments; }
    // How many loads of the web view have finished, and the document's laid-out height.
    int finishedLoads() const { return m_finishedLoads; }
    double contentHeight() const { return m_contentHeight; }

    void loadReuestData();
    void setRefreshHeader();

    int numberOfSectionsInTableView(QNTableView *) override { return 0; }
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 0; }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return nullptr; }
    void scrollViewWillBeginDragging(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;
    void bessicSetting() override;
    void loadDatas() override {}
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool showsUntrustedContent() const override { return true; }

private:
    void layoutParts();
    void handScrollToContainer(double offset);

    std::unique_ptr<ECNRGoodsDetaiMalldetailViewModel> m_viewModel;
    std::unique_ptr<platform::WebSurface> m_webView;
    QPointer<QObject> m_pageManage;
    QNTableView *m_refreshScroll = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_topStrip = nullptr;
    QWidget *m_progressBar = nullptr;
    int m_loadedDocuments = 0;
    int m_finishedLoads = 0;
    double m_contentHeight = 0;
};
