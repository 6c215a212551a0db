#pragma once
// The hot-selling goods QR poster page: the guide goods poster page's twin, opened from the hot
// goods share sheet (its task id is always 0). GUI thread; owned by its stack.

#include "ECPurchaseQRViewController.h"
#include "QNPageOpen.h"

class ECHotGoodsQRViewController : public ECPurchaseQRViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECHotGoodsQRViewController(QWidget *parent = nullptr)
        : ECPurchaseQRViewController(parent)
    {
    }
    static ECHotGoodsQRViewController *open(QWidget *from, const Args &args, bool animated = true)
    {
        return qnOpenPage<ECHotGoodsQRViewController>(from, args, animated);
    }
};
