#pragma once
// The multi-picture goods share page: the goods' pictures as a strip of thumbnails (one to five
// chosen), a preview of the poster, and a share panel (save the code, save the poster, Moments,
// chat) once the current tab's bottom picture is there. The poster itself is made by the server
// from the choice and downloaded when a share item needs it; it is reused until the choice or
// the tab changes. Opened by class name with "goodsId", "cyclicQuestId", "requestParam" and
// "extDotDict" (without "extDotDict" the page reports no analytics). GUI thread; owned by the
// navigation stack; its requests die with it.

#include "ECGoodsMorePicsQRViewModel.h"
#include "QNShareQRController.h"

#include <QVariantMap>
#include <memory>
#include <optional>
#include <QStringList>

class ECGoodsMorePicsContentView;

class ECGoodsMorePicsQRController : public QNShareQRController
{
    Q_OBJECT
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QVariantMap requestParam READ requestParamMap WRITE setRequestParam)
    Q_PROPERTY(QVariantMap extDotDict READ extDotDictMap WRITE setExtDotDict)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> goodsId;
        std::optional<qint64> cyclicQuestId;
        std::optional<QVariantMap> requestParam;
        std::optional<QVariantMap> extDotDict;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGoodsMorePicsQRController(QWidget *parent = nullptr);
    ~ECGoodsMorePicsQRController() override;

    qint64 goodsId = 0;
    qint64 cyclicQuestId = 0;
    std::optional<QVariantMap> requestParam;
    std::optional<QVariantMap> extDotDict;
    QVariantMap requestParamMap() const { return requestParam.value_or(QVariantMap()); }
    void setRequestParam(const QVariantMap &map) { requestParam = map; }
    QVariantMap extDotDictMap() const { return extDotDict.value_or(QVariantMap()); }
    void setExtDotDict(const QVariantMap &map) { extDotDict = map; }

    ECGoodsMorePicsQRViewModel *viewModel();
    ECGoodsMorePicsContentView *contentPicsView();

    void changeNavTab(int type) override;
    // The parameters of an analytics event (nullopt: nothing is reported).
    std::optional<QVariantMap> eventParams(const QString &eventName) const;

protected:
    void viewDidLoad() override;

private:
    void getGoodsPosterShowBaseInfo();
    void setUpUI();
    void getGoodsPosterPicInfo();
    void errorAndButtonShareItem();
    void configurationGoodsDat(const QNShareItemModel &item);
    void getMultiPoster(const QNShareItemModel &item);
    void opShareItemModelAction(const QNShareItemModel &item);
    void saveQRCodeImage(const QString &url);
    void saveMaskImage();
    void sharePost(quint64 scene);
    void collectionOperationDat(const QString &eventName);

    std::unique_ptr<ECGoodsMorePicsQRViewModel> m_viewModel;
    ECGoodsMorePicsContentView *m_contentPicsView = nullptr;
};
