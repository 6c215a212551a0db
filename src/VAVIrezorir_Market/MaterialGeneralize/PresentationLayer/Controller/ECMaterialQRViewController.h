#pragma once
// The QR poster page of one promotion material: the mini-program poster (tab "小程序") and the
// web-page poster (tab "公众号"), as the share information carries them ready-made or as the
// poster service makes them, shared to a chat or moments as an image or saved (the poster or its
// bare QR code) to the photo album. Taps and appearances are reported to analytics on the page
// "share".
//
// The share sheet sets materialType, cyclicQuestId and, last, the row (setModel), then pushes the
// page; setModel either applies the ready-made posters or asks the poster service once. The
// share items act only once posters are there. GUI thread; owned by the navigation stack;
// answers hold the page weakly.

#include "ECMaterialGeneralizeSubModel.h"
#include "ECStoreContext.h"
#include "ECWaterMarkModel.h"
#include "QNShareQRController.h"

#include <QPointer>
#include <QVariantMap>

#include <optional>

class ECScrollImageBaseView;

class ECMaterialQRViewController : public QNShareQRController
{
    Q_OBJECT
public:
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    Q_INVOKABLE explicit ECMaterialQRViewController(QWidget *parent = nullptr);
    ~ECMaterialQRViewController() override;

    // The page for a material named only by its id ("materialId", text or number), as a route
    // of the guide's share tool names it, pushed on `from`'s stack at once: it reads the
    // material's share information from the server, and the poster addresses the opener already
    // made ("miniPosterUrl", "miniQrCodeUrl", "h5PosterUrl", "h5QrCodeUrl") take the place of the
    // material's own ready-made ones. A missing id or a material the server does not know is told
    // in a toast, and the page stays without posters as when none can be had.
    static void openForMaterialId(QWidget *from, const QVariantMap &params);

    qint64 materialType = 0;
    qint64 cyclicQuestId = 0;

    ECMaterialGeneralizeSubModelPtr model() const { return m_model; }
    void setModel(const ECMaterialGeneralizeSubModelPtr &model);
    // The two posters and codes; unset until they are known.
    const std::optional<ECWaterMarkModel> &markModel() const { return m_markModel; }
    // The current tab's poster and QR code addresses.
    QString poster() const { return m_poster; }
    QString qrCode() const { return m_qrCode; }
    ECScrollImageBaseView *shareQRCodeView();

    QList<QNShareItemModel> shareItems() const;
    // The analytics parameters of the page's taps: the material's with the page's count type.
    QVariantMap materialdic() const;

    void requestShareInfo();
    void reloadSubViews();
    void changeNavTab(int type) override;
    void configurationMaterialDat();
    void shareSelectItem(const QNShareItemModel &item);
    void sharePost(quint64 scene);
    void saveImage(const QString &url);
    void collectionOperationDat(const QString &elementid);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPoster();
    void loadMaterial(const QVariantMap &params);

    ECMaterialGeneralizeSubModelPtr m_model;
    std::optional<ECWaterMarkModel> m_markModel;
    QString m_poster;
    QString m_qrCode;
    QString m_requestedPoster; // the address last handed to the poster view
    QPointer<ECScrollImageBaseView> m_shareQRCodeView;
};
