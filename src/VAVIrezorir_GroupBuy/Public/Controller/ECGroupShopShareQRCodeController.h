#pragma once
// The community store's poster page: the store's mini-program code (tab "小程序") or
// official-account QR code (tab "公众号") from the store's share data, in a framed card, with
// the items to save the code or send it to a chat or the moments feed. Makes no request and
// reports no event. Opened from the store share sheet on the tab of the tapped item; each
// appearance selects that tab again. GUI thread; owned by the sheet's navigation stack.

#include "ECGroupBuyShareModel.h"
#include "ECGroupBuyShareQRCodeViewModel.h"
#include "QNShareQRController.h"

#include <memory>

class ECGroupBuyActivityShareView;

class ECGroupShopShareQRCodeController : public QNShareQRController
{
    Q_OBJECT
public:
    struct Args
    {
        ECGroupBuyShareModel shareInfo;
        // 1 the mini-program tab, 2 the official-account tab.
        qint64 shareSelectNavTabType = 1;
    };

    Q_INVOKABLE explicit ECGroupShopShareQRCodeController(QWidget *parent = nullptr);
    ~ECGroupShopShareQRCodeController() override;

    static ECGroupShopShareQRCodeController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { m_args = args; }

    ECGroupBuyShareQRCodeViewModel *viewModel();
    ECGroupBuyActivityShareView *shareQRCodeView() const { return m_shareQRCodeView; }
    // The code address of the tab on show.
    QString shownCodeUrl() const;

    void changeNavTab(int type) override;
    void shareAction(const QNShareItemModel &item);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void setUpUI();
    void addContentView();
    void addBottomView();
    void saveImage(const QString &url);

    Args m_args;
    std::unique_ptr<ECGroupBuyShareQRCodeViewModel> m_viewModel;
    ECGroupBuyActivityShareView *m_shareQRCodeView = nullptr;
};
