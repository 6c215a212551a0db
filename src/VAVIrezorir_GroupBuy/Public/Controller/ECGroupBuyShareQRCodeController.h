#pragma once
// The activity poster page: the watermarked posters the server makes for one activity (the
// mini-program poster on tab "小程序", the official-account poster on tab "公众号", a single
// title when only one came), and the items to save the poster or send it to a chat or the
// moments feed. Opened from the activity share sheet on the tab of the tapped item; the
// appearance and every tap are reported under "share". A failed poster request leaves the share
// panel alone. GUI thread; owned by the sheet's navigation stack.

#include "ECGroupBuyShareQRCodeViewModel.h"
#include "ECStoreContext.h"
#include "ECWaterMarkModel.h"
#include "QNShareQRController.h"

#include <QVariantMap>

#include <memory>

class ECScrollImageBaseView;

class ECGroupBuyShareQRCodeController : public QNShareQRController
{
    Q_OBJECT
public:
    struct Args
    {
        ECStoreContext store;
        qint64 activityId = 0;
        qint64 activityType = 0;
        QVariantMap communityExtraInfo;
        QString scene;
        QString waterMarkCode;
        // 1 the mini-program tab, 2 the official-account tab.
        qint64 shareSelectNavTabType = 1;
    };

    Q_INVOKABLE explicit ECGroupBuyShareQRCodeController(QWidget *parent = nullptr);
    ~ECGroupBuyShareQRCodeController() override;

    static ECGroupBuyShareQRCodeController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { m_args = args; }
    const Args &args() const { return m_args; }

    ECGroupBuyShareQRCodeViewModel *viewModel();
    const ECWaterMarkModel &markModel() const { return m_markModel; }
    bool hasMarkModel() const { return m_hasMarkModel; }
    ECScrollImageBaseView *imageView();
    // The poster address of the tab on show.
    QString shownPosterUrl() const;

    void changeNavTab(int type) override;
    void shareAction(const QNShareItemModel &item);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void setUpUI();
    void addBottomView();
    void getGroupBuyShareInfo();
    void reloadSubViews(bool bothPresent);
    void saveImage(const QString &url);
    void dotActionPagename(const QString &pagename, const QString &elementid, const QString &eventtype, bool needMore);

    Args m_args;
    std::unique_ptr<ECGroupBuyShareQRCodeViewModel> m_viewModel;
    ECWaterMarkModel m_markModel;
    bool m_hasMarkModel = false;
    ECScrollImageBaseView *m_imageView = nullptr;
};
