/*
 * Shows one order as stacked text lines with a status at the top right and a button below it.
 * loadDataWith stores the record and refreshes every text, while the record's waiting and guide
 * checks decide the status colour and which parts are visible. A click on the button goes through
 * disposeAction to the callback set by the cell's user. heightFor answers the row height from the
 * record alone, so no cell is needed to measure a row.
 */
#include "ECApptOrderListCell.h"

#include "ECAppointmentStyle.h"

#include <QLabel>
#include <QPushButton>

namespace {
QLabel *aolcLabel(QWidget *parent, const char *name, double size, const char *colourId, bool bold = false)
{
    namespace S = ECAppointmentStyle;
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Names and titles come from data, so plain text keeps any markup in them from being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setFont(S::systemFont(size, bold));
    S::setTextColor(label, S::theme(colourId));
    return label;
}
} // namespace

ECApptOrderListCell::ECApptOrderListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECAppointmentStyle;
    S::setBackground(this, S::hex(S::kWhite));
    m_titleLabel = aolcLabel(contentView(), "titleLabel", 16, S::kMainTwoId, true);
    m_statusLabel = aolcLabel(contentView(), "statusLabel", 14, S::kMainFourId);
    m_statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_clientLabel = aolcLabel(contentView(), "clientLabel", 14, S::kMainThreeId);
    m_timeLabel = aolcLabel(contentView(), "timeLabel", 14, S::kMainThreeId);
    m_guideLabel = aolcLabel(contentView(), "guideLabel", 14, S::kMainThreeId);
    m_moreButton = new QPushButton(QStringLiteral("处理"), contentView());
    m_moreButton->setObjectName(QStringLiteral("moreButton"));
    m_moreButton->setFont(S::systemFont(13));
    m_moreButton->setFlat(true);
    m_moreButton->setCursor(Qt::PointingHandCursor);
    // A flat button normally leaves its background unpainted, so without this fill the Button
    // colour set next would not show.
    m_moreButton->setAutoFillBackground(true);
    S::setBackground(m_moreButton, S::theme(S::kMainOneId), {QPalette::Button});
    S::setTextColor(m_moreButton, S::hex(S::kWhite));
    connect(m_moreButton, &QPushButton::clicked, this, &ECApptOrderListCell::disposeAction);
    setShowsSeparator(false);
}

double ECApptOrderListCell::heightFor(const ECApptOrderListSubDataInfo &record)
{
    namespace S = ECAppointmentStyle;
    // Uses the same hasGuide check that shows the guide line in loadDataWith; the two must stay in
    // step, or the line is cut off or leaves an empty strip.
    return record.hasGuide() ? S::kRowHeight + S::kGuideLineHeight : S::kRowHeight;
}

void ECApptOrderListCell::loadDataWith(const ECApptOrderListSubDataInfoPtr &record)
{
    if (!record)
        return;
    namespace S = ECAppointmentStyle;
    m_record = record;
    m_titleLabel->setText(record->reserveTitle);
    // Both values go in with one arg call, so a nickname that itself contains "%1" is not replaced
    // by the phone number.
    m_clientLabel->setText(QStringLiteral("客户：%1/%2").arg(record->userNickname, record->userPhone));
    m_timeLabel->setText(QStringLiteral("时段：%1").arg(record->reservePeriodTime));
    m_statusLabel->setText(record->statusName);
    S::setTextColor(m_statusLabel, S::theme(record->isWaiting() ? S::kMainOneId : S::kMainFourId));
    m_guideLabel->setText(QStringLiteral("预约导购：%1").arg(record->guideName));
    m_guideLabel->setVisible(record->hasGuide());
    m_moreButton->setVisible(record->isWaiting());
}

void ECApptOrderListCell::disposeAction()
{
    // Calling an empty std::function throws, hence the check. loadDataWith does not touch the
    // callback, so a reused cell keeps the earlier one until it is set again.
    if (disposeCallBack)
        disposeCallBack();
}

void ECApptOrderListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    namespace S = ECAppointmentStyle;
    const int w = contentView()->width();
    const int statusWidth = 90;
    m_titleLabel->setGeometry(S::kSide, 12, qMax(0, w - 2 * S::kSide - statusWidth - 10), 24);
    m_statusLabel->setGeometry(w - S::kSide - statusWidth, 12, statusWidth, 24);
    // The three lower lines stop 10 pixels short of the button's column, even when the button is
    // hidden.
    const int textWidth = qMax(0, w - 2 * S::kSide - S::kHandleWidth - 10);
    m_clientLabel->setGeometry(S::kSide, 42, textWidth, 20);
    m_timeLabel->setGeometry(S::kSide, 64, textWidth, 20);
    // The guide line comes last, 22 pixels below the time line, so hiding it moves nothing else.
    m_guideLabel->setGeometry(S::kSide, 86, textWidth, 20);
    m_moreButton->setGeometry(w - S::kSide - S::kHandleWidth, 56, S::kHandleWidth, S::kHandleHeight);
}

#include "moc_ECApptOrderListCell.cpp"
