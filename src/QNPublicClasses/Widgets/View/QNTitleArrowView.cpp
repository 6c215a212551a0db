/*
 * Lays out a title label and an arrow label as one centred group and turns a left click anywhere
 * on the view into a call of the stored action. The constructor, the factory, a new title and each
 * resize end in layoutGroup(), which works out the geometry afresh from the title's full text, the
 * width limit and the arrow's width. The size hint is the container's size, so it is only as
 * current as the last layoutGroup() run.
 */
#include "QNTitleArrowView.h"

#include "QNElidedText.h"
#include "QNImageAsset.h"
#include "QNScreen.h"
#include "QNWidgetControlsStyle.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QtMath>

namespace {
constexpr double kTitleArrowFontSize = 18;
constexpr double kTitleArrowScreenMargin = 100;
} // namespace

QNTitleArrowView::QNTitleArrowView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QNTitleArrowView"));
    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("container"));
    // Presses on the title or arrow reach this view, whose own handlers need both press and
    // release.
    m_container->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labTitle = new QLabel(m_container);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labTitle->setTextFormat(Qt::PlainText);
    m_labTitle->setFont(QNWidgetControlsStyle::systemFont(kTitleArrowFontSize, true));
    QPalette palette = m_labTitle->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_labTitle->setPalette(palette);
    m_imgArrow = new QLabel(m_container);
    m_imgArrow->setTextFormat(Qt::PlainText);
    m_imgArrow->setObjectName(QStringLiteral("imgArrow"));
    m_imgArrow->setAlignment(Qt::AlignCenter);
    const QImage arrow = QNImageAsset::imageNamed(QStringLiteral("qn_public_arrowDown"));
    if (!arrow.isNull())
        m_imgArrow->setPixmap(QPixmap::fromImage(arrow));
    // Width in points: a 40 pixel picture with ratio 2 counts as 20. Without a picture it is 0,
    // though the gap after the title remains.
    m_imageWidth = arrow.isNull() ? 0 : arrow.deviceIndependentSize().width();
    layoutGroup();
}

QNTitleArrowView::~QNTitleArrowView() = default;

QNTitleArrowView *QNTitleArrowView::titleArrowViewWithMaxWidth(double maxWidth, QWidget *parent)
{
    auto *view = new QNTitleArrowView(parent);
    if (maxWidth <= 0)
        maxWidth = QNScreen::mainScreenWidth() - kTitleArrowScreenMargin;
    // With a maximum of 200 and an arrow 20 wide, the title gets 200 - 8 - 20 = 172. The floor of
    // 0 matters because layoutGroup() takes a negative limit as no limit.
    view->m_titleMaxWidth = qMax(0.0, maxWidth - kTitleArrowGap - view->m_imageWidth);
    view->layoutGroup();
    return view;
}

void QNTitleArrowView::setLabTitleText(const QString &text)
{
    // A title past its width ends in "…", as the platform's label cuts it.
    QNElidedText::setText(m_labTitle, text);
    layoutGroup();
}

void QNTitleArrowView::tapAction()
{
    if (m_tapAction)
        m_tapAction();
}

QSize QNTitleArrowView::sizeHint() const { return m_container->size(); }

void QNTitleArrowView::layoutGroup()
{
    const QSize title = m_labTitle->sizeHint();
    // Measured on the whole title: the label shows it shortened once it is cut.
    const QMargins margins = m_labTitle->contentsMargins();
    int titleWidth = qCeil(QFontMetricsF(m_labTitle->font()).horizontalAdvance(QNElidedText::fullText(m_labTitle)))
        + margins.left() + margins.right() + 2 * m_labTitle->margin();
    if (m_titleMaxWidth >= 0)
        titleWidth = qMin(titleWidth, int(m_titleMaxWidth)); // a longer title is cut
    const int arrowWidth = qRound(m_imageWidth);
    const int groupHeight = qMax(title.height(), m_imgArrow->sizeHint().height());
    m_labTitle->setGeometry(0, 0, titleWidth, groupHeight);
    m_imgArrow->setGeometry(titleWidth + kTitleArrowGap, 0, arrowWidth, groupHeight);
    const QSize group(titleWidth + kTitleArrowGap + arrowWidth, groupHeight);
    // In a view narrower than the group the offset turns negative, so both ends overhang: width
    // 100 and group 140 give x = -20.
    m_container->setGeometry((width() - group.width()) / 2, (height() - group.height()) / 2, group.width(),
                             group.height());
    // The hint may have changed with the group. The view's own size moves the group but never
    // alters its size, so a resize leaves the hint as it was.
    updateGeometry();
}

void QNTitleArrowView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutGroup();
}

void QNTitleArrowView::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button clears a pending left press, so that click no longer counts.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void QNTitleArrowView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    // Cleared before the action runs, so a handler that starts its own event loop finds no press
    // pending.
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        tapAction();
}

#include "moc_QNTitleArrowView.cpp"
