#pragma once
#include "QNMWBPublicNoticeDetailController.h"
// The announcement page shown under "公告" of the message centre: a chip bar of announcement
// types ("全部" first) over one list page per type. The types load once, when the page loads;
// until then the bar is hidden and there are no pages. The page pushes nothing itself: its
// lists hand the detail page's Args to pushBlock, which the opener
// sets. GUI thread; owned by the message centre.

#include "QNBasePageController.h"
#include "QNMWBPublicNoticeSubPageViewModel.h"

#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <memory>

class QNMWBPublicMenuBar;

class QNMWBPublicNoticeSubPageController : public QNBasePageController
{
    Q_OBJECT
public:
    using PushBlock = std::function<void(const QNMWBPublicNoticeDetailController::Args &detail)>;

    Q_INVOKABLE explicit QNMWBPublicNoticeSubPageController(QWidget *parent = nullptr);
    ~QNMWBPublicNoticeSubPageController() override;

    PushBlock pushBlock;
    QNMWBPublicNoticeSubPageViewModel *viewModel();
    QNMWBPublicMenuBar *headerView();

    void requestData();
    void fillHeader();
    void selectTab(int index, const QVariant &model);

protected:
    void viewDidLoad() override;
    void setUpUI() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void resizeEvent(QResizeEvent *event) override;
    // A sideways swipe over a list moves to the neighbouring type.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp();

    std::unique_ptr<QNMWBPublicNoticeSubPageViewModel> m_viewModel;
    QPointer<QNMWBPublicMenuBar> m_headerView;
    QPointF m_swipeStart;
};
