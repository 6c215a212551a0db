#pragma once
// The share sheet of one goods row: on every show it forgets what it knew, asks the server for
// the goods' share information, then offers the entries the store and the goods allow and
// carries out the tapped one — a mini-program or link card to a chat, a link card to the
// moments feed, the face-to-face QR page, copying the short link, the multi-picture poster and
// the multi-goods poster. A failed request closes the sheet at once (the network layer has shown
// its message). The pages it opens are pushed on the sheet's own stack, so the sheet stays under
// them. GUI thread; once shown, its stack owns it and it goes when it has slid out.

#include "ECGoodsShareViewModel.h"
#include "QNShareController.h"

#include <memory>

class PZImageView;

class ECGoodsSharesController : public QNShareController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGoodsSharesController(QWidget *parent = nullptr);
    ~ECGoodsSharesController() override;
    static ECGoodsSharesController *xibView() { return new ECGoodsSharesController; }

    ECGoodsShareViewModel *viewModel();
    PZImageView *shareImgView() const { return m_shareImgView; }

    // Presents the sheet, then runs requestData().
    void show() override;
    void requestData();
    void shareAction(const QNShareItemModel &item);
    void copyText();

private:
    void shareFriend(const QImage &thumbnail);

    std::unique_ptr<ECGoodsShareViewModel> m_viewModel;
    PZImageView *m_shareImgView = nullptr;
};
