/*
 * Turns a text value into a red pill or dot and keeps it in place on a host widget. showInView()
 * picks the parent and installs the badge as an event filter on the host; setBadgeValue() then
 * decides on visibility, caps the text and calls layoutBadge(), which the filter also calls when
 * the host moves or resizes. The background is painted here, while the number is drawn by a child
 * label that a dot doesn't have, so code using the label checks it for null.
 */
#include "QNBadgeView.h"

#include "QNWidgetControlsStyle.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

// The leading integer of a text ("12abc" -> 12, "abc" -> 0), as a C integer conversion reads it.
qint64 leadingInteger(const QString &text)
{
    // Leading spaces and one sign are skipped, then digits are read up to the first other
    // character.
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    // isDigit() also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // value, so reading stops at them.
    for (; i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i) {
        // Tested before multiplying: up to this bound value * 10 + 9 still fits. Longer numbers
        // saturate instead of overflowing, so a huge count still compares as above the maximum.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        value = value * 10 + (text.at(i).unicode() - '0');
    }
    return negative ? -value : value;
}
} // namespace

// The view argument is unused: a badge constructed directly has neither parent nor host until
// showInView() or the caller sets a parent.
QNBadgeView::QNBadgeView(QWidget *, QNBadgeViewStyle style, qint8 badgeAlignment)
    : m_style(style)
    , m_badgeAlignment(badgeAlignment)
{
    // Clicks on the badge go through to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (style == QNBadgeViewStyleNumber) {
        m_badgeLabel = new QLabel(this);
        m_badgeLabel->setObjectName(QStringLiteral("badgeLabel"));
        m_badgeLabel->setAlignment(Qt::AlignCenter);
        m_badgeLabel->setTextFormat(Qt::PlainText);
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(11);
        m_badgeLabel->setFont(font);
        QPalette palette = m_badgeLabel->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        m_badgeLabel->setPalette(palette);
    }
}

QNBadgeView::~QNBadgeView() = default;

QNBadgeView *QNBadgeView::showInView(QWidget *view, QNBadgeViewStyle style, qint8 badgeAlignment)
{
    auto *badge = new QNBadgeView(view, style, badgeAlignment);
    if (view) {
        badge->m_host = view;
        // A child is cut to its parent: the dot, half past the host's corner, stands beside the
        // host in the host's parent (when there is one) and goes with the host.
        QWidget *parent = style == QNBadgeViewStyleDot && view->parentWidget() ? view->parentWidget() : view;
        badge->setParent(parent);
        view->installEventFilter(badge);
        // Qt deletes a badge that is the host's child along with the host. A dot in the host's
        // parent would outlive it, hence the explicit deletion.
        if (parent != view)
            QObject::connect(view, &QObject::destroyed, badge, &QObject::deleteLater);
        badge->raise();
    }
    badge->hide(); // until a value is set
    return badge;
}

void QNBadgeView::setCustomCenterPosition(const QPointF &position)
{
    if (m_badgeAlignment != QNBadgeViewAlignmentCustom) {
        qCritical("%s", qPrintable(QString(53, QLatin1Char('*'))
                                   + QStringLiteral("Error(NSAssert)!!!!QNBadgeView.badgeAlignment必须为"
                                                    "QNBadgeViewAlignmentCustom该类型才能自定义位置")
                                   + QString(48, QLatin1Char('*'))));
    }
    m_customCenterPosition = position;
    layoutBadge();
}

void QNBadgeView::setBadgeLabel(QLabel *label)
{
    if (label == m_badgeLabel)
        return;
    // Reparenting hides a widget, which is why show() follows below.
    if (label && label->parentWidget() != this)
        label->setParent(this);
    m_badgeLabel = label;
    if (m_badgeLabel) {
        // A label set after the value takes over the current text, so the order of the two calls
        // doesn't matter.
        m_badgeLabel->setText(m_shownText);
        m_badgeLabel->show();
    }
    layoutBadge();
}

QString QNBadgeView::shownText() const
{
    return m_shownText;
}

void QNBadgeView::setBadgeValue(const std::optional<QString> &value)
{
    m_badgeValue = value;
    show();
    // The hiding path leaves m_shownText as it was, so that text alone doesn't tell whether a
    // count is set.
    if (!value || value->isNull() || value->isEmpty() || *value == QLatin1String("0")) {
        hide();
        return;
    }
    // With the maximum of 99, "99" stays as it is and "100" becomes "99+". A text without a
    // leading number counts as 0 and is shown unchanged.
    m_shownText = leadingInteger(*value) > m_maximumBadgeValue
                      ? QStringLiteral("%1+").arg(m_maximumBadgeValue)
                      : *value;
    if (m_badgeLabel)
        m_badgeLabel->setText(m_shownText);
    // Comes after the label has its text, because the pill's width is measured from it.
    layoutBadge();
    raise();
    // Beside a hidden host the dot waits for the host to show.
    if (m_host && parentWidget() != m_host && m_host->isHidden())
        hide();
}

void QNBadgeView::layoutBadge()
{
    QWidget *host = m_host ? m_host.data() : parentWidget();
    // The host's coordinates in the badge's parent.
    const QPoint at = host && host != parentWidget() ? host->pos() : QPoint();
    if (m_style == QNBadgeViewStyleNumber) {
        // A badge made as a dot has no label to measure: switched to a number later it is an
        // empty pill of the smallest width.
        const float textWidth =
            m_badgeLabel ? float(QFontMetricsF(m_badgeLabel->font()).horizontalAdvance(m_badgeLabel->text())) : 0.0f;
        // The content is at least 18 - 10 = 8 wide, so one narrow digit gives an 18 by 18 circle;
        // a text 20 wide gives a pill of 30.
        const float contentWidth = std::max(textWidth, float(kHeight - 2 * kSidePadding));
        const int width = qCeil(contentWidth + 2 * kSidePadding);
        if (m_badgeAlignment == QNBadgeViewAlignmentTopRight && host)
            setGeometry(QRect(host->width() - width, 0, width, kHeight).translated(at));
        else if (m_badgeAlignment == QNBadgeViewAlignmentCustom)
            setGeometry(QRect(qRound(m_customCenterPosition.x() - width / 2.0),
                              qRound(m_customCenterPosition.y() - kHeight / 2.0), width, kHeight)
                            .translated(at));
        if (m_badgeLabel)
            m_badgeLabel->setGeometry(rect());
    } else if (m_style == QNBadgeViewStyleDot) {
        // The dot is centred on the corner: for a host 40 wide at (100, 50) in the shared parent,
        // it starts at (135, 45).
        if (m_badgeAlignment == QNBadgeViewAlignmentTopRight && host)
            setGeometry(QRect(host->width() - kDotSize / 2, -kDotSize / 2, kDotSize, kDotSize).translated(at));
        else if (m_badgeAlignment == QNBadgeViewAlignmentCustom)
            setGeometry(QRect(qRound(m_customCenterPosition.x() - kDotSize / 2.0),
                              qRound(m_customCenterPosition.y() - kDotSize / 2.0), kDotSize, kDotSize)
                            .translated(at));
    }
    update();
}

bool QNBadgeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
            layoutBadge();
            break;
        case QEvent::Hide:
            // Beside the host, the dot hides and shows with it.
            if (parentWidget() != m_host)
                hide();
            break;
        case QEvent::Show:
            // The host may show again after the value was cleared, so the value is tested again
            // and an empty badge stays hidden.
            if (parentWidget() != m_host && !m_shownText.isEmpty() && m_badgeValue && !m_badgeValue->isEmpty()
                && *m_badgeValue != QLatin1String("0")) {
                show();
                raise();
            }
            break;
        default:
            break;
        }
    }
    // The event is only observed; the host still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void QNBadgeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the height as radius rounds the ends of the pill fully and makes the dot a circle.
    const double radius = m_style == QNBadgeViewStyleDot ? kDotSize / 2.0 : kHeight / 2.0;
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(path, QNWidgetControlsStyle::badgeColor());
}

#include "moc_QNBadgeView.cpp"
