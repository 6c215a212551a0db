/*
 * Draws one step of the timeline, each cell painting its own piece so that stacked cells read as
 * one line. dataFill chooses text, colours and fonts, while layoutTimeline works out the geometry
 * from the position flags and the size. Both flag setters, a fill and a resize end in
 * layoutTimeline. Colours are chosen in dataFill alone, so a flag changed afterwards moves the
 * line but does not recolour the step.
 */
#include "ECTaskProgressCell.h"

#include "ECTaskPagesStyle.h"
#include "ECTaskRecordTaskDetailModel.h"
#include "QNLine.h"

#include <QDateTime>
#include <QLabel>

namespace {
constexpr int kProgressLineLeft = 20;
constexpr int kProgressPoint = 10;
constexpr int kProgressTextLeft = 40;
constexpr int kProgressTextRight = 15;
constexpr int kProgressTextHeight = 20;
} // namespace

ECTaskProgressCell::ECTaskProgressCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_leftLineView(new QNLineView(ECTaskPagesStyle::hex(ECTaskPagesStyle::kTimelineHex), contentView(), 0.5))
    , m_pointView(new QWidget(contentView()))
    , m_contentLabel(new QLabel(contentView()))
{
    setShowsSeparator(false);
    // The timeline is the half-point hairline along the left edge of its one-point box.
    m_leftLineView->setEdge(Qt::LeftEdge);
    // Lets the plain widget paint the background and border that dataFill sets by style sheet.
    m_pointView->setAttribute(Qt::WA_StyledBackground, true);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The step text is the server's: shown as written, never read as markup.
    m_contentLabel->setTextFormat(Qt::PlainText);
}

void ECTaskProgressCell::setIsFirstCell(bool first)
{
    m_isFirstCell = first;
    layoutTimeline();
}

void ECTaskProgressCell::setIsLastCell(bool last)
{
    m_isLastCell = last;
    layoutTimeline();
}

void ECTaskProgressCell::dataFill(const QNBaseModelPtr &model)
{
    // Null leaves the cell as it was; any other model must be an
    // ECTaskRecordTaskProgressItemModel, as the cast is unchecked.
    auto step = std::static_pointer_cast<ECTaskRecordTaskProgressItemModel>(model);
    if (!step)
        return;
    // Milliseconds are cut to whole seconds, so 1999 becomes second 1, shown in local time. A
    // start of 0 gives no time instead of a date in 1970.
    const QString time = step->startTime == 0
                             ? QString()
                             : QDateTime::fromSecsSinceEpoch(step->startTime / 1000)
                                   .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m_contentLabel->setText(step->statusDesc + QStringLiteral("   ") + time);
    const QColor grey = ECTaskPagesStyle::hex(ECTaskPagesStyle::kStepTextHex);
    const QColor pointFill = ECTaskPagesStyle::hex(ECTaskPagesStyle::kTimelineHex);
    if (step->nowStatus) {
        // The current step has a colour of its own when it closes the timeline, so the last-cell
        // flag must be right by now.
        m_textColor = m_isLastCell ? ECTaskPagesStyle::hex(ECTaskPagesStyle::kCurrentLastStepHex)
                                   : ECTaskRecordStyle::theme("kMain_one");
        m_ringColor = m_textColor;
        m_contentLabel->setFont(ECTaskRecordStyle::semibold(15));
        m_pointView->setStyleSheet(QStringLiteral("background: white; border: 2px solid %1; border-radius: %2px;")
                                       .arg(ECTaskPagesStyle::css(m_textColor))
                                       .arg(kProgressPoint / 2));
    } else {
        m_textColor = grey;
        m_ringColor = QColor();
        m_contentLabel->setFont(ECTaskRecordStyle::regular(14));
        m_pointView->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                                       .arg(ECTaskPagesStyle::css(pointFill))
                                       .arg(kProgressPoint / 2));
    }
    QPalette pal = m_contentLabel->palette();
    pal.setColor(QPalette::WindowText, m_textColor);
    m_contentLabel->setPalette(pal);
    layoutTimeline();
}

void ECTaskProgressCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutTimeline();
}

void ECTaskProgressCell::layoutTimeline()
{
    const int w = width();
    const int h = height();
    const int centre = h / 2;
    // The line joins the first point to the last and runs no further.
    const int top = m_isFirstCell ? centre : 0;
    // At height 44 the centre is 22: a first cell draws from 22 to 44, a middle one from 0 to 44,
    // a last one from 0 to 22. A lone step gets 22 to 22, which hides the line.
    const int bottom = m_isLastCell ? centre : h;
    m_leftLineView->setGeometry(kProgressLineLeft, top, 1, qMax(0, bottom - top));
    m_leftLineView->setVisible(bottom > top);
    m_pointView->setGeometry(kProgressLineLeft - kProgressPoint / 2, centre - kProgressPoint / 2, kProgressPoint,
                             kProgressPoint);
    // The point spans x 15 to 25 across the line at 20 and must lie on top, or the line would run
    // through the white middle of a ring.
    m_pointView->raise();
    m_contentLabel->setGeometry(kProgressTextLeft, centre - kProgressTextHeight / 2,
                                qMax(0, w - kProgressTextLeft - kProgressTextRight), kProgressTextHeight);
}

#include "moc_ECTaskProgressCell.cpp"
