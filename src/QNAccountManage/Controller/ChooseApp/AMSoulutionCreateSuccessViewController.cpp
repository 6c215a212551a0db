#include "AMSoulutionCreateSuccessViewController.h"

#include "AMChooseAppStyle.h"
#include "AMSelectAccountViewModel.h"
#include "AMSolutionInfoModel.h"
#include "AMUserInfoModel.h"
#include "PZButton.h"
#include "PZNetworkResponseModel.h"
#include "QNBuildSettings.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "UIView_PZ.h"
#include "QNImageAsset.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>

namespace {
QFont pingFang(const QString &face, int pixelSize)
{
    // The design's PingFang faces map to the CJK font the desktop has.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    if (face.endsWith(QLatin1String("Semibold")))
        font.setWeight(QFont::DemiBold);
    return font;
}

const QColor kLinkBlue = AMChooseAppStyle::kLinkBlue;
const QString kArrowImage = QN_PICTURE("am_icon_arrow_right_bule");

QImage bundleImage(const QString &name)
{
    return QNImageAsset::imageNamed(name);
}
} // namespace

AMSoulutionCreateSuccessViewController::AMSoulutionCreateSuccessViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
    m_successImg = new QLabel(this);
    m_successImg->setObjectName(QStringLiteral("am_image_created_success"));
    m_successImg->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("am_image_created_success"))));
    m_successImg->setScaledContents(true);

    m_titleLabel = new QLabel(QStringLiteral("店铺创建成功"), this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(pingFang(QStringLiteral("PingFangSC-Semibold"), 20));
    m_titleLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(AMChooseAppStyle::kSuccessTitleHex)));

    m_concentLabel = new QLabel(AMChooseAppStyle::kSetupInfoText, this);
    m_concentLabel->setAlignment(Qt::AlignCenter);
    m_concentLabel->setWordWrap(true);
    m_concentLabel->setFont(pingFang(QStringLiteral("PingFangSC-Regular"), 14));
    m_concentLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(AMChooseAppStyle::kSuccessContentHex)));

    // Where the merchant finishes the set-up when the server names no address of its own: a
    // build setting, since each deployment has its own back office.
    m_showUrlBtn = PZButton::button(QString::fromUtf8(QNBuildSettings::QNMerchantBackOfficeUrl), UIColor_PZ::shex(AMChooseAppStyle::kSuccessContentHex),
                                    pingFang(QStringLiteral("PingFangSC-Regular"), 13));
    m_showUrlBtn->setParent(this);
    m_showUrlBtn->setImage(bundleImage(QN_PICTURE("am_icon_copy")));
    m_showUrlBtn->setTitleEdgeInsets({0, -10, 0, 10});
    m_showUrlBtn->setImageEdgeInsets({0, 210, 0, -210});
    m_showUrlBtn->setObjectName(QStringLiteral("showUrlBtn"));

    m_enterStore = PZButton::button(AMChooseAppStyle::kEnterStoreText, kLinkBlue, pingFang(QStringLiteral("PingFangSC-Regular"), 15));
    m_enterStore->setParent(this);
    m_enterImageName = kArrowImage;
    m_enterStore->setImage(bundleImage(kArrowImage));
    m_enterStore->setTitleEdgeInsets({0, -20, 0, 20});
    m_enterStore->setImageEdgeInsets({0, 65, 0, -65});
    m_enterStore->setObjectName(QStringLiteral("enterStore"));

    QPointer<AMSoulutionCreateSuccessViewController> self(this);
    m_showUrlBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->copyUrl();
    });
    m_enterStore->setActionBlock([self](PZButton *, int) {
        if (self)
            self->enterStore();
    });
}

void AMSoulutionCreateSuccessViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QString());
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    layoutViews();
}

void AMSoulutionCreateSuccessViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutViews();
}

void AMSoulutionCreateSuccessViewController::layoutViews()
{
    const int w = width();
    const int imageWidth = std::max(0, w - 60);
    m_successImg->setGeometry((w - imageWidth) / 2, 50, imageWidth, imageWidth * 3 / 4);
    m_titleLabel->setGeometry(0, m_successImg->geometry().bottom() + 1 + 10, w, 30);
    m_concentLabel->setGeometry(0, m_titleLabel->geometry().bottom() + 1 + 10, w, 40);
    m_showUrlBtn->setGeometry(0, m_concentLabel->geometry().bottom() + 1 + 10, w, 30);
    m_enterStore->setGeometry(0, m_showUrlBtn->geometry().bottom() + 1 + 30, w, 30);
}

void AMSoulutionCreateSuccessViewController::setSolutionCellInfo(const AMSolutionInfoModel &solution)
{
    m_showUrlBtn->setTitle(solution.linkUrl, UIControlState::normal);
}

void AMSoulutionCreateSuccessViewController::setSoulutionDict(const QVariantMap &data)
{
    setAppUsed(PZNetworkResponseModel::leadingInteger(data.value(QStringLiteral("appUsed")).toString()).value_or(0));

    QVariantMap record;
    if (const std::optional<AMUserInfoModel> user = AMUserInfoModel::userInfo())
        record = user->record;
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        record.insert(it.key(), it.value());
    m_solutionInfo = AMSelAccountModel::fromRecord(record);
}

void AMSoulutionCreateSuccessViewController::setAppUsed(qint64 appUsed)
{
    m_appused = appUsed;
    if (appUsed == 0) {
        m_enterStore->setTitle(AMChooseAppStyle::kCloseText, UIControlState::normal);
        m_enterImageName.clear();
        m_enterStore->setImage(QImage());
        return;
    }
    m_enterStore->update(AMChooseAppStyle::kEnterStoreText, kLinkBlue, pingFang(QStringLiteral("PingFangSC-Regular"), 15));
    m_enterImageName = kArrowImage;
    m_enterStore->setImage(bundleImage(kArrowImage));
    // Title left, arrow right of it.
    m_enterStore->setTitleEdgeInsets({0, -20, 0, 20});
    m_enterStore->setImageEdgeInsets({0, 65, 0, -65});
}

void AMSoulutionCreateSuccessViewController::copyUrl()
{
    QGuiApplication::clipboard()->setText(m_showUrlBtn->title());
    makeToastWithMessage(AMChooseAppStyle::kCopiedText);
}

bool AMSoulutionCreateSuccessViewController::isSelectLocalLife(const AMSelAccountModel &model)
{
    const QStringList signs = QNGlobalVariable::sharedQNGlobalVariable().bizSignArr();
    return signs.contains(model.bizSign);
}

void AMSoulutionCreateSuccessViewController::enterStore()
{
    if (m_appused == 0) {
        if (auto *nav = QNNavigationViewController::navigationControllerOf(this))
            nav->popViewControllerAnimated(true);
        return;
    }
    if (!isSelectLocalLife(m_solutionInfo)) {
        makeToastWithMessage(AMChooseAppStyle::kUnsupportedBizSignText);
        return;
    }
    // A failed choice leaves the merchant on this page without a message.
    AMSelectAccountViewModel::didSelectAccountMode(m_solutionInfo, [](bool, const QString &) {});
}

#include "moc_AMSoulutionCreateSuccessViewController.cpp"
