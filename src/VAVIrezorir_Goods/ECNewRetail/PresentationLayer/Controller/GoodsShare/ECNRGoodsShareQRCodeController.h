#pragma once
// The goods QR poster page: the watermarked poster of one new-retail goods item in its
// mini-program and official-account versions; saving the poster or its QR code to the album and
// sending the poster picture to a chat or the moments feed. Every item acts only once the shown
// tab's poster picture has loaded. Built from "QNShareQRController" with "goodsId" (and for
// picture shares "thumbImage", "shareTitle") set before it loads. GUI thread; owned by the
// navigation stack.

#include "ECNRGoodsShareQRCodeViewModel.h"
#include "ECNRSharePosterController.h"

#include <QImage>
#include <QString>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECNRGoodsShareQRCodeController : public ECNRSharePosterController
{
    Q_OBJECT
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QImage thumbImage MEMBER thumbImage)
    Q_PROPERTY(QString shareTitle MEMBER shareTitle)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> goodsId;
        std::optional<QImage> thumbImage;
        std::optional<QString> shareTitle;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECNRGoodsShareQRCodeController(QWidget *parent = nullptr);
    ~ECNRGoodsShareQRCodeController() override;

    qint64 goodsId = 0;
    QImage thumbImage;
    QString shareTitle;

    ECNRGoodsShareQRCodeViewModel *viewModel();
    void shareAction(const QNShareItemModel &item) override;

protected:
    QVariantMap requestParams() const override;
    QList<QNShareItemModel> shareItems() const override;

private:
    std::unique_ptr<ECNRGoodsShareQRCodeViewModel> m_viewModel;
};
