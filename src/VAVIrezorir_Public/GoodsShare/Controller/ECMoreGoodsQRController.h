#pragma once
// The multi-goods poster page: the poster the server made for the goods chosen on the
// multi-goods share page, tab 1 with the mini-program code and tab 2 with the web-page code,
// with four share items (save the code, save the poster, Moments, chat). It starts from the
// answer in the view model the share page hands over ("viewModel") and asks again only on a
// retry from its error view. "extDotDict" enables analytics. GUI thread; owned by the
// navigation stack.

#include "ECMoreGoodsQRViewModel.h"
#include "ECGoodsSharePosterErrorView.h"
#include "QNShareQRController.h"

#include <QPointer>
#include <QVariantMap>
#include <memory>
#include <optional>

class ECGoodsSharePosterErrorView;
class QScrollArea;
class ECScrollImageBaseView;

class ECMoreGoodsQRController : public QNShareQRController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject WRITE setViewModelObject)
    Q_PROPERTY(QVariantMap extDotDict READ extDotDictMap WRITE setExtDotDict)
public:
    // What the multi-goods share page hands over.
    struct Args
    {
        // The share page's poster view model, holding the poster it made (the page keeps its own
        // without one).
        ECMoreGoodsQRViewModel *viewModel = nullptr;
        // Analytics of the share page; none: no analytics.
        std::optional<QVariantMap> extDotDict;
    };
    static ECMoreGoodsQRController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECMoreGoodsQRController(QWidget *parent = nullptr);
    ~ECMoreGoodsQRController() override;

    ECMoreGoodsQRViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }
    void setViewModelObject(QObject *object);
    std::optional<QVariantMap> extDotDict;
    QVariantMap extDotDictMap() const { return extDotDict.value_or(QVariantMap()); }
    void setExtDotDict(const QVariantMap &map) { extDotDict = map; }

    // The poster view and the image it shows now (what is saved and shared).
    ECScrollImageBaseView *shareQRCodeView();
    QImage scrollImage() const;
    QString shownPosterUrl() const { return m_posterUrl; }
    ECGoodsSharePosterErrorView *errorView();
    bool errorViewShown() const;

    void changeNavTab(int type) override;
    void requestShareInfo();
    std::optional<QVariantMap> eventParams(const QString &elementId) const;

protected:
    void viewDidLoad() override;

private:
    void setUpUI();
    void showValidTabs();
    void setViewWithUrl(const QString &url);
    void configurationGoodsDat(const QNShareItemModel &item);
    void sharePost(quint64 scene);
    void saveMaskImage();
    void saveQRCodeImage(const QString &url);
    void collectionOperationDat(const QString &elementId);

    QPointer<ECMoreGoodsQRViewModel> m_viewModel;
    std::unique_ptr<ECMoreGoodsQRViewModel> m_ownViewModel;
    ECScrollImageBaseView *m_posterView = nullptr;
    QString m_posterUrl;
    QPointer<ECGoodsSharePosterErrorView> m_errorView;
};
