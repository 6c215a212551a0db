#pragma once
// What the new-retail poster pages (the goods QR poster, the activity share and the activity
// poster) have in common: on loading one watermark request with the page's parameters; with the
// answer the poster view, the page's items and the tabs chosen from the two poster addresses;
// a tab loads its poster into the same view; saving a picture of an address to the album under
// the loading indicator; viewing the activity's web page. A failed request leaves the page
// empty (the network layer has told why). Derived pages give the parameters, the items and the
// actions. GUI thread; owned by the navigation stack.

#include "ECStoreContext.h"
#include "ECWaterMarkModel.h"
#include "QNShareQRController.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include "ECNRGoodsShareQRView.h"

class ECNRSharePosterController : public QNShareQRController
{
    Q_OBJECT
public:
    explicit ECNRSharePosterController(QWidget *parent = nullptr);

    ECWaterMarkModel markModel;
    ECNRGoodsShareQRView *shareQRView() const { return m_shareQRView; }
    // Whether the poster answer has arrived.
    bool hasPoster() const { return m_hasPoster; }

    void requestShareInfo();
    void setUpUI();
    void addContentView();
    void addBottomView();
    void changeNavTab(int type) override;
    virtual void shareAction(const QNShareItemModel &item) = 0;
    void saveImage(const QString &url);

    // The poster address of the shown tab: the mini program's on tab 1, else the official account's.
    QString currentPosterUrl() const;
    // The QR code address of the shown tab, chosen the same way.
    QString currentQrCodeUrl() const;
    // The shown tab's poster picture as the image cache holds it; null before it has loaded.
    QImage cachedPoster() const;
    // The picture items, only once the shown tab's poster has loaded: the poster to a chat (0) or
    // the moments feed (1) with the given card thumbnail and title, the QR code (3) or the poster
    // (5) to the album. Returns whether the poster had loaded; other items are the caller's.
    bool sharePosterPicture(const QNShareItemModel &item, const QImage &thumb = QImage(),
                            const QString &title = QString());
    // The activity's web page of the answer's "h5Url", titled "查看活动"; nothing without an
    // address or for one that is not https (plain http only to this machine).
    void viewActivity();
    static bool isSafeWebAddress(const QString &address);
    // The shopping guide's wid of the page's store as the poster parameters carry it: none for
    // other users.
    void addGuiderWid(QVariantMap &params) const;
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

protected:
    void viewDidLoad() override;
    // Copies the opener's fields where the page keeps them; before the request.
    virtual void prepare() {}
    virtual QVariantMap requestParams() const = 0;
    virtual QList<QNShareItemModel> shareItems() const = 0;

private:
    QPointer<ECNRGoodsShareQRView> m_shareQRView;
    bool m_hasPoster = false;
};
