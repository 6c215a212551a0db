#pragma once
// The share sheet of one new-retail goods item. Its opener (the goods list's row, the goods
// detail) keeps one sheet, writes the goods fields of its view model before every show
// ("viewModel.goodsId" and the others, declared below for openers that know the sheet by class
// name only) and calls show(). Each show asks the server for the goods' share information; the
// items appear only with the answer and act on it: a mini-program or link card to a chat, a link
// card to the moments feed, the face-to-face poster, sending to customers (shopping guides),
// copying the short link, the multi-picture poster and multi-goods sharing. A failed request, or
// an answer that leaves no item to offer, closes the sheet at once. Pages the items open are
// pushed on the sheet's own stack, so they cover it and come back to it. GUI thread; once shown,
// its stack owns it until it has slid out.

#include "ECNRGoodsShareViewModel.h"
#include "ECStoreContext.h"
#include "QNShareController.h"

#include <QPointer>

#include <memory>

#include "PZImageView.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECNRGoodsShareController : public QNShareController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)
public:
    // What the mediator, router and push entries may hand over by name, a field per key (the
    // view model's, under "viewModel."); a field left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> goodsId; // "viewModel.goodsId"
        std::optional<int> goodsBizType; // "viewModel.goodsBizType"
        std::optional<QString> goodsImage; // "viewModel.goodsImage"
        std::optional<QString> title; // "viewModel.title"
        std::optional<QString> disPlaySalePrice; // "viewModel.disPlaySalePrice"
        std::optional<int> isPutAway; // "viewModel.isPutAway"
        std::optional<bool> isCanSell; // "viewModel.isCanSell"
        std::optional<int> goodsShowType; // "viewModel.goodsShowType"
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECNRGoodsShareController(QWidget *parent = nullptr);
    ~ECNRGoodsShareController() override;
    static ECNRGoodsShareController *xibView() { return new ECNRGoodsShareController; }

    ECNRGoodsShareViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }
    // The image view of the latest mini-program card's picture; none before the first.
    PZImageView *shareImgView() const { return m_shareImgView; }

    // Presents the sheet, then runs requestData().
    Q_INVOKABLE void show() override;
    void requestData();
    void shareAction(const QNShareItemModel &item);
    void copyText();
    void shareMiniProgram();
    void shareMiniProgramWithImage(const QImage &image);

private:
    void applyAnswer();
    void close();

    std::unique_ptr<ECNRGoodsShareViewModel> m_viewModel;
    QPointer<PZImageView> m_shareImgView;
};
