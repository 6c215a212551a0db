/*
 * Draws the filter page's header, chip and bottom bar and turns mouse input on them into calls of
 * the owner's blocks. The full subtitle and the chip's model are kept because what is drawn from
 * them depends on the widget's size and is worked out again on resize. Header and chip detect taps
 * from a press and release pair, while the bar uses QPushButton and turns a button tag into an
 * index. With no block set, a tap does nothing.
 */
#include "ECTaskRecordFilterViews.h"
#include "QNLine.h"

#include "ECTaskPagesStyle.h"
#include "QNImageAsset.h"
#include "QNString.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>

namespace {
void filterLabelColor(QLabel *label, const QColor &color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

void filterBackground(QWidget *widget, const QColor &color)
{
    // A plain child widget leaves its background unpainted by default, so the palette colour below
    // would not show without this.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
}
// The row's arrow: the app's picture, or a drawn grey chevron of the same size where the
// picture set has none (an empty picture left the row without its arrow).
QPixmap filterArrowPicture()
{
    // Rendered for 10 × 10 points: scaling the picture to 10 × 10 pixels kept its two pixels a
    // point, which drew it in a 5-point corner of its place.
    const QImage picture = QNImageAsset::imageNamed(QStringLiteral("ECSendCoupons_arrow_right"), QSize(10, 10));
    if (!picture.isNull())
        return QPixmap::fromImage(picture);
    // 20 × 20 pixels at ratio 2 make 10 × 10 points, so the pen width and the polyline below are
    // in points, with the tip at (7, 5), half-way down.
    QPixmap chevron(20, 20);
    chevron.setDevicePixelRatio(2);
    chevron.fill(Qt::transparent);
    QPainter painter(&chevron);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ECTaskPagesStyle::hex(ECTaskPagesStyle::kPlaceholderHex), 1.4, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{QPointF(3.5, 1.5), QPointF(7, 5), QPointF(3.5, 8.5)});
    return chevron;
}
} // namespace

// ---- header

ECTaskRecordFilterHeaderView::ECTaskRecordFilterHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_itemLabel(new QLabel(this))
    , m_subTitleLabel(new QLabel(this))
    , m_arrowImg(new QLabel(this))
    , m_separatedLine(new QNLineView(ECTaskPagesStyle::hex(ECTaskPagesStyle::kLineHex), this))
{
    filterBackground(this, Qt::white);
    m_itemLabel->setFont(ECTaskRecordStyle::regular(13));
    filterLabelColor(m_itemLabel, ECTaskRecordStyle::theme("kMain_two"));
    m_itemLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_subTitleLabel->setFont(ECTaskRecordStyle::regular(12));
    m_subTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_subTitleLabel->hide();
    m_arrowImg->setPixmap(filterArrowPicture());
    m_arrowImg->hide();
    // Clicks on the labels, the arrow or the line fall through to the header, whose own handlers
    // then see both press and release.
    for (QWidget *child : {static_cast<QWidget *>(m_itemLabel), static_cast<QWidget *>(m_subTitleLabel),
                           static_cast<QWidget *>(m_arrowImg), m_separatedLine})
        child->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void ECTaskRecordFilterHeaderView::setTitle(const QString &title)
{
    m_itemLabel->setText(title);
}

void ECTaskRecordFilterHeaderView::setPlaceholder(const QString &placeholder)
{
    // Forgetting the old range matters: resizeEvent would otherwise write it back over the
    // placeholder.
    m_subTitle.clear();
    m_subTitleLabel->setText(placeholder);
    filterLabelColor(m_subTitleLabel, ECTaskPagesStyle::hex(ECTaskPagesStyle::kPlaceholderHex));
    m_subTitleLabel->setVisible(!QNString::isEmpty(placeholder));
}

void ECTaskRecordFilterHeaderView::setSubTitle(const QString &subTitle)
{
    if (QNString::isEmpty(subTitle))
        return;
    m_subTitle = subTitle;
    showSubTitle();
    filterLabelColor(m_subTitleLabel, ECTaskRecordStyle::theme("kMain_three"));
    m_subTitleLabel->show();
}

void ECTaskRecordFilterHeaderView::showSubTitle()
{
    // A range wider than its room ends in "…" rather than being cut.
    const QFontMetrics metrics(m_subTitleLabel->font());
    // Shortens from the full text each time, so a label that has grown shows more of the range
    // again.
    m_subTitleLabel->setText(metrics.elidedText(m_subTitle, Qt::ElideRight, m_subTitleLabel->width()));
}

void ECTaskRecordFilterHeaderView::setShowArrow(bool show)
{
    m_arrowImg->setVisible(show);
}

void ECTaskRecordFilterHeaderView::setIsShowSeparatedLine(bool show)
{
    m_separatedLine->setVisible(show);
}

void ECTaskRecordFilterHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Laid out in the header's own width: the page's scroll area may give it less than the screen.
    const double w = width();
    const double m = 12.5 * ECTaskPagesStyle::scale();
    m_separatedLine->setGeometry(int(m), 0, int(w - 2 * m), 1);
    m_itemLabel->setGeometry(int(m), 10, int(w / 2), 20);
    // At a width of 375 the subtitle spans x 187 to 349 and the arrow 355 to 365, so a long range
    // stops short of the arrow.
    m_subTitleLabel->setGeometry(int(w / 2), 10, int(w / 2 - 25), 20);
    m_arrowImg->setGeometry(int(w - 20), 15, 10, 10);
    if (!m_subTitle.isEmpty())
        showSubTitle();
}

void ECTaskRecordFilterHeaderView::mousePressEvent(QMouseEvent *event)
{
    // Another button's press clears the flag, so its release is no tap. Accepting the event keeps
    // it from going on to the parent.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ECTaskRecordFilterHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap needs a left press here and a release inside the bounds; dragging off before letting
    // go cancels it.
    const bool tapped = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tapped && tapBlock)
        tapBlock();
}

// ---- chip

ECTaskRecordFilterCell::ECTaskRecordFilterCell(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
{
    // A QWidget subclass paints its style sheet background only with this attribute; without it
    // the chip would have no fill or rounded ends.
    setAttribute(Qt::WA_StyledBackground, true);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ECTaskRecordStyle::regular(12));
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

// Takes the model and redraws the chip from it. The style sheet selector names this class, so the
// fill stays off the label inside, and a rename of the class must be carried into that string. The
// radius comes from the current height, 15px at 30 or 31, which is why resizeEvent calls this
// again.
void ECTaskRecordFilterCell::setCellModel(const ECTaskRecordFilterItemModel &model)
{
    m_cellModel = model;
    m_titleLabel->setText(model.taskTypeName);
    const QColor text = ECTaskRecordStyle::theme(model.isSeleter ? "kMain_one" : "kMain_three");
    const QColor back = model.isSeleter ? ECTaskPagesStyle::hex(ECTaskPagesStyle::kChipSelectedBackgroundHex)
                                        : ECTaskRecordStyle::theme("kAssist_sex");
    filterLabelColor(m_titleLabel, text);
    // Rounded ends: radius half the height, clipped.
    setStyleSheet(QStringLiteral("ECTaskRecordFilterCell { background: %1; border-radius: %2px; }")
                      .arg(ECTaskPagesStyle::css(back))
                      .arg(height() / 2));
}

void ECTaskRecordFilterCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(rect());
    setCellModel(m_cellModel);
}

void ECTaskRecordFilterCell::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ECTaskRecordFilterCell::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tapped = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tapped && tapBlock)
        tapBlock(m_cellModel);
}

// ---- bottom bar

ECTaskRecordFilterBottomView::ECTaskRecordFilterBottomView(QWidget *parent)
    : QWidget(parent)
    , m_leftBtn(new QPushButton(this))
    , m_rightBtn(new QPushButton(QStringLiteral("确定"), this))
    , m_lineView(new QWidget(this))
{
    filterBackground(this, Qt::white);
    m_leftBtn->setFont(ECTaskRecordStyle::regular(16));
    m_leftBtn->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; border: none; }")
                                 .arg(ECTaskPagesStyle::css(ECTaskRecordStyle::theme("kMain_two"))));
    m_rightBtn->setFont(ECTaskRecordStyle::regular(16));
    m_rightBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; }")
                                  .arg(ECTaskPagesStyle::css(ECTaskRecordStyle::theme("kMain_one"))));
    filterBackground(m_lineView, ECTaskPagesStyle::hex(ECTaskPagesStyle::kLineHex));
    // m_leftTag is read at click time, so setIsReset can switch the button's meaning without
    // connecting again.
    connect(m_leftBtn, &QPushButton::clicked, this, [this] { buttonAction(m_leftTag); });
    connect(m_rightBtn, &QPushButton::clicked, this, [this] { buttonAction(kConfirmTag); });
    setIsReset(false);
}

void ECTaskRecordFilterBottomView::setIsReset(bool isReset)
{
    m_isReset = isReset;
    m_leftTag = isReset ? kResetTag : kCancelTag;
    m_leftBtn->setText(isReset ? QStringLiteral("重置") : QStringLiteral("取消"));
}

void ECTaskRecordFilterBottomView::buttonAction(int tag)
{
    // Reset 820 gives 0, confirm 821 gives 1 and cancel 822 gives 2; renumbering the tags shifts
    // the indexes the owner receives.
    if (bottomViewBlock)
        bottomViewBlock(tag - kResetTag);
}

void ECTaskRecordFilterBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = width() / 2;
    m_leftBtn->setGeometry(0, 0, half, 50);
    // The right button takes the rest of an odd width: 375 splits into 187 and 188, leaving no
    // gap.
    m_rightBtn->setGeometry(half, 0, width() - half, 50);
    m_lineView->setGeometry(0, 0, width(), 1);
    // The buttons cover the bar's top row as well, so the line must lie above them to be seen.
    m_lineView->raise();
}

#include "moc_ECTaskRecordFilterViews.cpp"
