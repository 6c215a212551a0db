/*
 * Builds a small legend toggle from plain child widgets under a transparent button that covers the
 * whole view. A click reaches btnAction, which flips the state, recolours the parts and then calls
 * actionCallback if one is set. State and look are updated separately: setIsSelect and setColor
 * repaint nothing in the line colour, so upUIColors has to follow them. Child positions depend on
 * the view's size alone and are worked out in resizeEvent.
 */
#include "ECStatisticsTendencyChartBtnView.h"

#include "ECStatisticsTendencyStyle.h"
#include "QNHexColor.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// HexArgb writes #AARRGGBB, so the alpha of a faded colour reaches the style sheet; the default
// name() would drop it.
QString tendencyBtnCss(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}
} // namespace

ECStatisticsTendencyChartBtnView::ECStatisticsTendencyChartBtnView(const QRect &frame, const QString &color,
                                                                   const QString &title, bool isSelect, QWidget *parent)
    : QWidget(parent)
{
    namespace S = ECStatisticsTendencyStyle;
    setObjectName(QStringLiteral("ECStatisticsTendencyChartBtnView"));
    m_leftLine = new QWidget(this);
    m_leftLine->setObjectName(QStringLiteral("leftLine"));
    m_circleView = new QWidget(this);
    m_circleView->setObjectName(QStringLiteral("circleView"));
    m_circleView->setAttribute(Qt::WA_StyledBackground);
    m_rightLine = new QWidget(this);
    m_rightLine->setObjectName(QStringLiteral("rightLine"));
    for (QWidget *line : {m_leftLine, m_rightLine}) {
        line->setAttribute(Qt::WA_StyledBackground);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_circleView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(S::systemFont(S::kToggleFontSize));
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Created after its siblings, so it stacks above them and receives clicks anywhere on the
    // view.
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setCheckable(true);
    m_button->setFlat(true);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // The button flips through btnAction, not by itself.
    connect(m_button, &QPushButton::clicked, this, [this] { btnAction(); });

    m_color = color;
    setTitle(title);
    setIsSelect(isSelect);
    m_cFrme = frame;
    setGeometry(frame);
    upUIColors();
}

QColor ECStatisticsTendencyChartBtnView::colourOf(const QString &hex)
{
    return QNHexColor::colorWithHexString(hex).value_or(QColor(Qt::transparent));
}

void ECStatisticsTendencyChartBtnView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

// setChecked emits toggled but not clicked, so calling this from code does not re-enter btnAction
// or fire actionCallback.
void ECStatisticsTendencyChartBtnView::setIsSelect(bool isSelect)
{
    m_isSelect = isSelect;
    m_button->setChecked(isSelect);
}

void ECStatisticsTendencyChartBtnView::upUIColors()
{
    namespace S = ECStatisticsTendencyStyle;
    // The fade is made by appending two alpha digits: "2589FF" stays as it is when on and becomes
    // "2589FF66" when off. m_color is therefore expected as six digits without an alpha of its
    // own.
    const QColor line = colourOf(m_isSelect ? m_color : m_color + QLatin1String(S::kOffAlphaSuffix));
    const QString lineCss = QStringLiteral("background-color: %1;").arg(tendencyBtnCss(line));
    m_leftLine->setStyleSheet(lineCss);
    m_rightLine->setStyleSheet(lineCss);
    // Half of the 8 px side gives a radius of 4, which rounds the square widget into a circle with
    // a 2 px ring.
    m_circleView->setStyleSheet(QStringLiteral("background-color: %1; border: %2px solid %3; border-radius: %4px;")
                                    .arg(tendencyBtnCss(S::contentGround()))
                                    .arg(S::kToggleCircleBorder)
                                    .arg(tendencyBtnCss(line))
                                    .arg(S::kToggleCircle / 2));
    S::setTextColor(m_titleLabel, colourOf(QString::fromLatin1(m_isSelect ? S::kToggleTitleOn : S::kToggleTitleOff)));
}

// On a click the checkable button has already toggled itself, so setIsSelect finds it in the new
// state; when this is called directly, the same call moves the button along with m_isSelect.
void ECStatisticsTendencyChartBtnView::btnAction()
{
    setIsSelect(!m_isSelect);
    upUIColors();
    if (actionCallback) {
        // The local copy keeps the callable alive if the callback assigns a new actionCallback
        // while it is running.
        const auto callback = actionCallback;
        callback(m_tag, m_isSelect);
    }
}

// The geometry is compared only when a paint event arrives, so a layout's placement stands until
// the next repaint. A frame with no positive width and height is not enforced.
bool ECStatisticsTendencyChartBtnView::event(QEvent *event)
{
    // The frame given at creation holds whatever a layout does to the view.
    if (event->type() == QEvent::Paint && geometry() != m_cFrme && m_cFrme.isValid())
        setGeometry(m_cFrme);
    return QWidget::event(event);
}

// In a view 30 px high, mid is 15: the lines start at y 14 and the circle at y 11. Across, they
// start at x 0, 8 and 16, and the title begins at 2 * 8 + 8 + 6 = 30.
void ECStatisticsTendencyChartBtnView::resizeEvent(QResizeEvent *event)
{
    namespace S = ECStatisticsTendencyStyle;
    QWidget::resizeEvent(event);
    const int mid = height() / 2;
    m_leftLine->setGeometry(0, mid - S::kToggleLineHeight / 2, S::kToggleLineWidth, S::kToggleLineHeight);
    m_circleView->setGeometry(S::kToggleLineWidth, mid - S::kToggleCircle / 2, S::kToggleCircle, S::kToggleCircle);
    m_rightLine->setGeometry(S::kToggleLineWidth + S::kToggleCircle, mid - S::kToggleLineHeight / 2,
                             S::kToggleLineWidth, S::kToggleLineHeight);
    const int titleLeft = 2 * S::kToggleLineWidth + S::kToggleCircle + S::kToggleTitleGap;
    // In a view narrower than the title's start the label gets width 0 instead of a negative one.
    m_titleLabel->setGeometry(titleLeft, 0, qMax(0, width() - titleLeft), height());
    m_button->setGeometry(rect());
}

#include "moc_ECStatisticsTendencyChartBtnView.cpp"
