#pragma once
// The multi-goods share page ("多商品海报"): the goods being shared at the top, then the merchant's
// or the guide's goods, two to five of which are chosen for a combined poster; the server makes
// the poster and the poster page opens with it. Opened by class name with "detaultGoodsModel",
// "requestParam", "isGuide", "cyclicQuestId" and "extDotDict" (without it no analytics). In
// normal mode unsellable goods are hidden; the default goods never shows twice. GUI thread;
// owned by the navigation stack.

#include "ECMoreGoodsQRViewModel.h"
#include "ECMoreGoodsViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QVariantMap>
#include <memory>
#include <optional>
#include <QStringList>

class ECMoreGoodsFooterView;

class ECMoreGoodsController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(ECShareGoodsDefaultModel detaultGoodsModel READ detaultGoodsModel WRITE setDetaultGoodsModel)
    Q_PROPERTY(QVariantMap requestParam READ requestParamMap WRITE setRequestParam)
    Q_PROPERTY(bool isGuide MEMBER isGuide)
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QVariantMap extDotDict READ extDotDictMap WRITE setExtDotDict)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<ECShareGoodsDefaultModel> detaultGoodsModel;
        std::optional<QVariantMap> requestParam;
        std::optional<bool> isGuide;
        std::optional<qint64> cyclicQuestId;
        std::optional<QVariantMap> extDotDict;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr int kRowHeight = 130;

    Q_INVOKABLE explicit ECMoreGoodsController(QWidget *parent = nullptr);
    ~ECMoreGoodsController() override;

    ECShareGoodsDefaultModel detaultGoodsModel() const { return m_detaultGoodsModel; }
    void setDetaultGoodsModel(const ECShareGoodsDefaultModel &model) { m_detaultGoodsModel = model; }
    std::optional<QVariantMap> requestParam;
    QVariantMap requestParamMap() const { return requestParam.value_or(QVariantMap()); }
    void setRequestParam(const QVariantMap &map) { requestParam = map; }
    bool isGuide = false;
    qint64 cyclicQuestId = 0;
    std::optional<QVariantMap> extDotDict;
    QVariantMap extDotDictMap() const { return extDotDict.value_or(QVariantMap()); }
    void setExtDotDict(const QVariantMap &map) { extDotDict = map; }

    ECMoreGoodsViewModel *viewModel() override;
    ECMoreGoodsQRViewModel *qrviewModel();
    ECMoreGoodsFooterView *footerView() const { return m_footerView; }
    QWidget *bottomBGView() const { return m_bottomBGView; }

    void createPosterAction();
    std::optional<QVariantMap> eventParams() const;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addBottomView();
    void placeViews();
    void collectionOperationDat(const QString &elementId);

    ECShareGoodsDefaultModel m_detaultGoodsModel;
    std::unique_ptr<ECMoreGoodsViewModel> m_viewModel;
    std::unique_ptr<ECMoreGoodsQRViewModel> m_qrviewModel;
    ECMoreGoodsFooterView *m_footerView = nullptr;
    QWidget *m_bottomBGView = nullptr;
};
