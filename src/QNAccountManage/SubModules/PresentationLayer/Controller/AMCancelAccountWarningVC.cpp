/*
 * viewDidLoad builds the page once, top to bottom, with a running y: a heading, titled sections of
 * risk cells, then a footer with the continue button and the agreement row. The texts come from
 * two static lists matched by section index. The tick box's checked state is the one record of
 * consent: agreeTapped copies it to the continue button, and continueTapped reads it again before
 * it pushes the next page. Positions come from the screen width and the measured height of each
 * risk, so a longer text moves everything below it down.
 */
#include "AMCancelAccountWarningVC.h"

#include "QNMarkupLabel.h"
#include <QPalette>

#include "AMCancelAccountConditionVC.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "QNBaseWebViewController.h"
#include "QNConfig.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIImage_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"
#include "AMAccountCentreStyle.h"

#include <QLabel>
#include <QPointer>

namespace {
// Plain points, used as they stand, while the heading, section and row heights are scaled by
// rateHeight.
constexpr double kWarningSide = 30;
constexpr double kWarningFooterHeight = 150;

// Plain text format keeps Qt from reading anything in the text as markup. The label belongs to the
// given parent, and the caller still has to place it.
PZLabel *warningLabel(const QString &text, const QString &colour, const QFont &font, QWidget *parent)
{
    PZLabel *label = PZLabel::label(text, UIColor_PZ::shex(colour), font);
    label->setParent(parent);
    label->setTextFormat(Qt::PlainText);
    label->setBackgroundColor(std::nullopt);
    return label;
}

PZImage warningCircle(const QString &name)
{
    PZImage image;
    image.image = QNImageAsset::imageNamed(name);
    return image;
}
} // namespace

// Sets looks only. The dot and the label get their places in updateTitle, so a cell needs that
// call before it is measured or shown.
AMCancelAccountWarningTVCell::AMCancelAccountWarningTVCell(QWidget *parent) : QWidget(parent)
{
    m_dotImageView = new QLabel(this);
    UIView_PZ::setBackgroundColor(m_dotImageView, QBrush(UIColor_PZ::shex(AMAccountCentreStyle::kSecondaryTextHex)));
    // A radius of 1 on a dot 2 points wide and high makes it round.
    UIView_PZ::setCornerRadius(m_dotImageView, 1, UIRectCorner::allCorners);
    // Styled text: 13-point brand font in 757575, 6 points between lines, flush left.
    m_label = new QNMarkupLabel(this);
    m_label->setFont(UIFont_PZ::barndFontWithFontType(13));
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, UIColor_PZ::shex(AMAccountCentreStyle::kSecondaryTextHex));
    m_label->setPalette(colours);
    m_label->setLineSpacing(6);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Sets the text and the label's width together, because the wrapped height depends on both. On a
// screen 375 wide the label gets 305. Its height is the scaled 38 or the cell's own height,
// whichever is larger.
void AMCancelAccountWarningTVCell::updateTitle(const QString &title)
{
    m_label->setText(title);
    m_label->setGeometry(QRectF(40.5, 0, UIScreen_PZ::width() - 70, qMax(UIScreen_PZ::rateHeight(38), double(height())))
                             .toRect());
    // Centres the dot: in a cell 38 high, (38 - 2) / 2 puts it at 18, with 18 points above and 18
    // below.
    m_dotImageView->setGeometry(33, int((height() - 2) / 2), 2, 2);
}

// Follows a change of the row's height and keeps the label's x and width, so the line breaks that
// were measured stay valid. Qt holds this event back while the cell is hidden and delivers it when
// the cell is shown.
void AMCancelAccountWarningTVCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_label->setGeometry(m_label->x(), 0, m_label->width(), qMax(m_label->height(), height()));
    m_dotImageView->setGeometry(33, int((height() - 2) / 2), 2, 2);
}

AMCancelAccountWarningVC::AMCancelAccountWarningVC(const QString &verifyCode, const QString &msgId, QWidget *parent)
    : QNBaseViewController(parent), m_verifyCode(verifyCode), m_msgId(msgId)
{
    setWindowTitle(QStringLiteral("注销账号"));
}

AMCancelAccountWarningVC::~AMCancelAccountWarningVC() = default;

// The number of titles decides how many sections viewDidLoad builds, and each index here must
// match the same index in dataArray().
QStringList AMCancelAccountWarningVC::sectionTitles()
{
    return {QStringLiteral("永久注销，无法登录"), QStringLiteral("所有产品数据、资产权益将无法找回")};
}

// One inner list for each title. viewDidLoad shows at most one text of the first section and three
// of the second, so a further text also needs the row count there raised.
QList<QStringList> AMCancelAccountWarningVC::dataArray()
{
    return {{QStringLiteral("泰珑账号一旦注销无法登录，且会解除与第三方账号的绑定关系")},
            {QStringLiteral("泰珑身份、账号信息、会员权益等资产将清空且无法恢复"),
             QStringLiteral("账号注销后视作自动放弃所有权益"),
             QStringLiteral("账号注销后不代表注销前该账号的行为和相关责任得到豁免或减轻")}};
}

void AMCancelAccountWarningVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    const double width = UIScreen_PZ::width();
    double y = 0;
    const double headerHeight = UIScreen_PZ::rateHeight(46);
    PZLabel *heading = warningLabel(QStringLiteral("注销账号有以下风险"), AMAccountCentreStyle::kTextHex,
                                    UIFont_PZ::barndMediumFont(16), this);
    heading->setFrame(QRectF(kWarningSide, y, width - kWarningSide, headerHeight));
    y += headerHeight;

    const QStringList titles = sectionTitles();
    const QList<QStringList> rows = dataArray();
    const double sectionHeight = UIScreen_PZ::rateHeight(49);
    const double rowHeight = UIScreen_PZ::rateHeight(38);
    for (int section = 0; section < titles.size(); ++section) {
        PZLabel *title = warningLabel(titles.at(section), AMAccountCentreStyle::kTextHex, UIFont_PZ::barndMediumFont(14), this);
        title->setFrame(QRectF(kWarningSide, y, width - 2 * kWarningSide, sectionHeight));
        y += sectionHeight;
        // One row in the first section, three in every other.
        const int count = section == 0 ? 1 : 3;
        // Both limits hold: the fixed count and the texts present. value() gives an empty list for
        // a section without texts, so the at() calls below stay in range.
        for (int row = 0; row < count && row < rows.value(section).size(); ++row) {
            auto *cell = new AMCancelAccountWarningTVCell(this);
            cell->setGeometry(QRectF(0, y, width, rowHeight).toRect());
            // Has to run before the height is measured, since it sets the text and the label width
            // that heightForWidth works from.
            cell->updateTitle(rows.at(section).at(row));
            // A risk of two lines with their spacing needs more than the 38 points: the row grows
            // to hold it whole rather than let it run over the next row.
            const double needed = qMax(rowHeight, double(cell->label()->heightForWidth(cell->label()->width())));
            // With a row height of 38 and a text that needs 42, the cell becomes 42 high and the
            // next one starts 42 lower. y stays a double, so rounding does not add up from row to
            // row.
            cell->setGeometry(QRectF(0, y, width, needed).toRect());
            m_cells.append(cell);
            y += needed;
        }
    }

    auto *footer = new QWidget(this);
    // Starts where the last row ended. The frames of its children below count from the footer's
    // own top left corner.
    footer->setGeometry(QRectF(0, y, width, kWarningFooterHeight).toRect());
    UIView_PZ::setBackgroundColor(footer, QBrush(Qt::white));
    m_iknowBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("已知晓并接受风险，确定继续"),
                                       PZButtonShowType::normal);
    m_iknowBtn->setParent(footer);
    m_iknowBtn->setObjectName(QStringLiteral("iknowBtn"));
    const QRectF iknow(kWarningSide, UIScreen_PZ::rateHeight(50), width - 2 * kWarningSide, 48);
    m_iknowBtn->setFrame(iknow);
    // Blocked until the agreement is ticked.
    m_iknowBtn->setUserInteractionEnabled(false);

    // If the scaled 50 is 50, the button spans 50 to 98 and this row starts at 118.
    m_agreeBtn = new PZButton(QRectF(kWarningSide, iknow.bottom() + 20, 16, 16), footer);
    m_agreeBtn->setObjectName(QStringLiteral("agreeBtn"));
    m_agreeBtn->setCheckable(true);
    UIView_PZ::setBackgroundColor(m_agreeBtn, std::nullopt);
    m_agreeBtn->setBackgroundImage(warningCircle(QStringLiteral("am_icon_choose_circle_gary_normal")), UIControlState::normal);
    m_agreeBtn->setBackgroundImage(warningCircle(QStringLiteral("am_icon_choose_circle_gary_selected")),
                                   UIControlState::selected);
    PZLabel *hint = warningLabel(QStringLiteral("勾选即表示已阅读并同意"), AMAccountCentreStyle::kGreyTextHex,
                                 UIFont_PZ::barndFontWithFontType(11), footer);
    hint->setFrame(QRectF(50, iknow.bottom() + 20, 128, 15));
    m_agreementBtn = PZButton::button(QStringLiteral("《注销协议》"), UIColor_PZ::brandColor(1),
                                      UIFont_PZ::barndFontWithFontType(11));
    m_agreementBtn->setParent(footer);
    m_agreementBtn->setObjectName(QStringLiteral("agreementBtn"));
    // Starts at 178, where the hint before it ends, so the two read as one sentence.
    m_agreementBtn->setFrame(QRectF(50 + 128, iknow.bottom() + 20, 70, 15));

    // The blocks hold a QPointer, which turns null when the page is destroyed, so a late tap does
    // nothing.
    QPointer<AMCancelAccountWarningVC> self(this);
    m_agreeBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->agreeTapped();
    });
    m_iknowBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->continueTapped();
    });
    m_agreementBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->openAgreement();
    });
    // A child added to a parent that is already visible stays hidden in Qt until it is shown. This
    // loop stops at direct children, so the footer's own get a second one.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->show();
    for (QWidget *child : footer->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->show();
}

// Works both ways: clearing the box blocks the continue button again.
void AMCancelAccountWarningVC::agreeTapped()
{
    // The tap has already flipped the box.
    m_iknowBtn->setUserInteractionEnabled(m_agreeBtn->isChecked());
}

// Checks the box itself and does not rely on the button being blocked. The next page is created
// only once a navigation stack is found, so none is left without an owner.
void AMCancelAccountWarningVC::continueTapped()
{
    if (!m_agreeBtn->isChecked())
        return;
    if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(this))
        navigation->pushViewController(new AMCancelAccountConditionVC(m_verifyCode, m_msgId), true);
}

// The file name is appended directly to the configured address, with no slash added between them.
void AMCancelAccountWarningVC::openAgreement()
{
    QNBaseWebViewController::open(this, {QStringLiteral("%1logout.html").arg(QNConfig::sharedQNConfig().serverHtmlAddress()),
                                         std::nullopt});
}

#include "moc_AMCancelAccountWarningVC.cpp"
