#pragma once
// The page "拆包发货": the shipping page that always ships a chosen part of the order. Its ship
// button waits for the ship detail and is enabled only when a line can be shipped here; its
// header leaves 15 points under the form; its ship tap refuses an empty choice before the
// shipping page's own checks. Opened like the shipping page (its Args, its by-name keys).
// GUI thread.

#include "ECOrderSendGoodsSingleController.h"

class ECOrderBeatchSendGoodsController : public ECOrderSendGoodsSingleController
{
    Q_OBJECT
public:
    static ECOrderBeatchSendGoodsController *open(QWidget *from, const Args &args, bool animated = true);

    Q_INVOKABLE explicit ECOrderBeatchSendGoodsController(QWidget *parent = nullptr);

    bool canEnableSendGoods() override;
    void upDataAndUI() override;
    void reloadTableHeaderViewHeight(double formHeight) override;
    void sendAction() override;

protected:
    void viewDidLoad() override;
};
