#pragma once
// The items of the goods QR poster page. No state, no request; main thread.

#include "QNBaseViewModel.h"
#include "QNShareItemModel.h"

#include <QList>

class ECNRGoodsShareQRCodeViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECNRGoodsShareQRCodeViewModel(QObject *parent = nullptr);
    // "保存图片" (5), "保存二维码" (3), "朋友圈" (1), "微信好友" (0), in this order.
    QList<QNShareItemModel> shareItems() const;
};
