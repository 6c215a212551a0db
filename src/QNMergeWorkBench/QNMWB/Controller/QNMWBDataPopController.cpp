/*
 * Places a bubble under a tapped figure's frame and fits the text into it. The factory stores the
 * text, frame and text width on the page; viewDidLoad and each resize then run calcXY, which
 * derives the whole layout from those three values, so it can be repeated for a new page width.
 */
#include "QNMWBDataPopController.h"

#include <QFontMetricsF>
#include <QLabel>
#include "QNMarkupLabel.h"
#include "QNMergeWorkBenchStyle.h"

#include <cmath>

namespace {
constexpr double kMargin = 5;
constexpr double kTopGap = 8;
constexpr int kLabelTop = 10;
constexpr int kLabelSide = 5;
constexpr int kLabelHeight = 20;
constexpr int kBubbleHeight = 40;
constexpr int kPointerWidth = 12;
constexpr int kPointerHeight = 8;
} // namespace

QNMWBDataPopController::QNMWBDataPopController(QWidget *parent) : QNMWBPublicPopController(parent)
{
    m_backgroundColor = QNMergeWorkBenchStyle::kDataPopDimColor;
    m_dataLabel = new QNMarkupLabel(QNMarkup::composedRules(), popContainer());
    m_arrow = new QWidget(this);
    m_arrow->setAttribute(Qt::WA_StyledBackground);
    m_arrow->setStyleSheet(QStringLiteral("background-color: cyan;"));
}

QNMWBDataPopController *QNMWBDataPopController::popWithAttrStr(const QString &attrStr, const QRectF &rect, double width)
{
    auto *pop = qobject_cast<QNMWBDataPopController *>(popWithClassName(QStringLiteral("QNMWBDataPopController")));
    // Null when the page created by name is not of this class, so callers must check the result.
    if (!pop)
        return nullptr;
    pop->m_attrStr = attrStr;
    pop->m_rect = rect;
    pop->m_width = width;
    return pop;
}

void QNMWBDataPopController::viewDidLoad()
{
    m_dataLabel->setText(m_attrStr);
    calcXY();
}

void QNMWBDataPopController::resizeEvent(QResizeEvent *event)
{
    QNMWBPublicPopController::resizeEvent(event);
    calcXY();
}

void QNMWBDataPopController::calcXY()
{
    const double screen = width();
    const double top = m_rect.y() + m_rect.height() + kTopGap;
    const double centre = m_rect.x() + m_rect.width() / 2;
    // The 10 is the label's two side insets and has to match the 2 * kLabelSide in bubbleWidth
    // below.
    const double half = (m_width + 10) / 2;
    double left = centre - half;
    double right = centre + half;
    bool leftClamped = false;
    bool rightOverflow = false;
    if (left < kMargin) {
        right += kMargin - left;
        left = kMargin;
        leftClamped = true;
    }
    // On a page 400 wide, a 60 wide text centred at 380 spans 345 to 415, past 395, so the bubble
    // shifts left to 325. If that shift also hits the left margin, the bubble takes the page width
    // less both margins.
    if (right > screen - kMargin) {
        rightOverflow = true;
        if (!leftClamped) {
            left -= right - (screen - kMargin);
            right = screen - kMargin;
            if (left < kMargin) {
                left = kMargin;
                leftClamped = true;
            }
        }
    }
    double bubbleWidth = m_width + 2 * kLabelSide;
    if (rightOverflow && leftClamped) {
        left = kMargin;
        bubbleWidth = screen - 2 * kMargin;
    } else if (rightOverflow) {
        left = screen - kMargin - bubbleWidth;
    }
    popContainer()->setGeometry(QRectF(left, top, bubbleWidth, kBubbleHeight).toRect());
    const int labelWidth = std::max(0, popContainer()->width() - 2 * kLabelSide);
    m_dataLabel->setGeometry(kLabelSide, kLabelTop, labelWidth, kLabelHeight);
    // The half point absorbs the rounding of the frame to whole pixels, which alone should not cut
    // the text.
    if (labelWidth + 0.5 < m_width) {
        // Cut in the middle: the figure's first and last digits stay.
        const QString plain = QNMarkup::plainText(m_attrStr, QNMarkup::composedRules());
        // The label parses markup, so the shortened plain text is escaped first.
        m_dataLabel->setText(QNMarkup::escaped(QFontMetricsF(m_dataLabel->font()).elidedText(plain, Qt::ElideMiddle, labelWidth)));
    } else {
        // Restores the full text after an earlier, narrower layout cut it.
        m_dataLabel->setText(m_attrStr);
    }
    // Centred on the figure rather than the bubble, so it still points at the figure after a
    // shift; its height fills the gap between them.
    m_arrow->setGeometry(int(std::lround(centre - kPointerWidth / 2.0)), int(std::lround(top - kPointerHeight)),
                         kPointerWidth, kPointerHeight);
}

#include "moc_QNMWBDataPopController.cpp"
