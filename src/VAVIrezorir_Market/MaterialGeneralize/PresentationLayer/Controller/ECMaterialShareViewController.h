#pragma once
// The material share sheet: shares one promotion material to a chat or moments (a link card, or
// a mini-program card when the share information names a mini program), opens its QR poster,
// sends it to chosen customers through the customer module, copies its link, saves its image,
// offers it in the system share panel with its title and link copied, and opens the content
// materials related to it. Every choice is reported as an analytics tap of the opener's page.
//
// Openers set shareModel (the row, carrying its share information), materialType, pagename and
// cyclicQuestId, then call show(); pages chosen from the sheet are pushed on the sheet's own
// stack and the sheet stays open until the user dismisses it. The guide-task list also builds
// getParamsForShareSendCustomer() on a sheet it never shows. GUI thread; handlers hold the sheet
// weakly.

#include "ECMaterialGeneralizeSubModel.h"
#include "ECStoreContext.h"
#include "QNShareController.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

class ECMaterialShareViewModel;
class PZImageView;

class ECMaterialShareViewController : public QNShareController
{
    Q_OBJECT
public:
    // The store the sheet works for, handed by its opener (read at the module's entry); its view
    // model works for the same.
    ECStoreContext store;
    void setStore(const ECStoreContext &context);
    Q_INVOKABLE explicit ECMaterialShareViewController(QWidget *parent = nullptr);
    ~ECMaterialShareViewController() override;

    // The material row; its shareModel is the share information.
    ECMaterialGeneralizeSubModelPtr shareModel;
    qint64 materialType = 0;
    // "materialcenter" or "activitydetail".
    QString pagename;
    qint64 cyclicQuestId = 0;
    QVariantMap sendCustomerParams;

    ECMaterialShareViewModel *viewModel();
    PZImageView *shareImgView() const;

    void setUpMaterialGeneralizeUI();
    // The item handler, by share type.
    void shareSelectItem(const QNShareItemModel &item);
    void sharePost(quint64 scene);
    void shareMiniProgramwWithimgUrl(const QString &imgUrl);
    void shareMiniProgramWithImage(const QImage &image);
    // Builds sendCustomerParams, reports the send-to-customer tap and answers the mediator's
    // parameters for the customer selection.
    QVariantMap getParamsForShareSendCustomer();
    QVariantMap gotoECCustomer_SelectCustomer(const QString &elementid);
    void collectionMaterialDat_Alert(const QString &elementid, bool isSendCustomer);
    QString getCounttypeWithElementid(const QString &elementid) const;

protected:
    void viewDidLoad() override;

private:
    ECMaterialGeneralizeShareModelPtr shareInfo() const;

    std::unique_ptr<ECMaterialShareViewModel> m_viewModel;
    QPointer<PZImageView> m_shareImgView;
};
