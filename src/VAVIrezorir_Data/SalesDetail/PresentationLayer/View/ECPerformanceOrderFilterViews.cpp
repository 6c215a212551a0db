/*
 * Provides the option tags, group heads and button bar of the filter sheet, none of which changes
 * a filter by itself. A tag copies name and mark from its model and paints them, while the bar
 * passes each press on through bottomViewBlock. One left button serves both as reset and as
 * cancel: setIsReset switches its caption and its tag together, so what is shown and what is
 * reported stay in step.
 */
#include "ECPerformanceOrderFilterViews.h"

#include "ECPerformanceOrderFilterModel.h"
#include "ECSalesDetailStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

ECPerformanceOrderFilterCell::ECPerformanceOrderFilterCell(QWidget *parent) : QPushButton(parent)
{
    setFlat(true);
    setFont(ECSalesDetailStyle::systemFont(ECSalesDetailStyle::kTagFontSize));
    setCursor(Qt::PointingHandCursor);
}

void ECPerformanceOrderFilterCell::setCellModel(const ECPerformanceOrderItemModel &model)
{
    // The mark is a copy, so a later change in the model shows only after another call of this
    // method.
    m_marked = model.isSeleter;
    setText(model.name);
    // QPushButton does not repaint when it is given the text it already has, so a change of the
    // mark alone needs this request.
    update();
}

// Paints the whole tag without the base class, so the style's own frame, pressed look and focus
// mark do not appear. The corner radius is half the height, which makes the ends full half
// circles: a tag 28 high gets a radius of 14.
void ECPerformanceOrderFilterCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    const QRectF box = QRectF(rect());
    pill.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(pill, m_marked ? ECSalesDetailStyle::tagMarkedGround() : ECSalesDetailStyle::tagGround());
    painter.setPen(m_marked ? ECSalesDetailStyle::tagMarkedText() : ECSalesDetailStyle::tagText());
    painter.setFont(font());
    // Server names: elided to the tag, drawn as plain text.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, width() - 6);
    // The text was cut to the width less 6, so centring leaves at least about 3 free on each side.
    painter.drawText(rect(), Qt::AlignCenter, shown);
}

ECPerformanceOrderFilterHeaderView::ECPerformanceOrderFilterHeaderView(QWidget *parent) : QWidget(parent)
{
    m_itemLabel = new QLabel(this);
    m_itemLabel->setTextFormat(Qt::PlainText);
    m_itemLabel->setFont(ECSalesDetailStyle::systemFont(ECSalesDetailStyle::kGroupFontSize));
    m_itemLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ECSalesDetailStyle::setTextColor(m_itemLabel, ECSalesDetailStyle::groupText());
    m_separatedLine = new QWidget(this);
    m_separatedLine->setAutoFillBackground(true);
    ECSalesDetailStyle::setBackground(m_separatedLine, ECSalesDetailStyle::lineColour());
}

void ECPerformanceOrderFilterHeaderView::setTitle(const QString &title)
{
    m_itemLabel->setText(title);
}

void ECPerformanceOrderFilterHeaderView::setIsShowSeparatedLine(bool show)
{
    m_separatedLine->setVisible(show);
}

// Nothing here follows a resize, so the owner has to call this again after the view changes size.
// Set the title first, since a caption wider than the tag widens the label by its size hint. In a
// view 50 high, a caption height of 20 puts the label at 30.
void ECPerformanceOrderFilterHeaderView::placeItemLabel(int x, int width, int height)
{
    // Bottom-aligned caption; the line runs along the top, inset like the tags.
    m_itemLabel->setGeometry(x, this->height() - height, qMax(width, m_itemLabel->sizeHint().width()), height);
    m_separatedLine->setGeometry(x, 0, qMax(0, this->width() - 2 * x), 1);
}

ECPerformanceOrderFilterBottomView::ECPerformanceOrderFilterBottomView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    ECSalesDetailStyle::setBackground(this, ECSalesDetailStyle::white());
    auto makeButton = [this](const QColor &text, const QColor &ground) {
        auto *button = new QPushButton(this);
        button->setFlat(true);
        button->setAutoFillBackground(true);
        button->setFont(ECSalesDetailStyle::systemFont(ECSalesDetailStyle::kBarFontSize));
        ECSalesDetailStyle::setTextColor(button, text);
        ECSalesDetailStyle::setBackground(button, ground);
        QPalette palette = button->palette();
        // A button fills its ground from the Button role of the palette, so the colour is set
        // there as well. The palette is read after the two style calls so that their colours are
        // kept.
        palette.setColor(QPalette::Button, ground);
        button->setPalette(palette);
        return button;
    };
    m_leftBtn = makeButton(ECSalesDetailStyle::barLeftText(), ECSalesDetailStyle::white());
    m_rightBtn = makeButton(ECSalesDetailStyle::barRightText(), ECSalesDetailStyle::theme(ECSalesDetailStyle::kMainOneId));
    m_rightBtn->setText(QStringLiteral("确定"));
    m_lineView = new QWidget(this);
    m_lineView->setAutoFillBackground(true);
    ECSalesDetailStyle::setBackground(m_lineView, ECSalesDetailStyle::lineColour());
    // The tag is read at the time of the click, so switching between reset and cancel needs no new
    // connection.
    connect(m_leftBtn, &QPushButton::clicked, this, [this] { buttonAction(m_leftTag); });
    connect(m_rightBtn, &QPushButton::clicked, this, [this] { buttonAction(kConfirmTag); });
    // Has to follow the creation of the left button, whose first caption it sets.
    setIsReset(true);
}

void ECPerformanceOrderFilterBottomView::setIsReset(bool reset)
{
    m_isReset = reset;
    m_leftTag = reset ? kResetTag : kCancelTag;
    m_leftBtn->setText(reset ? QStringLiteral("重置") : QStringLiteral("取消"));
}

void ECPerformanceOrderFilterBottomView::buttonAction(int tag)
{
    // Calling an empty std::function throws, so without a receiver a press is dropped.
    if (bottomViewBlock)
        bottomViewBlock(tag - kResetTag);
}

void ECPerformanceOrderFilterBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_lineView->setGeometry(0, 0, width(), 1);
    const int half = width() / 2;
    m_leftBtn->setGeometry(0, 1, half, height() - 1);
    // The right button takes the remainder, so an odd width leaves no open column: 375 splits into
    // 187 and 188.
    m_rightBtn->setGeometry(half, 1, width() - half, height() - 1);
}

#include "moc_ECPerformanceOrderFilterViews.cpp"
