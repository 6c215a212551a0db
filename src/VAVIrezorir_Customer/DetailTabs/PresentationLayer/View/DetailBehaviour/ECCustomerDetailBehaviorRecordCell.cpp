/*
 * Shows one visit as a title line with a detail button, three rows of paired fields and a last
 * field on its own row. The constructor creates the widgets without positions, dataFill sets the
 * caption and value texts, and layoutLabels computes the geometry by hand. Both dataFill and
 * resizeEvent end in layoutLabels, so the fields are placed whichever comes first. A click on the
 * button is handed to didClickDetailBlock.
 */
#include "ECCustomerDetailBehaviorRecordCell.h"

#include "ECCustomerDetailBehaviorRecordModel.h"
#include "ECCustomerDetailTabsStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace ECTabsStyle = ECCustomerDetailTabsStyle;

namespace {
// Word wrap stays off, because layoutLabels gives these labels a fixed height of a single line; a
// value wider than its box is cut off.
QLabel *behaviorRecordLabel(QWidget *parent, bool bold)
{
    auto *label = new QLabel(parent);
    label->setFont(ECTabsStyle::systemFont(13, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ECTabsStyle::theme("kMain_three"));
    label->setPalette(palette);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// "<caption><value>"; a missing value adds nothing.
QString behaviorRecordField(const char *caption, const QString &value)
{
    // Joins the parts directly instead of using a placeholder, so a percent sign in a server text
    // is kept as it is.
    return QString::fromUtf8(caption) + value;
}
} // namespace

ECCustomerDetailBehaviorRecordCell::ECCustomerDetailBehaviorRecordCell(CellStyle style, const QString &reuseIdentifier,
                                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_timeTitleLabel = behaviorRecordLabel(content, true);
    m_detailBtn = new QPushButton(QStringLiteral("详情"), content);
    m_detailBtn->setFlat(true);
    m_detailBtn->setFont(ECTabsStyle::systemFont(13));
    // Right alignment ends the text at the cell's right inset, in line with the right column of
    // fields.
    m_detailBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; text-align: right; color: %1; }")
                                   .arg(ECTabsStyle::theme("kMain_one").name()));
    m_detailBtn->setCursor(Qt::PointingHandCursor);
    // The handler gets no argument telling which visit was tapped, so it must carry that itself
    // and be replaced when the cell is reused for another visit. It is read at click time and may
    // be unset.
    connect(m_detailBtn, &QPushButton::clicked, this, [this] {
        if (didClickDetailBlock)
            didClickDetailBlock();
    });
    m_sourceLabel = behaviorRecordLabel(content, false);
    m_storeLabel = behaviorRecordLabel(content, false);
    m_enterLabel = behaviorRecordLabel(content, false);
    m_leaveLabel = behaviorRecordLabel(content, false);
    m_guideLabel = behaviorRecordLabel(content, false);
    m_jianyouLabel = behaviorRecordLabel(content, false);
    m_enterTypeLabel = behaviorRecordLabel(content, false);
    setSeparatorInset(QMargins(ECTabsStyle::kInset, 0, ECTabsStyle::kInset, 0));
    setLayoutMargins(QMargins());
    setPreservesSuperviewLayoutMargins(false);
}

// A null inType prints as "-", while an empty but non-null one leaves the bare caption. The other
// fields show their caption alone in both cases.
void ECCustomerDetailBehaviorRecordCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast trusts the caller on the model's type and only null is caught; a null model leaves
    // the former visit's texts standing.
    const auto visit = std::static_pointer_cast<ECCustomerDetailBehaviorRecordModel>(model);
    if (!visit)
        return;
    m_timeTitleLabel->setText(visit->showTimeHeader());
    m_sourceLabel->setText(behaviorRecordField("渠道：", visit->statTypeName));
    m_storeLabel->setText(behaviorRecordField("门店：", visit->storeName));
    m_enterLabel->setText(behaviorRecordField("进入：", visit->inPageName));
    m_leaveLabel->setText(behaviorRecordField("退出：", visit->outPageName));
    m_guideLabel->setText(behaviorRecordField("分享导购：", visit->sharedGuide));
    m_jianyouLabel->setText(behaviorRecordField("分享荐友：", visit->sharedTuike));
    // Only the way in has a stand-in when the server leaves it out.
    m_enterTypeLabel->setText(behaviorRecordField("进入方式：", visit->inType.isNull() ? QStringLiteral("-") : visit->inType));
    // The geometry depends on the width and the font, not on the texts; this call places the
    // labels even when no resize event has come yet.
    layoutLabels();
}

void ECCustomerDetailBehaviorRecordCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutLabels();
}

// Recomputes every position from the current width, so it can be called repeatedly. The clamps to
// 0 keep a very narrow cell from producing negative widths.
void ECCustomerDetailBehaviorRecordCell::layoutLabels()
{
    const int width = this->width(); // the content view fills the cell once it is laid out
    const int inset = ECTabsStyle::kInset;
    const int lineHeight = QFontMetrics(ECTabsStyle::systemFont(13)).height();
    // The button is placed from the right edge: at a width of 375 it starts at 332, and the title
    // runs from 15 to 327, leaving a gap of 5.
    const int buttonLeft = width - inset - ECTabsStyle::kDetailButtonWidth;
    m_timeTitleLabel->setGeometry(inset, inset, std::max(0, buttonLeft - 5 - inset), ECTabsStyle::kTitleHeight);
    m_detailBtn->setGeometry(buttonLeft, inset + (ECTabsStyle::kTitleHeight - ECTabsStyle::kDetailButtonHeight) / 2,
                             ECTabsStyle::kDetailButtonWidth, ECTabsStyle::kDetailButtonHeight);
    // At a width of 375 the centre is 187: the left column runs from 15 to 182 and the right one
    // from 187 to 360.
    const int centre = width / 2;
    const int leftWidth = std::max(0, centre - 5 - inset);
    const int rightWidth = std::max(0, width - inset - centre);
    // The first field row starts at 15 + 18 + 15 = 48, below the title line.
    int y = inset + ECTabsStyle::kTitleHeight + inset;
    const QList<std::pair<QLabel *, QLabel *>> rows{
        {m_sourceLabel, m_storeLabel}, {m_enterLabel, m_leaveLabel}, {m_guideLabel, m_jianyouLabel}};
    // With a line height of 18 the pairs sit at 48, 76 and 104, which leaves y at 132 for the last
    // field, ending at 150. The row height of 160 holds this up to a line height of 20 (78 + 4 *
    // 20 = 158); a bigger font or another row needs a taller cell.
    for (const auto &[left, right] : rows) {
        left->setGeometry(inset, y, leftWidth, lineHeight);
        right->setGeometry(centre, y, rightWidth, lineHeight);
        y += lineHeight + ECTabsStyle::kFieldGap;
    }
    // Uses the full width between the insets, since no field shares this row.
    m_enterTypeLabel->setGeometry(inset, y, std::max(0, width - 2 * inset), lineHeight);
}

#include "moc_ECCustomerDetailBehaviorRecordCell.cpp"
