/*
 * Builds a white card with a permission's picture, title and purpose, and below it a button that
 * opens the app's system settings. The type and the allow flag given to the constructor decide the
 * wording and the picture. initUI() creates and fills the views, actions() then wires the button,
 * and layoutViews() places everything by hand from top to bottom, again on each later resize. The
 * card's height follows the purpose text, and the button follows the card.
 */
#include "AMSystemAuthoritDetailVC.h"

#include "QNMarkupLabel.h"
#include <QPalette>

#include "AMAccountCentreStyle.h"
#include "AMSystemAuthoritModel.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "PZSystemAuthority.h"
#include "QNImageAsset.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

namespace {
constexpr double kAuthoritIconSide = 80;
constexpr double kAuthoritIconTop = 45;
constexpr double kAuthoritTitleGap = 16;
// Used as it is in layoutViews(), while the other sizes here pass through the screen's rate
// functions.
constexpr double kAuthoritTitleHeight = 19;
constexpr double kAuthoritInfoGap = 12;
constexpr double kAuthoritCardBottom = 30;
constexpr double kAuthoritCardMinHeight = 216;
constexpr double kAuthoritButtonGap = 20;
constexpr double kAuthoritButtonHeight = 40;

// Makes a centred label with no background, so the white card shows through. The parent given owns
// it.
PZLabel *authoritDetailLabel(const QColor &colour, const QFont &font, QWidget *parent)
{
    PZLabel *label = PZLabel::label(QString(), colour, font);
    label->setParent(parent);
    label->setBackgroundColor(std::nullopt);
    // Keeps Qt from detecting markup in the text and rendering it as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

AMSystemAuthoritDetailVC::AMSystemAuthoritDetailVC(qint64 systemAuthoritType, bool allow, QWidget *parent)
    : QNBaseViewController(parent), m_systemAuthoritType(systemAuthoritType), m_allow(allow)
{
}

void AMSystemAuthoritDetailVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // Has to run before actions(), which uses the button created here without a null check.
    initUI();
    actions();
}

void AMSystemAuthoritDetailVC::initUI()
{
    UIView_PZ::setBackgroundColor(this, QBrush(AMAccountCentreStyle::pageColor()));
    // The picture and both labels are children of this card, so their positions are relative to
    // it. The button is a child of the page.
    m_topBgView = new QWidget(this);
    m_topBgView->setObjectName(QStringLiteral("topBgView"));
    UIView_PZ::setBackgroundColor(m_topBgView, QBrush(Qt::white));
    UIView_PZ::setCornerRadius(m_topBgView, AMAccountCentreStyle::kCardCornerRadius, UIRectCorner::allCorners);
    m_authorizationIcon = new PZImageView(QImage(), m_topBgView);
    m_authorizationIcon->setObjectName(QStringLiteral("authorizationIcon"));
    m_authorizationTitleLabel =
        authoritDetailLabel(AMAccountCentreStyle::textColor(), UIFont_PZ::barndFontWithFontType(16), m_topBgView);
    m_authorizationTitleLabel->setObjectName(QStringLiteral("authorizationTitleLabel"));
    // Styled text: 4 points between its (at most two) lines, centred.
    m_authorizationInfoLabel = new QNMarkupLabel(m_topBgView);
    m_authorizationInfoLabel->setFont(UIFont_PZ::barndFontWithFontType(12));
    {
        QPalette colours = m_authorizationInfoLabel->palette();
        colours.setColor(QPalette::WindowText, AMAccountCentreStyle::secondaryTextColor());
        m_authorizationInfoLabel->setPalette(colours);
    }
    m_authorizationInfoLabel->setLineSpacing(4);
    m_authorizationInfoLabel->setAlignment(Qt::AlignCenter);
    m_authorizationInfoLabel->setObjectName(QStringLiteral("authorizationInfoLabel"));
    m_authorizationInfoLabel->setWordWrap(true);

    // An index outside the table leaves the title, the text and the picture empty.
    const int index = m_systemAuthoritType >= 0 && m_systemAuthoritType < AMSystemAuthoritModel::kRowCount
                          ? int(m_systemAuthoritType)
                          : -1;
    // Also asked for with index -1, because the sentence built further down uses the title
    // whatever the index is.
    const QString title = AMSystemAuthoritModel::detailTitle(index);
    if (index >= 0) {
        setWindowTitle(title);
        m_authorizationInfoLabel->setText(AMSystemAuthoritModel::purposeText(index));
        // The picture depends on the allow flag as well as on the permission. Its name is kept so
        // that pictureName() can report which one is shown.
        m_pictureName = AMSystemAuthoritModel::pictureName(index, m_allow);
        m_authorizationIcon->setImage(QNImageAsset::imageNamed(m_pictureName));
    }
    m_goToAppSystemSettingBtn = PZButton::facetButton(
        PZButtonHeight::height40, m_allow ? QStringLiteral("权限管理") : QStringLiteral("允许访问"), PZButtonShowType::normal);
    m_goToAppSystemSettingBtn->setParent(this);
    m_goToAppSystemSettingBtn->setObjectName(QStringLiteral("goToAppSystemSettingBtn"));
    // The permission's title replaces %1, so one pair of sentences, allowed and not allowed,
    // serves every permission.
    m_authorizationTitleLabel->setText(
        (m_allow ? QStringLiteral("允许泰珑店宝访问%1") : QStringLiteral("未允许泰珑店宝访问%1")).arg(title));
    for (QWidget *view : {m_topBgView, static_cast<QWidget *>(m_authorizationIcon),
                          static_cast<QWidget *>(m_authorizationTitleLabel),
                          static_cast<QWidget *>(m_authorizationInfoLabel),
                          static_cast<QWidget *>(m_goToAppSystemSettingBtn)})
        view->show();
    layoutViews();
}

void AMSystemAuthoritDetailVC::actions()
{
    // Only the title depends on the state: both lead to the settings page.
    m_goToAppSystemSettingBtn->setActionBlock([](PZButton *, int) {
        // The completion handler is empty: the page does nothing with the result of opening the
        // settings.
        PZSystemAuthority::goToAppSystemSettingWithCompletionHandler([](bool) {});
    });
}

void AMSystemAuthoritDetailVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // Before initUI() there is nothing to place; viewDidLoad() does the first layout itself.
    if (m_topBgView)
        layoutViews();
}

void AMSystemAuthoritDetailVC::layoutViews()
{
    const double w = width();
    const double side = UIScreen_PZ::rateWidth(AMAccountCentreStyle::kSideInset);
    const double icon = UIScreen_PZ::rateWidth(kAuthoritIconSide);
    // Width and height are scaled separately, by the screen's width rate and height rate, so the
    // frame need not be square. On a page 375 wide an 80-wide icon starts at x = 147.5.
    const QRectF iconFrame((w - icon) / 2, UIScreen_PZ::rateHeight(kAuthoritIconTop), icon,
                           UIScreen_PZ::rateHeight(kAuthoritIconSide));
    m_authorizationIcon->setGeometry(iconFrame.toRect());
    // Never negative, even when the page is narrower than its two side insets.
    const double labelWidth = qMax(0.0, w - 2 * side);
    const QRectF titleFrame(side, iconFrame.bottom() + UIScreen_PZ::rateHeight(kAuthoritTitleGap), labelWidth,
                            kAuthoritTitleHeight);
    m_authorizationTitleLabel->setFrame(titleFrame);
    // At most two lines (with the 4-point spacing between them); a longer text is cut after them.
    // A line is as high as the label lays one out (its CJK face is taller than the font's metrics).
    const int oneLine = qMax(m_authorizationInfoLabel->heightForWidth(QWIDGETSIZE_MAX / 2),
                             m_authorizationInfoLabel->fontMetrics().height());
    const int twoLines = 2 * oneLine + 4;
    // With a line of 17, two lines take 2 * 17 + 4 = 38. A text that needs 59 is held to 38, and
    // one that needs 17 keeps 17.
    const int infoHeight = qMin(twoLines, qMax(m_authorizationInfoLabel->heightForWidth(int(labelWidth)), oneLine));
    const QRectF infoFrame(side, titleFrame.bottom() + UIScreen_PZ::rateHeight(kAuthoritInfoGap), labelWidth,
                           infoHeight);
    m_authorizationInfoLabel->setGeometry(infoFrame.toRect());
    // Each frame starts from the bottom of the one above. With both rates at 1 the icon ends at
    // 125, the title at 160 and a 38-high text at 210; adding 30 gives 240, which beats the
    // minimum of 216.
    const double cardHeight = qMax(UIScreen_PZ::rateHeight(kAuthoritCardMinHeight),
                                   infoFrame.bottom() + UIScreen_PZ::rateHeight(kAuthoritCardBottom));
    // The card sits at the page's origin, so heights measured inside it are valid page coordinates
    // for the button too.
    m_topBgView->setGeometry(QRectF(0, 0, w, cardHeight).toRect());
    m_goToAppSystemSettingBtn->setFrame(QRectF(side, cardHeight + UIScreen_PZ::rateHeight(kAuthoritButtonGap),
                                               qMax(0.0, w - 2 * side), UIScreen_PZ::rateHeight(kAuthoritButtonHeight)));
}

#include "moc_AMSystemAuthoritDetailVC.cpp"
