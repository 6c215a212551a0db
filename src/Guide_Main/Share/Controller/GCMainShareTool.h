#pragma once
// The guide share tool: one instance for the process. Loads a goods' share information, offers
// the channels it allows in the share sheet, and runs the chosen one: a link to a chat or the
// moments feed, sending to a customer, copying the link, saving or sharing the goods images,
// the poster pages and the content-material page (those open through the route table).
// Pictures for a share are fetched asynchronously with a time-out; a share never waits on the
// GUI thread. GUI thread.

#include "GCMainShareModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

class GCMainShareViewModel;

class GCMainShareTool : public QObject
{
    Q_OBJECT
public:
    enum Source : int { GoodsSource = 1, WebSource = 2 };

    static GCMainShareTool &sharedGCMainShareTool();

    GCMainShareViewModel *viewModel();

    // The goods flow (the hot-products card's "去推荐").
    void showShareViewWithGoodsID(const QString &goodsId, const QVariantMap &productInfo, const QString &shareType);
    // The web flow (the guide web page's share button).
    void showWebShareViewWithParams(const QVariantMap &params);
    // The channels offered for the share information on hand, in sheet order; empty (after
    // the binding toast) when nothing is bound.
    QList<GCMainShareItemModel> offeredItems(int source);
    // Builds and shows the sheet.
    void configurationShareView(const QString &unused, int source);
    QVariantMap publicParameters();
    void jumpAciton(const GCMainShareItemModel &item);

    void sharePost(int scene);
    void sendCustomer(QVariantMap params);
    void saveImage();
    void moreImageShare();
    void shareMaterial(QVariantMap params);
    void shareQrCodePoster(QVariantMap params);
    void collectionDat(const QString &elementId);

    // The goods images a save or a multi-image share uses: the first 9 at most.
    QStringList shareImageUrls();

    // Tests: a new view model, as in a new process.
    void resetForTesting();

    ~GCMainShareTool() override;

private:
    GCMainShareTool();
    void openPage(const QString &path, const QVariantMap &params);
    std::unique_ptr<GCMainShareViewModel> m_viewModel;
};
