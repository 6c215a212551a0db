/*
 * Shows a menu entry as a tappable row and hands the entry to the callback when a press and its
 * release both land in the row. The constructor fills the labels first and then sizes the row from
 * its title; resizeEvent places the parts inside whatever width the row is given later.
 */
#include "QNMWBHeaderPopView.h"

#include "QNImageAsset.h"
#include "QNLine.h"
#include "QNMergeWorkBenchStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace S = QNMergeWorkBenchStyle;

namespace {
constexpr int kPopIconLeft = 10;
constexpr int kPopIconSize = 12;
constexpr int kPopTitleGap = 6;
constexpr int kTitleRight = 10;
constexpr int kPopTitleTop = 13;
constexpr int kPopTitleHeight = 14;
constexpr int kLineInset = 10;
} // namespace

QNMWBHeaderPopView::QNMWBHeaderPopView(const QNMWBHeaderPopModel &model,
                                       std::function<void(const QNMWBHeaderPopModel &)> clickBlock, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_clickBlock(std::move(clickBlock))
{
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QNMWBHeaderPopView { background-color: white; }"));
    m_icon = new QLabel(this);
    m_icon->setScaledContents(true);
    m_icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(model.icon)));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    QFont font = m_titleLabel->font();
    font.setPixelSize(12);
    m_titleLabel->setFont(font);
    m_titleLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QString::fromLatin1(S::kMainText)));
    m_titleLabel->setText(model.title);
    // Half a point along the row's bottom: the screen's thinnest line, not a whole point.
    auto *line = new QNLineView(S::hex(S::kSeparator), this, 0.5);
    line->setEdge(Qt::BottomEdge);
    m_line = line;
    m_line->setVisible(model.isShowLine);
    // Has to follow setText, since the width is measured from the title label.
    resize(preferredWidth(), kRowHeight);
}

int QNMWBHeaderPopView::preferredWidth() const
{
    // A title 48 wide gives 10 + 12 + 6 + 48 + 10 = 86.
    return kPopIconLeft + kPopIconSize + kPopTitleGap + m_titleLabel->sizeHint().width() + kTitleRight;
}

void QNMWBHeaderPopView::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from going on to the parent and makes this row receive the
    // release.
    m_pressed = true;
    event->accept();
}

void QNMWBHeaderPopView::mouseReleaseEvent(QMouseEvent *event)
{
    // Sliding off the row before letting go cancels the tap.
    const bool tapped = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tapped && m_clickBlock)
        m_clickBlock(m_model);
}

void QNMWBHeaderPopView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_icon->setGeometry(kPopIconLeft, (height() - kPopIconSize) / 2, kPopIconSize, kPopIconSize);
    const int titleLeft = kPopIconLeft + kPopIconSize + kPopTitleGap;
    // The row may be narrower than preferredWidth; the title then shrinks, down to 0, and the icon
    // keeps its size.
    m_titleLabel->setGeometry(titleLeft, kPopTitleTop, std::max(0, width() - titleLeft - kTitleRight), kPopTitleHeight);
    // The widget is one point high at the very bottom; the thinner line is drawn along its lower
    // edge.
    m_line->setGeometry(kLineInset, height() - 1, std::max(0, width() - 2 * kLineInset), 1);
}

#include "moc_QNMWBHeaderPopView.cpp"
