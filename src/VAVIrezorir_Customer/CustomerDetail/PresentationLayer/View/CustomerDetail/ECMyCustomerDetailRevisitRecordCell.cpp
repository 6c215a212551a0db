/*
 * Shows one record as three lines, each a fixed caption with a value beside it. The constructor
 * makes all six labels through ecRevisitLabel, dataFill writes only the three values, and
 * resizeEvent pairs each caption with its value to place them line by line. A further line needs a
 * label pair, a text in dataFill and an entry in that list of pairs.
 */
#include "ECMyCustomerDetailRevisitRecordCell.h"

#include "ECCustomerDetailStyle.h"
#include "ECMyCustomerDetailRevisitRecordModel.h"

#include <QLabel>

namespace {
constexpr int kECRevisitMargin = 15;
constexpr int kECRevisitTop = 15;
constexpr int kECRevisitLine = 22;
constexpr int kECRevisitTitleWidth = 75;

// Makes a label owned by `parent`. `color` is one of the style's colour constants, turned into a
// QColor by hex(); without `text` the label starts empty, as the value labels do.
QLabel *ecRevisitLabel(QWidget *parent, const char *color, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ECCustomerDetailStyle::font(14));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(color));
    label->setPalette(pal);
    return label;
}
} // namespace

ECMyCustomerDetailRevisitRecordCell::ECMyCustomerDetailRevisitRecordCell(CellStyle style, const QString &reuseIdentifier,
                                                                         QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECCustomerDetailStyle;
    ECCustomerDetailStyle::paint(this, Qt::white);
    // The captions get their text here once, so a refill has no need to touch them.
    m_revisitTimeTitle = ecRevisitLabel(contentView(), kGreyColor, QStringLiteral("回访时间："));
    m_guideNameTitle = ecRevisitLabel(contentView(), kGreyColor, QStringLiteral("回访导购："));
    m_modeTitle = ecRevisitLabel(contentView(), kGreyColor, QStringLiteral("回访方式："));
    m_revisitTimeLabel = ecRevisitLabel(contentView(), kTitleColor);
    m_guideNameLabel = ecRevisitLabel(contentView(), kTitleColor);
    m_modeLabel = ecRevisitLabel(contentView(), kTitleColor);
}

void ECMyCustomerDetailRevisitRecordCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked: the model must be an ECMyCustomerDetailRevisitRecordModel or null.
    // Null empties the values and leaves the captions standing.
    auto record = std::static_pointer_cast<ECMyCustomerDetailRevisitRecordModel>(model);
    m_revisitTimeLabel->setText(record ? record->visitTime : QString());
    m_guideNameLabel->setText(record ? record->guiderName : QString());
    m_modeLabel->setText(record ? record->visitTypeDesc : QString());
}

void ECMyCustomerDetailRevisitRecordCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // Values start at 15 + 75 = 90, whatever the caption's text; at width 375 they are 375 - 90 -
    // 15 = 270 wide.
    const int valueLeft = kECRevisitMargin + kECRevisitTitleWidth;
    const int valueWidth = qMax(0, width() - valueLeft - kECRevisitMargin);
    // The order here is the order on screen, from top to bottom.
    const QList<QPair<QLabel *, QLabel *>> lines{{m_revisitTimeTitle, m_revisitTimeLabel},
                                                 {m_guideNameTitle, m_guideNameLabel},
                                                 {m_modeTitle, m_modeLabel}};
    for (int i = 0; i < lines.size(); ++i) {
        // Lines are 22 high with 4 between them, so they start at y 15, 41 and 67 and the last
        // ends at 89. The height of the cell plays no part, so a lower row would cut the last
        // line.
        const int y = kECRevisitTop + i * (kECRevisitLine + 4);
        lines.at(i).first->setGeometry(kECRevisitMargin, y, kECRevisitTitleWidth, kECRevisitLine);
        lines.at(i).second->setGeometry(valueLeft, y, valueWidth, kECRevisitLine);
    }
}

#include "moc_ECMyCustomerDetailRevisitRecordCell.cpp"
