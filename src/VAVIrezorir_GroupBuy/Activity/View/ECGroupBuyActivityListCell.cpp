/*
 * Builds one activity row by hand-set geometry, with no Qt layout. Filling a row stores the model,
 * makes the picture strip if there is none yet, sets the texts, recolours the button only when its
 * operation code changes, and ends by laying the row out. The layout step also runs on resize and
 * right after the strip is made; it measures the button's text and asks whether the button is
 * hidden, so both must be settled before it. A tap reads the first operation from the stored model
 * at that moment.
 */
#include "ECGroupBuyActivityListCell.h"

#include "ECGroupBuyActivityImages.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <array>

#include <QLabel>
#include <QHash>
#include <QPainter>
#include <QPushButton>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
// The row's operation button paints its own rounded look: a style sheet per row was the
// dearest step of filling a row, and the codes change from row to row.
class GbActivityRowButton : public QPushButton
{
public:
    explicit GbActivityRowButton(QWidget *parent) : QPushButton(parent) {}

    void setColours(const QColor &title, const QColor &background, const QColor &border)
    {
        m_title = title;
        m_background = background;
        m_border = border;
        update();
    }

protected:
    // QPushButton's own painting is not called, so pressed, focused and disabled states look the
    // same as the normal one.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset keeps the 1-pixel outline sharp and inside the widget. A button 28
        // high gives a box 27 high and a radius of 13.5, so both ends are half circles.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = box.height() / 2;
        painter.setPen(m_border.isValid() ? QPen(m_border, 1) : Qt::NoPen);
        painter.setBrush(m_background.isValid() ? QBrush(m_background) : Qt::NoBrush);
        painter.drawRoundedRect(box, radius, radius);
        painter.setPen(m_title.isValid() ? m_title : QColor(Qt::black));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QColor m_title;
    QColor m_background;
    QColor m_border;
};
} // namespace

// Members are initialised in declaration order, and m_card is declared before the widgets that
// take it as parent; it must stay first. The picture strip waits for setIsPrice.
ECGroupBuyActivityListCell::ECGroupBuyActivityListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_card(new QWidget(contentView()))
    , m_cellTitleLabel(new QLabel(m_card))
    , m_cellTitleBtn(new GbActivityRowButton(m_card))
    , m_cellImageViewsBGView(new QWidget(m_card))
    , m_cellActivityTimelabel(new QLabel(m_card))
    , m_cellPickTimeLabel(new QLabel(m_card))
{
    setShowsSeparator(false);
    Style::paint(m_card, Qt::white);
    for (QLabel *label : {m_cellTitleLabel, m_cellActivityTimelabel, m_cellPickTimeLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_cellTitleLabel->setFont(Style::font(16, true));
    m_cellTitleLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(Style::kTitleColor)));
    for (QLabel *label : {m_cellActivityTimelabel, m_cellPickTimeLabel}) {
        label->setFont(Style::font(13));
        label->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(Style::kGreyColor)));
    }
    m_cellTitleBtn->setFont(Style::font(13));
    m_cellTitleBtn->setCursor(Qt::PointingHandCursor);
    m_cellTitleBtn->hide();
    // The attribute covers child widgets too, so a tap on a picture falls through to what lies
    // beneath it.
    m_cellImageViewsBGView->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_cellTitleBtn, &QPushButton::clicked, this, [this] { btnAction(); });
}

ECGroupBuyActivityListCell::ButtonColours ECGroupBuyActivityListCell::coloursOf(quint64 code)
{
    switch (code) {
    case ECGroupBuyOperation::kRemind:
        return {Style::kButtonTitleWhite, Style::kRemindColor, Style::kRemindColor};
    case ECGroupBuyOperation::kCancelRemind:
        return {Style::kButtonTitleWhite, Style::kCancelRemindColor, Style::kCancelRemindColor};
    case ECGroupBuyOperation::kView:
        return {Style::kHintColor, Style::kCardColor, Style::kLineColor};
    case ECGroupBuyOperation::kStartSolitaire:
    case ECGroupBuyOperation::kStartSolitaireAgain:
    case ECGroupBuyOperation::kShare:
        return {Style::kButtonTitleWhite, Style::kBlueColor, Style::kBlueColor};
    default:
        return {};
    }
}

// Later calls change only the stored flag; the strip keeps the flag and currency sign it was made
// with. The sign must therefore be set before this call and before the first dataFill.
void ECGroupBuyActivityListCell::setIsPrice(bool isPrice)
{
    m_isPrice = isPrice;
    if (!m_imageViews) {
        m_imageViews = new ECGroupBuyActivityImages(m_cellImageViewsBGView);
        if (!m_currencySign.isEmpty())
            m_imageViews->setCurrencySign(m_currencySign);
        m_imageViews->setIsPrice(isPrice);
        m_imageViews->show();
        place();
    }
}

void ECGroupBuyActivityListCell::dataFill(const QNBaseModelPtr &base)
{
    // The cast is unchecked, so the table must fill this cell with ECGroupBuyActivityListModel
    // only. After a null base the old texts stay, but btnAction does nothing.
    m_model = std::static_pointer_cast<ECGroupBuyActivityListModel>(base);
    if (!m_model)
        return;
    if (!m_imageViews)
        setIsPrice(false);
    m_cellTitleLabel->setText(m_model->activityName);
    m_imageViews->setImageUrls(m_model->imageUrls());
    if (m_model->operationList.isEmpty()) {
        if (!m_cellTitleBtn->isHidden())
            m_cellTitleBtn->hide();
    } else {
        const ECGroupBuyOperationModel &first = m_model->operationList.first();
        m_cellTitleBtn->setText(first.name);
        // m_buttonCode is empty until the first colouring, so the first operation always sets
        // colours.
        if (!m_buttonCode || *m_buttonCode != first.operationType) {
            // Each code's colours are read once.
            static QHash<quint64, std::array<QColor, 3>> parsed;
            auto found = parsed.constFind(first.operationType);
            if (found == parsed.constEnd()) {
                const ButtonColours colours = coloursOf(first.operationType);
                found = parsed.insert(first.operationType,
                                      {Style::hex(colours.title), Style::hex(colours.background), Style::hex(colours.border)});
            }
            // The constructor always makes this button as a GbActivityRowButton, which is what
            // allows the static cast.
            static_cast<GbActivityRowButton *>(m_cellTitleBtn)->setColours((*found)[0], (*found)[1], (*found)[2]);
            m_buttonCode = first.operationType;
        }
        // isHidden() reports the button's own state; isVisible() would also be false while a
        // parent is not shown.
        if (m_cellTitleBtn->isHidden())
            m_cellTitleBtn->show();
    }
    m_cellActivityTimelabel->setText(m_model->activityTimeLine());
    m_cellPickTimeLabel->setText(m_model->pickupTimeLine());
    place();
}

void ECGroupBuyActivityListCell::btnAction()
{
    if (!m_model || m_model->operationList.isEmpty() || !operationBlock)
        return;
    operationBlock(m_model, m_model->operationList.first().operationType);
}

void ECGroupBuyActivityListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyActivityListCell::place()
{
    const int w = width() > 0 ? width() : int(Style::screenWidth());
    m_card->setGeometry(0, 0, w, int(kRowHeight));
    // A text 40 wide gives max(72, 68) = 72, one 60 wide gives 88. In a row 360 wide the latter
    // starts at 257, and the title, 232 wide from 15, ends at 247, leaving the gap of 10.
    const int buttonWidth = m_cellTitleBtn->isHidden()
        ? 0
        : std::max(72, m_cellTitleBtn->fontMetrics().horizontalAdvance(m_cellTitleBtn->text()) + 28);
    m_cellTitleBtn->setGeometry(w - 15 - buttonWidth, 12, buttonWidth, 28);
    m_cellTitleLabel->setGeometry(15, 12, w - 30 - buttonWidth - (buttonWidth ? 10 : 0), 28);
    m_cellImageViewsBGView->setGeometry(15, 50, w - 30, Style::kStripSlot);
    if (m_imageViews)
        m_imageViews->setGeometry(0, 0, w - 30, Style::kStripSlot);
    m_cellActivityTimelabel->setGeometry(15, 122, w - 30, 18);
    m_cellPickTimeLabel->setGeometry(15, 146, w - 30, 18);
}

#include "moc_ECGroupBuyActivityListCell.cpp"
