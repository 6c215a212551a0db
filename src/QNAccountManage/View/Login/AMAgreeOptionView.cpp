/*
 * Combines a checkable tick button with a text view whose agreement titles can be tapped.
 * updateLoginType builds the sentence and its link table together and hands both to the text view,
 * which finds the titles in the sentence and reports a tap back through titleDidClickedString.
 * That callback opens the address from the current top page. The tick has no influence on the
 * text; its toggled signal just changes the image.
 */
#include "AMAgreeOptionView.h"

#include "AMConfig.h"
#include "AMLoginStyle.h"
#include "PZButton.h"
#include "QNCommonTool.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

namespace {
constexpr double kTickSize = 16;
constexpr double kTextGap = 2;
// The link titles serve both as pieces of the sentence and as the keys the text view searches for
// in it, so the text and the link table must use the same strings.
const QString kLead = QStringLiteral("阅读并同意");
const QString kService = QStringLiteral("《服务协议》");
const QString kSecret = QStringLiteral("《个人信息处理规则》");
const QString kRegister = QStringLiteral("《注册协议》");
} // namespace

AMAgreeOptionView::AMAgreeOptionView(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame.toRect());

    m_agreeBtn = PZButton::button(QString(), AMLoginStyle::greyTextColor(),
                                  UIFont_PZ::barndFontWithFontType(11));
    m_agreeBtn->setParent(this);
    m_agreeBtn->setCheckable(true);
    UIView_PZ::setBackgroundColor(m_agreeBtn, std::nullopt);
    // The page decides what a tap means; the button only shows the state it is given.
    connect(m_agreeBtn, &QAbstractButton::toggled, this, [this] { refreshTickImage(); });
    // The toggled signal does not fire for the initial state, so the first image is set here.
    refreshTickImage();

    m_infoTextView = new AMConfiGurableTextView(QRectF(), true, this);
    m_infoTextView->setConfiDelegate(this);
    AMTextAttributes body;
    body.font = UIFont_PZ::barndFontWithFontType(11);
    body.foregroundColor = AMLoginStyle::greyTextColor();
    body.lineSpacing = 3;
    m_infoTextView->setAttributeDic(body);
    AMTextAttributes link;
    QFont linkFont(UIFont_PZ::systemFontFamily());
    linkFont.setPixelSize(11);
    link.font = linkFont;
    link.foregroundColor = UIColor_PZ::brandColor(1);
    m_infoTextView->setSelectedAttributeDic(link);

    // setAttributedString reads both attribute sets while it formats, so they are handed over
    // before the first text.
    updateLoginType(false);
    // A hidden widget gets its resize event only when it is about to be shown; this call gives the
    // children their geometry before that.
    layoutSubviews();
}

AMAgreeOptionView::~AMAgreeOptionView()
{
    // The text view is destroyed after this object's own part: it must not call back into it.
    m_infoTextView->setConfiDelegate(nullptr);
}

void AMAgreeOptionView::refreshTickImage()
{
    m_agreeBtn->setImage(QNImageAsset::imageNamed(m_agreeBtn->isChecked()
                                                      ? QStringLiteral("am_icon_choose_circle_gary_selected")
                                                      : QStringLiteral("am_icon_choose_circle_gary_normal")));
}

void AMAgreeOptionView::updateLoginType(bool isPasswordLogin)
{
    AMConfiGurableTextView::LinkMap links{{kService, AMConfig::service_url()}, {kSecret, AMConfig::secret_url()}};
    QString text = kLead + kService + kSecret;
    if (!isPasswordLogin) {
        links.append({kRegister, AMConfig::register_url()});
        text += kRegister;
    }
    // The links go in before the text, because setAttributedString searches the text for them. A
    // listed link that the text lacks would be appended to it.
    m_infoTextView->setSelectedStrUrlDic(links);
    m_infoTextView->setAttributedString(text);
}

void AMAgreeOptionView::titleDidClickedString(const QString &, const QString &urlString)
{
    // With no top page there is nothing to open the link from, and the tap is dropped.
    QWidget *top = QNCommonTool::getCurrentVC();
    if (!top)
        return;
    QNJumpVCViewModel::viewController(top, QStringLiteral("QNBaseWebViewController"),
                                      QVariantMap{{QStringLiteral("webPath"), urlString.isNull() ? QString(QLatin1String("")) : urlString}});
}

void AMAgreeOptionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void AMAgreeOptionView::layoutSubviews()
{
    m_agreeBtn->setGeometry(0, 0, int(kTickSize), int(kTickSize));
    const int left = int(kTickSize + kTextGap);
    m_infoTextView->setGeometry(left, 0, qMax(0, width() - left), height());
}

#include "moc_AMAgreeOptionView.cpp"
