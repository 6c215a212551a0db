#pragma once
// The face-to-face share page: the goods' mini-program code (tab 1) or web-page QR code (tab 2)
// shown large for a customer to scan; no share targets. Opened by class name with
// "requestParam" (handed unchanged to the watermark request). One request on opening and one
// per retry from the error view; the request outlives the page, so its answer is dropped once
// the page is gone. GUI thread; owned by the navigation stack.

#include "ECWaterMarkModel.h"
#include "QNShareQRController.h"

#include "ECFaceToFaceQRCodeView.h"
#include "ECGoodsSharePosterErrorView.h"

#include <QPointer>
#include <QVariantMap>
#include <QStringList>
#include <optional>

class ECFaceToFaceQRCodeView;
class ECGoodsSharePosterErrorView;

class ECShareFaceToFaceController : public QNShareQRController
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap requestParam MEMBER requestParam)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QVariantMap> requestParam;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECShareFaceToFaceController(QWidget *parent = nullptr);

    QVariantMap requestParam;
    ECWaterMarkModel markModel;

    ECFaceToFaceQRCodeView *shareQRView() const { return m_shareQRView; }
    ECGoodsSharePosterErrorView *errorView();
    bool hasErrorView() const { return m_errorView; }

    void requestShareInfo();
    void changeNavTab(int type) override;

protected:
    void viewDidLoad() override;

private:
    void setUpUI();
    void showValidTabs();
    void addContentView();

    QPointer<ECFaceToFaceQRCodeView> m_shareQRView;
    QPointer<ECGoodsSharePosterErrorView> m_errorView;
};
