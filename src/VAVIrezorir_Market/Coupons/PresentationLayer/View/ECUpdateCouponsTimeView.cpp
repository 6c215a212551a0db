/*
 * Draws the validity section as a header row above two equal columns, and switches the columns
 * between dates and day counts. Edit mode and the expiry type are the shared state: both setters
 * store their value and run applyLook, which sets the colours and then lets applyStyle set texts,
 * visibility, enabled states and pictures. Type 2 means day counts, any other type but 0 means
 * fixed dates, and 0 means no style has been given yet. loadData wipes the dates and day fields,
 * so dataFill has to come after it. Taps land on transparent buttons, whose handlers check the
 * state again before they run the page's callback.
 */
#include "ECUpdateCouponsTimeView.h"

#include "ECEditGateTextField.h"
#include "ECUpdateCouponsInputRule.h"
#include "ECUpdateCouponsStyle.h"
#include "ECUpdateCouponsViewModel.h"
#include "NSString_QNExtension.h"
#include "QNImageAsset.h"
#include "QNString.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace {
// The header and body heights add up to the minimum height of 120, and resizeEvent starts the
// columns where the header ends. A column uses 28 for its caption and 34 for its value, so 8 of
// the 70 stay free below.
constexpr int kUcfCouponTimeHeaderHeight = 50;
constexpr int kUcfCouponTimeBodyHeight = 70;
const QString kUcfCouponDateFormat = QStringLiteral("yyyy年MM月dd日");

// Puts an input gate on a day field: the rule gets the text as it stands plus the proposed edit,
// and its answer decides. The kind picks which of the two day rules applies.
void ucfCouponGateDays(ECEditGateTextField *field, ECUpdateCouponsInputRule::Field kind)
{
    // This is only a hint to on-screen keyboards and stops no typed or pasted letter; shouldChange
    // does the checking.
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    field->setFrame(false);
    // The closure is stored in the field it points to, so the captured pointer does not need a
    // guard of its own.
    field->shouldChange = [field, kind](qsizetype location, qsizetype length, const QString &replacement) {
        return ECUpdateCouponsInputRule::acceptsChange(kind, field->text(), location, length, replacement);
    };
}

QPushButton *ucfCouponTapArea(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

ECUpdateCouponsTimeView::ECUpdateCouponsTimeView(QWidget *parent) : QNBaseXIbMoldView(parent)
{
    setMinimumHeight(kUcfCouponTimeHeaderHeight + kUcfCouponTimeBodyHeight);
    m_timeImageView = new QLabel(this);
    m_timeImageView->setScaledContents(true);
    m_timeTitleLabel = new QLabel(this);
    m_timeRightImageView = new QLabel(this);
    m_timeRightImageView->setScaledContents(true);
    m_timeLeftTipsLabel = new QLabel(this);
    m_timeRightTipsLabel = new QLabel(this);
    m_timeLeftDateLabel = new QLabel(this);
    m_timeLeftDateLabel->setObjectName(QStringLiteral("timeLeftDateLabel"));
    m_timeRightDateLabel = new QLabel(this);
    m_timeRightDateLabel->setObjectName(QStringLiteral("timeRightDateLabel"));
    m_timeLeftDayTF = new ECEditGateTextField(this);
    m_timeLeftDayTF->setObjectName(QStringLiteral("timeLeftDayTF"));
    m_timeRightDayTF = new ECEditGateTextField(this);
    m_timeRightDayTF->setObjectName(QStringLiteral("timeRightDayTF"));
    m_timeLeftDayUnitLabel = new QLabel(QStringLiteral("天"), this);
    m_timeRightDayUnitLabel = new QLabel(QStringLiteral("天"), this);
    ucfCouponGateDays(m_timeLeftDayTF, ECUpdateCouponsInputRule::Field::StartDays);
    ucfCouponGateDays(m_timeRightDayTF, ECUpdateCouponsInputRule::Field::ValidDays);
    // The tap areas lie over what they open; the day fields are never under one (the date
    // areas are hidden with the dates).
    m_timeSectionArrowBtn = ucfCouponTapArea(this, "timeSectionArrowBtn");
    m_timeLeftBtn = ucfCouponTapArea(this, "timeLeftBtn");
    m_timeRightBtn = ucfCouponTapArea(this, "timeRightBtn");
    connect(m_timeSectionArrowBtn, &QPushButton::clicked, this, [this] { onClickTimeSectionArrowBtnAction(); });
    connect(m_timeLeftBtn, &QPushButton::clicked, this, [this] { onClickSelectTimeLeftAction(); });
    connect(m_timeRightBtn, &QPushButton::clicked, this, [this] { onClickSelectTimeRightAction(); });
}

// Places everything by hand, as no layout is used. At width 360 each half is 180 and each column
// 150 wide, starting at 15 and 195; a day field is then 126 wide, followed by a gap of 4 and the
// unit of 20, which ends flush with the column.
void ECUpdateCouponsTimeView::resizeEvent(QResizeEvent *event)
{
    QNBaseXIbMoldView::resizeEvent(event);
    const int m = ECUpdateCouponsStyle::kMargin;
    const int w = width();
    const int hh = kUcfCouponTimeHeaderHeight;
    m_timeImageView->setGeometry(m, (hh - 18) / 2, 18, 18);
    // The title stops 16 short of the arrow picture: it ends at w - m - 34 and the arrow starts at
    // w - m - 18.
    m_timeTitleLabel->setGeometry(m + 26, 0, w - 2 * m - 60, hh);
    m_timeRightImageView->setGeometry(w - m - 18, (hh - 18) / 2, 18, 18);
    m_timeSectionArrowBtn->setGeometry(0, 0, w, hh);
    const int half = w / 2;
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? m : half + m;
        const int cw = half - 2 * m;
        QLabel *tips = side == 0 ? m_timeLeftTipsLabel : m_timeRightTipsLabel;
        QLabel *date = side == 0 ? m_timeLeftDateLabel : m_timeRightDateLabel;
        ECEditGateTextField *days = side == 0 ? m_timeLeftDayTF : m_timeRightDayTF;
        QLabel *unit = side == 0 ? m_timeLeftDayUnitLabel : m_timeRightDayUnitLabel;
        QPushButton *tap = side == 0 ? m_timeLeftBtn : m_timeRightBtn;
        tips->setGeometry(x, hh, cw, 28);
        // The date and the day field with its unit take the same place on purpose; applyStyle
        // shows one or the other.
        date->setGeometry(x, hh + 28, cw, 34);
        days->setGeometry(x, hh + 28, cw - 24, 34);
        unit->setGeometry(x + cw - 20, hh + 28, 20, 34);
        tap->setGeometry(side == 0 ? 0 : half, hh, half, kUcfCouponTimeBodyHeight);
    }
}

// Resets the section to its starting look and contents. It also clears what dataFill wrote, so a
// record has to be filled in again afterwards.
void ECUpdateCouponsTimeView::loadData()
{
    ECUpdateCouponsStyle::setPlaceholder(m_timeLeftDayTF, QStringLiteral("0"));
    ECUpdateCouponsStyle::setPlaceholder(m_timeRightDayTF, QStringLiteral("0"));
    m_timeLeftDateLabel->clear();
    m_timeRightDateLabel->clear();
    m_timeLeftDayTF->clear();
    m_timeRightDayTF->clear();
    // Until the page gives a style and a mode the section shows fixed dates, editable.
    const bool editCoupons = std::exchange(m_editCoupons, false);
    // The real mode and type are set aside while applyLook runs once as editable fixed dates, then
    // put back. This first pass gives the section its texts and pictures even while the type is
    // still 0, when applyLook alone would only set colours.
    const qint64 shown = std::exchange(m_expireDateType, 1);
    applyLook();
    m_editCoupons = editCoupons;
    m_expireDateType = shown;
    // With type 0 and no edit mode the first pass is already the final look, so a second one is
    // not needed.
    if (m_expireDateType != 0 || m_editCoupons)
        applyLook();
    // A new coupon starts with the view model's current start and expiry times. In edit mode both
    // dates stay blank until dataFill brings the record's own.
    if (!m_editCoupons) {
        m_timeLeftDateLabel->setText(QNString::dateWithTimeInterval(
            qint64(ECUpdateCouponsViewModel::currentStartTimeStamp()), kUcfCouponDateFormat));
        m_timeRightDateLabel->setText(QNString::dateWithTimeInterval(
            qint64(ECUpdateCouponsViewModel::currentExpireTimeStamp()), kUcfCouponDateFormat));
    }
}

// May be called before or after setExpireDateType: each works the look out afresh from both stored
// values.
void ECUpdateCouponsTimeView::setEditCoupons(bool editCoupons)
{
    m_editCoupons = editCoupons;
    applyLook();
}

// Going back to 0 changes colours only; the arrangement of dates or day fields shown before stays.
void ECUpdateCouponsTimeView::setExpireDateType(qint64 expireDateType)
{
    m_expireDateType = expireDateType;
    applyLook();
}

// A pixmap does not keep the name it was loaded by, so the name is stored beside it as a property
// that can be read back from the label.
void ECUpdateCouponsTimeView::setImage(QLabel *view, const QString &name)
{
    view->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(name)));
    view->setProperty("imageName", name);
}

// Sets the text colours for the present mode, then passes on to applyStyle if a style is known.
void ECUpdateCouponsTimeView::applyLook()
{
    using namespace ECUpdateCouponsStyle;
    const bool edit = m_editCoupons;
    setTextColor(m_timeTitleLabel, edit ? lockedText() : timeTitle());
    setTextColor(m_timeLeftDateLabel, edit ? lockedText() : editableText());
    setTextColor(m_timeLeftTipsLabel, edit ? lockedText() : caption());
    setTextColor(m_timeLeftDayTF, edit ? lockedText() : editableText());
    setTextColor(m_timeLeftDayUnitLabel, edit ? lockedText() : editableText());
    // The end date keeps its editable colour in edit mode too, because a fixed-date coupon's end
    // can still be changed. Its caption follows the same idea: bright with fixed dates, grey with
    // day counts.
    setTextColor(m_timeRightDateLabel, editableText());
    setTextColor(m_timeRightTipsLabel,
                 edit ? (m_expireDateType == 2 ? lockedText() : brightText()) : caption());
    setTextColor(m_timeRightDayTF, edit ? lockedText() : editableText());
    setTextColor(m_timeRightDayUnitLabel, edit ? lockedText() : editableText());
    if (m_expireDateType != 0)
        applyStyle();
}

// Arranges the section for the style. Every property that depends on the style or mode is set in
// both directions, so switching back and forth leaves nothing behind from the earlier state.
void ECUpdateCouponsTimeView::applyStyle()
{
    const bool fixed = m_expireDateType != 2;
    const bool edit = m_editCoupons;
    m_timeLeftDateLabel->setVisible(fixed);
    m_timeRightDateLabel->setVisible(fixed);
    // The casts give the fields and labels one common pointer type, which the braced list needs.
    for (QWidget *w : {static_cast<QWidget *>(m_timeLeftDayTF.data()), static_cast<QWidget *>(m_timeRightDayTF.data()),
                       static_cast<QWidget *>(m_timeLeftDayUnitLabel.data()),
                       static_cast<QWidget *>(m_timeRightDayUnitLabel.data())})
        w->setVisible(!fixed);
    m_timeTitleLabel->setText(fixed ? QStringLiteral("固定起止期限") : QStringLiteral("领取后"));
    m_timeLeftTipsLabel->setText(fixed ? QStringLiteral("开始时间") : QStringLiteral("领取后生效"));
    m_timeRightTipsLabel->setText(fixed ? QStringLiteral("结束时间") : QStringLiteral("领取后有效"));
    // The date areas exist only over the dates; in edit mode only the end stays open.
    m_timeLeftBtn->setVisible(fixed);
    m_timeRightBtn->setVisible(fixed);
    m_timeLeftBtn->setEnabled(fixed && !edit);
    m_timeRightBtn->setEnabled(fixed);
    m_timeSectionArrowBtn->setEnabled(!edit);
    // A field is open only with day counts outside edit mode. Disabling it does not change its
    // colour, since applyLook sets the colour for the disabled state as well.
    m_timeLeftDayTF->setEnabled(!fixed && !edit);
    m_timeRightDayTF->setEnabled(!fixed && !edit);
    // Keeps the transparent buttons above their sibling labels and fields, so that they get the
    // clicks.
    m_timeLeftBtn->raise();
    m_timeRightBtn->raise();
    m_timeSectionArrowBtn->raise();
    if (fixed) {
        setImage(m_timeImageView, edit ? QStringLiteral("ec_coupons_uc_time_fixed_gray")
                                       : QStringLiteral("ec_coupons_uc_time_fixed"));
    } else {
        setImage(m_timeImageView, edit ? QStringLiteral("ec_coupons_uc_time_gray") : QStringLiteral("ec_coupons_uc_time"));
    }
    // The grey arrow's name is not the normal name plus a suffix, so both have to be written out.
    setImage(m_timeRightImageView, edit ? QStringLiteral("ec_coupons_uc_inventory_arrow_down_gray")
                                        : QStringLiteral("ec_coupons_uc_arrow_down"));
}

namespace {
// Empty gives -1 so that callers can tell it from a typed 0, which is a valid number of days until
// effect. " 30 " gives 30; text that cannot be read as a whole number gives 0, as toLongLong does
// on failure.
qint64 ucfCouponDaysOf(const QLineEdit *field)
{
    const QString text = NSString_QNExtension::trimBothEndsSpaceAndNewline(field->text());
    return text.isEmpty() ? -1 : text.toLongLong();
}
} // namespace

// Reads the field even while it is hidden, so with fixed dates it still returns a number; check
// expireDateType before using it.
qint64 ECUpdateCouponsTimeView::startDayCount() const { return ucfCouponDaysOf(m_timeLeftDayTF); }

qint64 ECUpdateCouponsTimeView::expDayCount() const { return ucfCouponDaysOf(m_timeRightDayTF); }

// Fills the dates and the day counts whatever the record's type, so that the other pair is ready
// if the style is switched. The type is set last and brings the look up to date; edit mode is left
// as it was.
void ECUpdateCouponsTimeView::dataFill(const ECCouponsManagePageListModel &record)
{
    paramsModel = record;
    m_timeLeftDateLabel->setText(QNString::dateWithTimeInterval(record.startDate, kUcfCouponDateFormat));
    m_timeRightDateLabel->setText(QNString::dateWithTimeInterval(record.expireDate, kUcfCouponDateFormat));
    m_timeLeftDayTF->setText(QString::number(record.startDayCount));
    m_timeRightDayTF->setText(QString::number(record.expDayCount));
    setExpireDateType(record.expireDateType);
}

// The handlers are public and can be called without a click, so the edit lock is checked here as
// well as on the button. An unset callback is skipped, since calling an empty std::function
// throws.
void ECUpdateCouponsTimeView::onClickTimeSectionArrowBtnAction()
{
    if (m_editCoupons)
        return;
    if (onClickTimeSectionArrowBtnBlock)
        onClickTimeSectionArrowBtnBlock();
}

// Opens for fixed dates outside edit mode only; type 0 counts as fixed here.
void ECUpdateCouponsTimeView::onClickSelectTimeLeftAction()
{
    if (m_editCoupons || m_expireDateType == 2)
        return;
    if (onClickSelectTimeLeftBlock)
        onClickSelectTimeLeftBlock();
}

// Edit mode is not checked, unlike for the start date: the end date stays open there.
void ECUpdateCouponsTimeView::onClickSelectTimeRightAction()
{
    if (m_expireDateType == 2)
        return;
    if (onClickSelectTimeRightBlock)
        onClickSelectTimeRightBlock();
}

#include "moc_ECUpdateCouponsTimeView.cpp"
