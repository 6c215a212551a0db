/*
 * Shows a dialog box over a dimmed cover and reports which of its buttons was clicked.
 * modalViewWithFrame builds the view without a parent, the setters store texts and colours, and
 * show() applies them, attaches the view to its host and fades it in. Size changes and the switch
 * for the cancel button lead to layoutDialog, which computes the whole box anew from the current
 * width and texts. A click runs the stored action and then hide(), which fades out and deletes the
 * view, so one object serves one showing and must not be used after that.
 */
#include "PZPModalView.h"
#include "QNLine.h"

#include "PZAnimationClock.h"
#include "QNHexColor.h"
#include "PZPComponentsStyle.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVariantAnimation>

namespace {

const QString kModalDefaultCancelText = QStringLiteral("取消");
const QString kModalDefaultCancelColor = PZPComponentsStyle::kModalCancelTitle;
const QString kModalDefaultConfirmText = QStringLiteral("确定");
const QString kModalDefaultConfirmColor = PZPComponentsStyle::kModalConfirmTitle;
constexpr int kModalSideInset = 96;
constexpr int kModalTitleGap = 25;
constexpr int kModalContentTopWithoutTitle = 40;
constexpr int kModalFontSize = 16;
constexpr int kModalSmallestTitleFont = 10;

// Gives the colour as #AARRGGBB, a form Qt style sheets read, or an empty string when `hex` cannot
// be read; modalStyleButton tests for that empty string.
QString modalColourName(const QString &hex)
{
    const std::optional<QColor> colour = QNHexColor::colorWithHexString(hex);
    return colour ? colour->name(QColor::HexArgb) : QString();
}

// Replaces the button's whole style sheet, so show() can call it again after the constructor
// without old rules piling up.
void modalStyleButton(QPushButton *button, const QString &colourName)
{
    QString style = QStringLiteral("QPushButton { background: white; border: none; font-weight: bold; font-size: %1px;").arg(kModalFontSize);
    // An unreadable colour leaves the button's own title colour.
    if (!colourName.isEmpty())
        style += QStringLiteral(" color: %1;").arg(colourName);
    button->setStyleSheet(style + QStringLiteral(" }"));
}

} // namespace

PZPModalView::PZPModalView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pzp_modalView"));
    m_popView = new QWidget(this);
    m_popView->setObjectName(QStringLiteral("pzp_modalPop"));
    m_popView->setAttribute(Qt::WA_StyledBackground, true);
    m_popView->setStyleSheet(QStringLiteral("#pzp_modalPop { background: white; border-radius: 10px; }"));
    // The box starts at opacity 0, so it does not flash up before the first step of the fade. The
    // box owns the effect once it is set; m_popOpacity just points to it.
    m_popOpacity = new QGraphicsOpacityEffect(m_popView);
    m_popOpacity->setOpacity(0);
    m_popView->setGraphicsEffect(m_popOpacity);

    m_titleLabel = new QLabel(m_popView);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    QFont titleFont = m_titleLabel->font();
    titleFont.setPixelSize(kModalFontSize);
    titleFont.setBold(true);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setStyleSheet(QStringLiteral("color: black;"));

    m_contentLabel = new QLabel(m_popView);
    m_contentLabel->setAlignment(Qt::AlignCenter);
    m_contentLabel->setWordWrap(true);
    QFont contentFont = m_contentLabel->font();
    contentFont.setPixelSize(kModalFontSize);
    m_contentLabel->setFont(contentFont);
    m_contentLabel->setStyleSheet(QStringLiteral("color: %1;").arg(modalColourName(QStringLiteral("888"))));

    m_bottomView = new QWidget(m_popView);
    m_bottomView->setAttribute(Qt::WA_StyledBackground, true);
    m_bottomView->setObjectName(QStringLiteral("pzp_modalBottom"));
    m_bottomView->setStyleSheet(QStringLiteral("#pzp_modalBottom { background: white; }"));

    m_cancelBtn = new QPushButton(kModalDefaultCancelText, m_bottomView);
    m_cancelBtn->setObjectName(QStringLiteral("pzp_modalCancel"));
    modalStyleButton(m_cancelBtn, modalColourName(kModalDefaultCancelColor));
    m_confirmBtn = new QPushButton(kModalDefaultConfirmText, m_bottomView);
    m_confirmBtn->setObjectName(QStringLiteral("pzp_modalConfirm"));
    modalStyleButton(m_confirmBtn, modalColourName(kModalDefaultConfirmColor));
    // The separators: half a point above the buttons and between them, the house's hairline.
    const QColor divider(modalColourName(PZPComponentsStyle::kModalDivider));
    m_topLine = new QNLineView(divider, m_bottomView, 0.5);
    m_topLine->setEdge(Qt::TopEdge);
    m_middleLine = new QNLineView(divider, m_bottomView, 0.5);
    m_middleLine->setEdge(Qt::RightEdge);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PZPModalView::cancelClick);
    connect(m_confirmBtn, &QPushButton::clicked, this, &PZPModalView::confirmClick);
}

PZPModalView *PZPModalView::modalViewWithFrame(const QRect &frame, const QString &title, const QString &content, Action confirm,
                                               Action cancel)
{
    auto *view = new PZPModalView();
    view->setGeometry(frame);
    view->m_cancel = std::move(cancel);
    view->m_confirm = std::move(confirm);
    view->m_title = title;
    view->m_titleLabel->setText(title);
    view->m_contentLabel->setText(content);
    // This call also runs the first layout, so the frame, the title and the content have to be set
    // before it.
    view->setShowCancelBtn(true);
    return view;
}

void PZPModalView::setShowCancelBtn(bool show)
{
    m_showCancelBtn = show;
    m_cancelBtn->setVisible(show);
    layoutDialog();
}

void PZPModalView::show(QWidget *view)
{
    if (m_cancelText.isEmpty())
        m_cancelText = kModalDefaultCancelText;
    if (m_cancelColor.isEmpty())
        m_cancelColor = kModalDefaultCancelColor;
    if (m_confirmText.isEmpty())
        m_confirmText = kModalDefaultConfirmText;
    if (m_confirmColor.isEmpty())
        m_confirmColor = kModalDefaultConfirmColor;
    m_cancelBtn->setText(m_cancelText);
    modalStyleButton(m_cancelBtn, modalColourName(m_cancelColor));
    m_confirmBtn->setText(m_confirmText);
    modalStyleButton(m_confirmBtn, modalColourName(m_confirmColor));
    if (view) {
        // setParent leaves a widget hidden, so it comes before QWidget::show(), and the geometry
        // is then set in the new parent's coordinates.
        setParent(view);
        // The cover follows the view it covers.
        view->installEventFilter(this);
        setGeometry(view->rect());
    }
    // A hidden widget gets its resize event only when it is shown, and with a null `view` the size
    // does not change at all, so the layout is run here directly.
    layoutDialog();
    QWidget::show();
    raise();
    fade(true);
}

void PZPModalView::hide()
{
    if (m_hiding)
        return;
    // Stays set for the rest of the view's life: later clicks and further calls of hide() return
    // early, so neither action can run during the fade-out.
    m_hiding = true;
    fade(false);
}

void PZPModalView::cancelClick()
{
    if (m_hiding)
        return;
    // The action may be empty; the dialog closes all the same. It runs before hide(), while the
    // view is still whole.
    if (m_cancel)
        m_cancel();
    hide();
}

void PZPModalView::confirmClick()
{
    if (m_hiding)
        return;
    if (m_confirm)
        m_confirm();
    hide();
}

// Drives the cover's dimming and the box's opacity with one value, so the two stay in step: from 0
// to 1 when fading in, from 1 to 0 when fading out. Both signals are connected before start(),
// because an animation of zero length can finish inside that call.
void PZPModalView::fade(bool in)
{
    QPointer<PZPModalView> self(this);
    auto step = [self, in](double t) {
        if (!self)
            return;
        const double value = in ? t : 1.0 - t;
        self->m_dim = value;
        self->m_popOpacity->setOpacity(value);
        self->update();
    };
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(PZAnimationClock::milliseconds(0.25));
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    connect(animation, &QVariantAnimation::valueChanged, this, [step](const QVariant &value) { step(value.toDouble()); });
    connect(animation, &QVariantAnimation::finished, this, [self, step, in] {
        // Sets the exact end value, even if no step came before it.
        step(1.0);
        if (self && !in) {
            // setVisible and not hide(): in this class hide() starts the fade, and would return at
            // once here as m_hiding is set.
            self->setVisible(false);
            self->deleteLater();
        }
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PZPModalView::layoutDialog()
{
    // A view 375 wide gives a box of 375 − 96 = 279 and a text width of 279 − 60 = 219. Very
    // narrow views are held at 0 so that no width turns negative.
    const int popWidth = qMax(0, width() - kModalSideInset);
    const int inner = qMax(0, popWidth - 2 * kMargin);
    int titleBottom = 0;
    if (!m_title.isEmpty()) {
        // One line: the font shrinks to fit, and what still does not fit is cut in the middle.
        QFont font = m_titleLabel->font();
        // Starts from the full size on each layout, so a title shrunk in a narrow view grows back
        // in a wider one. The size falls pixel by pixel from 16 and stops at 10 at the latest.
        font.setPixelSize(kModalFontSize);
        while (font.pixelSize() > kModalSmallestTitleFont && QFontMetrics(font).horizontalAdvance(m_title) > inner)
            font.setPixelSize(font.pixelSize() - 1);
        m_titleLabel->setFont(font);
        // The label may now hold a cut text, so measuring goes by m_title, which keeps the whole
        // title.
        m_titleLabel->setText(QFontMetrics(font).elidedText(m_title, Qt::ElideMiddle, inner));
        const int height = QFontMetrics(font).height();
        m_titleLabel->setGeometry(kMargin, kMargin, inner, height);
        titleBottom = kMargin + height;
    } else {
        m_titleLabel->setGeometry(0, 0, 0, 0);
    }
    int contentBottom = 0;
    const QString content = m_contentLabel->text();
    if (!content.isEmpty()) {
        const int top = m_title.isEmpty() ? kModalContentTopWithoutTitle : titleBottom + kModalTitleGap;
        const QFontMetrics metrics(m_contentLabel->font());
        // The height of 100000 leaves the wrapped text room to grow. With a line spacing of 20,
        // five lines measure about 100 and are held to 60.
        const int full = metrics.boundingRect(QRect(0, 0, inner, 100000), Qt::TextWordWrap | Qt::AlignCenter, content).height();
        // At most three lines show; the rest is cut off.
        const int height = qMin(full, 3 * metrics.lineSpacing());
        m_contentLabel->setGeometry(kMargin, top, inner, height);
        contentBottom = top + height;
    } else {
        m_contentLabel->setGeometry(0, 0, 0, 0);
    }
    // Without content the row follows the title, and with neither it starts at 30, giving a box 30
    // + 56 = 86 high.
    const int bottomTop = (content.isEmpty() ? titleBottom : contentBottom) + kMargin;
    m_bottomView->setGeometry(0, bottomTop, popWidth, kButtonRowHeight);
    // The buttons share the row; the hairlines (one device pixel, half a point at the phone's
    // scale) lie over their top edge and between them, so each button is 55.5 high and
    // (width − 0.5) / 2 wide as it shows.
    m_topLine->setGeometry(0, 0, popWidth, 1);
    m_topLine->raise();
    if (m_showCancelBtn) {
        // An odd width gives its spare pixel to the cancel button: 279 splits into 140 and 139,
        // with the line at x = 139, the last column of the left half.
        const int half = (popWidth + 1) / 2;
        m_cancelBtn->setGeometry(0, 0, half, kButtonRowHeight);
        m_confirmBtn->setGeometry(half, 0, popWidth - half, kButtonRowHeight);
        m_middleLine->setGeometry(half - 1, 0, 1, kButtonRowHeight);
        m_middleLine->show();
        m_middleLine->raise();
    } else {
        m_cancelBtn->setGeometry(0, 0, 0, 0);
        m_confirmBtn->setGeometry(0, 0, popWidth, kButtonRowHeight);
        m_middleLine->hide();
    }
    const int popHeight = bottomTop + kButtonRowHeight;
    m_popView->setGeometry((width() - popWidth) / 2, (height() - popHeight) / 2, popWidth, popHeight);
    // The rounded corners clip the button row too.
    QPainterPath corners;
    corners.addRoundedRect(QRectF(0, 0, popWidth, popHeight), 10, 10);
    // The mask is a fixed shape in the box's own coordinates, so it has to be made again whenever
    // the box changes size.
    m_popView->setMask(QRegion(corners.toFillPolygon().toPolygon()));
}

void PZPModalView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // At full dimming the alpha is 255 × 0.6 = 153; m_dim scales it during the fades.
    painter.fillRect(rect(), PZPComponentsStyle::modalDimColor(qRound(255 * 0.6 * m_dim)));
}

void PZPModalView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutDialog();
}

// The dimmed cover swallows its touches.
void PZPModalView::mousePressEvent(QMouseEvent *event) { event->accept(); }
// An ignored mouse event would be passed on to the parent, which here is the view under the cover.
void PZPModalView::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }

bool PZPModalView::eventFilter(QObject *watched, QEvent *event)
{
    // The new geometry leads to resizeEvent and so to a fresh layout. The event itself goes on to
    // the watched view.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

#include "moc_PZPModalView.cpp"
