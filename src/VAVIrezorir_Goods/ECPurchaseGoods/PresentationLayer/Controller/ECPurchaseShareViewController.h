#pragma once
// The guide goods share sheet: for one goods row it asks the server for the share record, then
// offers the link and mini-program cards, the face-to-face code, sending to customers, copying
// the link, saving and sharing the images, the two posters and the related content material.
// A failed query closes the sheet at once (the network layer told the error). Pages an item
// opens are pushed on the sheet's own stack, so they cover it and come back to it. The hot-
// selling goods sheet is its twin (ECHotGoodsShareViewController). GUI thread; once shown, its
// stack owns it until it has slid out.

#include "ECPurchaseGoodsModel.h"
#include "ECPurchaseShareViewModel.h"
#include "ECStoreContext.h"
#include "PZImageView.h"
#include "QNShareController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECPurchaseShareViewController : public QNShareController
{
    Q_OBJECT
    // The analytics page name the opener gave (read only: set through the hand-off).
    Q_PROPERTY(QString pagename READ pagenameText)
public:
    struct Args
    {
        std::optional<ECPurchaseGoodsInfoModel> infoModel;
        std::optional<qint64> cyclicQuestId;
        std::optional<QString> pagename;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // Made from the sheet layout, given its row, shown.
    static ECPurchaseShareViewController *showFor(const Args &args);

    Q_INVOKABLE explicit ECPurchaseShareViewController(QWidget *parent = nullptr);
    ~ECPurchaseShareViewController() override;

    ECPurchaseShareViewModel *viewModel();
    std::optional<ECPurchaseGoodsInfoModel> infoModel;
    qint64 cyclicQuestId = 0;
    QString pagename;
    ECStoreContext store;
    QString pagenameText() const { return pagename; }

    Q_INVOKABLE void show() override;
    void initData();
    void setUI();
    void shareAction(const QNShareItemModel &item);
    void sharePost(int scene);
    void shareMiniProgramwWithimgUrl(const QString &url);
    void shareMiniProgramWithImage(const QImage &image);
    void collectionDat(const QString &elementId);
    // The customer picker's parameters; taking them records "sendcust".
    QVariantMap getParamsForShareSendCustomer();
    PZImageView *shareImgView() const { return m_shareImgView; }

protected:
    // The page the view model is told about before the query (the row, the task).
    virtual void fillViewModel();
    // Type 2: the goods QR poster page of this sheet's kind.
    virtual void openQRPage();
    // Type 8 of this kind.
    virtual void sendToCustomers();

private:
    void copyLink();
    void saveImages();
    void multiImageShare();

    std::unique_ptr<ECPurchaseShareViewModel> m_viewModel;
    QPointer<PZImageView> m_shareImgView;
    bool m_saveAnswered = false;
};
