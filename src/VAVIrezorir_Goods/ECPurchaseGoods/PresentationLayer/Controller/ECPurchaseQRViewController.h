#pragma once
// The goods QR poster page: the server draws one goods item's posters for the guide (the one
// with the goods web page's QR code and the one with the mini-program code); the page shows
// the chosen tab's poster and saves the bare code or the poster to the album, or sends the
// poster as an image to a friend or the moments feed. Setting the task id (last, after the
// other fields) asks for the posters; a failed request leaves the page. The items act only once
// the answer is in. The hot goods poster page is its twin. GUI thread; owned by its stack.

#include "ECStoreContext.h"
#include "ECScrollImageBaseView.h"
#include "ECWaterMarkModel.h"
#include "QNShareQRController.h"

#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class ECPurchaseQRViewController : public QNShareQRController
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<qint64> bizId;
        std::optional<QString> scene;
        std::optional<QVariantMap> extendMap;
        std::optional<QString> waterMarkCode;
        std::optional<qint64> goodID;
        std::optional<QString> goodsTitle;
        std::optional<qint64> cyclicQuestId; // applied last: starts the poster request
        std::optional<ECStoreContext> store;
    };
    static ECPurchaseQRViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECPurchaseQRViewController(QWidget *parent = nullptr);
    ~ECPurchaseQRViewController() override;

    qint64 bizId = 0;
    QString scene;
    QVariantMap extendMap;
    QString waterMarkCode;
    qint64 goodID = 0;
    QString goodsTitle;
    qint64 activityType = 0;
    qint64 activityId = 0;
    ECStoreContext store;
    qint64 cyclicQuestId() const { return m_cyclicQuestId; }
    void setCyclicQuestId(qint64 cyclicQuestId);

    ECScrollImageBaseView *shareQRCodeView();
    const std::optional<ECWaterMarkModel> &shareModel() const { return m_shareModel; }
    // The poster request's body (the service adds "source" and "posterScene").
    QVariantMap posterParams() const;
    static QList<QNShareItemModel> shareItems();
    // The poster image view's frame on a screen of this size: 25 in from each side, below the
    // status bar and the 44-point header, 125 above the bottom (34 more with a home indicator).
    static QRect posterFrame(const QSize &screen);

    void reloadSubViews();
    void changeNavTab(int type) override;
    void shareAction(const QNShareItemModel &item);
    void sharePost(int scene);
    void saveMaskImage();
    void saveQRCodeImage(const QString &url);
    // The element id of an action on the current tab.
    QString elementFor(const char *miniProgram, const char *qrCode) const;
    QVariantMap goodsDotDict() const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void leaveAfterFailure();
    void collectionOperationDat(const QString &elementId);
    void layoutPoster();

    qint64 m_cyclicQuestId = 0;
    std::optional<ECWaterMarkModel> m_shareModel;
    QPointer<ECScrollImageBaseView> m_shareQRCodeView;
    bool m_actionsWired = false;
    bool m_leaveWhenShown = false; // the poster request failed before the page was on a stack
};
