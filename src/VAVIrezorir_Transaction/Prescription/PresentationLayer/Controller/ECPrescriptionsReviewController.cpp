#include "ECPrescriptionsReviewController.h"

#include "ECPrescriptionDetailStyle.h"
#include "ECPrescriptionImageLoader.h"
#include "PZIphoneAdaptation.h"
#include "PZImageView.h"
#include "QNAlertView.h"
#include "QNGeneralButtonsView.h"
#include "QNImageLoader.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"
#include "UIResponder_Callback.h"

#include <QPainter>
#include <QScrollArea>
#include <QUrl>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
namespace ECPrescriptionsReviewInternal {
double screenWidth()
{
    const double width = QNScreen::mainScreenWidth();
    return width > 0 ? width : 375.0;
}

double screenHeight()
{
    const double height = QNScreen::mainScreenHeight();
    return height > 0 ? height : 812.0;
}

// The picture fitted into the view, its aspect kept (the placeholder stays a small mark in the
// middle of the empty picture area instead of being stretched over it).
class AspectFitImageView : public PZImageView
{
public:
    using PZImageView::PZImageView;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (image().isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF fitted = QSizeF(image().size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, image());
    }
};
} // namespace ECPrescriptionsReviewInternal
} // namespace

ECPrescriptionsReviewController::ECPrescriptionsReviewController(QWidget *parent) : QNBaseViewController(parent) {}

ECPrescriptionsReviewController::~ECPrescriptionsReviewController()
{
    if (m_imageTicket)
        ECPrescriptionImageLoader::shared()->cancel(m_imageTicket);
}

ECReviewPrescriptionViewModel *ECPrescriptionsReviewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECReviewPrescriptionViewModel>(this);
    return m_viewModel.get();
}

PZImageView *ECPrescriptionsReviewController::imageView()
{
    if (!m_imageView) {
        using namespace ECPrescriptionDetailStyle;
        m_imageView = new ECPrescriptionsReviewInternal::AspectFitImageView;
        m_imageView->setObjectName(QStringLiteral("imageView"));
        m_imageView->setGeometry(0, 0, int(ECPrescriptionsReviewInternal::screenWidth()),
                                 int(ECPrescriptionsReviewInternal::screenHeight()) - kBarHeight - kHomeIndicatorInset);
    }
    return m_imageView;
}

void ECPrescriptionsReviewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    using namespace ECPrescriptionDetailStyle;
    setWindowTitle(QStringLiteral("审核处方"));

    m_scrollowView = new QScrollArea(this);
    m_scrollowView->setObjectName(QStringLiteral("scrollowView"));
    m_scrollowView->setFrameShape(QFrame::NoFrame);
    m_scrollowView->setWidgetResizable(false);
    m_scrollowView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("scrollContent"));
    m_scrollowView->setWidget(m_content);
    imageView()->setParent(m_content);
    imageView()->show();

    m_bottomBGView = new QWidget(this);
    m_bottomBGView->setObjectName(QStringLiteral("bottomBGView"));
    setBackground(m_bottomBGView, theme(kWhiteId));
    addGeneralButtons();

    viewModel()->medicalNo = ID;
    const QString address = QNString::isEmpty(prescriptionImgUrl) ? QString(QLatin1String("")) : prescriptionImgUrl;
    qn_setImageAlwaysOrientationUpWithURLString(address);
    layoutPage();
}

void ECPrescriptionsReviewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

void ECPrescriptionsReviewController::layoutPage()
{
    if (!m_scrollowView)
        return;
    using namespace ECPrescriptionDetailStyle;
    const int bar = kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? kHomeIndicatorInset : 0);
    m_scrollowView->setGeometry(0, 0, width(), qMax(0, height() - bar));
    m_bottomBGView->setGeometry(0, height() - bar, width(), bar);
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, 0, width(), kBarHeight);
    // The content covers the picture even before a picture has set its size, as a scroll
    // view's subviews show outside its content size.
    const int contentHeight = qMax(int(m_contentSize.height()), imageView()->geometry().bottom() + 1);
    m_content->resize(qMax(1, m_scrollowView->viewport()->width()), contentHeight);
    m_bottomBGView->raise();
}

void ECPrescriptionsReviewController::addGeneralButtons()
{
    const QList<QNGeneralButtonsModel> models = viewModel()->loadOpBtnsModel();
    m_buttonsView = QNGeneralButtonsView::buttonsViewWithFrame(QRect(), models.size() > 2 ? 1 : 0, models);
    m_buttonsView->addSuperView(m_bottomBGView, 1, QColor());
    QPointer<ECPrescriptionsReviewController> self(this);
    m_buttonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &model) {
        if (self)
            self->opPrescriptions(model.operationType);
    });
    m_buttonsView->show();
}

void ECPrescriptionsReviewController::qn_setImageAlwaysOrientationUpWithURLString(const QString &urlString)
{
    QNImageLoader *loader = ECPrescriptionImageLoader::shared();
    if (m_imageTicket) {
        loader->cancel(m_imageTicket);
        m_imageTicket = 0;
    }
    if (urlString.isEmpty()) {
        imageView()->setImage(UIImageView_QNExtension::defaultPlaceholder());
        return;
    }
    // No placeholder while the picture loads: the area stays empty until it arrives.
    QPointer<ECPrescriptionsReviewController> self(this);
    m_imageTicket = loader->load(QUrl(urlString), this, [self](const QImage &image, const QString &) {
        if (!self)
            return;
        self->m_imageTicket = 0;
        // The loader decodes pictures upright already (it applies their orientation flag).
        if (image.isNull())
            return;
        self->imageView()->setImage(image);
        self->updataUI(image);
    });
}

void ECPrescriptionsReviewController::updataUI(const QImage &image)
{
    if (image.isNull() || image.height() <= 0)
        return;
    const double width = ECPrescriptionsReviewInternal::screenWidth();
    const double height = width / (double(image.width()) / double(image.height()));
    imageView()->setGeometry(0, 0, int(width), qRound(height));
    m_contentSize = QSizeF(0, height + ECPrescriptionDetailStyle::kReviewContentExtra);
    layoutPage();
}

void ECPrescriptionsReviewController::opPrescriptions(const QString &operationType)
{
    const QString word = operationType.toLongLong() == 1 ? QStringLiteral("同意") : QStringLiteral("拒绝");
    QPointer<ECPrescriptionsReviewController> self(this);
    QNAlertView::ask(
        [self, operationType](int index) {
            if (!self || index == 0)
                return;
            self->viewModel()->verifyType = operationType;
            self->showLoading();
            self->viewModel()->loadReviewPrescriptionSuccessBlock(
                [self](const QString &message) {
                    if (!self)
                        return;
                    self->hideLoading();
                    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
                    self->refreshOrderList();
                },
                [self](const QString &message) {
                    if (!self)
                        return;
                    self->hideLoading();
                    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
                });
        },
        QStringLiteral("提示"), QStringLiteral("确定%1？").arg(word), QStringLiteral("取消"), {QStringLiteral("确定")});
}

void ECPrescriptionsReviewController::refreshOrderList()
{
    QVariantMap params;
    if (filterType.isValid() && !filterType.isNull())
        params.insert(QStringLiteral("filterType"), filterType);
    if (m_indexPath)
        params.insert(QStringLiteral("indexPath"), QVariant::fromValue(*m_indexPath));
    if (!ID.isNull())
        params.insert(QStringLiteral("ID"), ID);
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECPrescriptionDetailController"), QStringLiteral("ECPrescriptionsListController")}, params);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

ECPrescriptionsReviewController *ECPrescriptionsReviewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECPrescriptionsReviewController>(from, args, animated);
}

ECPrescriptionsReviewController::Args ECPrescriptionsReviewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("filterType", args.filterType);
    map.take("indexPath", args.indexPath);
    map.take("ID", args.ID);
    map.take("prescriptionImgUrl", args.prescriptionImgUrl);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPrescriptionsReviewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECPrescriptionsReviewController::setArgs(const Args &args)
{
    if (args.ID)
        ID = *args.ID;
    if (args.filterType)
        filterType = *args.filterType;
    if (args.indexPath)
        setIndexPath(*args.indexPath);
    if (args.prescriptionImgUrl)
        prescriptionImgUrl = *args.prescriptionImgUrl;
}

#include "moc_ECPrescriptionsReviewController.cpp"
