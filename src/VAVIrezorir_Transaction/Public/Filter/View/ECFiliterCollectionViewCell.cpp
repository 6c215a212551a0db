/*
 * Draws one choice as a rounded pill behind a centred label. fillData copies the title and the
 * mark from a model; a changed mark goes through applyLook, which picks the colours that
 * paintEvent later uses. The label's geometry doubles as the pill's outline, so resizing the label
 * moves both.
 */
#include "ECFiliterCollectionViewCell.h"

#include "ECTSKitStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace TxKit = ECTSKitStyle;

namespace {
// The pill leaves a gap around it, so neighbouring choices do not touch.
constexpr int kFiliterPillInsetX = 10;
constexpr int kFiliterPillInsetY = 10;
} // namespace

ECFiliterCollectionViewCell::ECFiliterCollectionViewCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECFiliterCollectionViewCell"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TxKit::hex(TxKit::kWhiteHex));
    setPalette(pal);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(TxKit::systemFont(14));
    // Taps pass through the label to the cell beneath it.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Called directly, because m_isSelected already starts as false and setIsSelected(false) would
    // return before any colour is set.
    applyLook(false);
}

void ECFiliterCollectionViewCell::setIsSelected(bool isSelected)
{
    if (isSelected == m_isSelected)
        return;
    m_isSelected = isSelected;
    applyLook(isSelected);
}

void ECFiliterCollectionViewCell::fillData(const ECFiliterModel &model)
{
    m_titleLabel->setText(model.title);
    setIsSelected(model.isSelected);
}

void ECFiliterCollectionViewCell::applyLook(bool marked)
{
    m_background = marked ? TxKit::hex(TxKit::kWhiteHex) : TxKit::theme(TxKit::kAssistSexId);
    m_border = marked ? TxKit::theme(TxKit::kMainOneId) : TxKit::theme(TxKit::kAssistSexId);
    QPalette pal = m_titleLabel->palette();
    pal.setColor(QPalette::WindowText, marked ? TxKit::theme(TxKit::kMainOneId) : TxKit::theme(TxKit::kMainThreeId));
    m_titleLabel->setPalette(pal);
    // The new palette concerns only the label; the pill is painted by this widget, so it needs a
    // repaint of its own.
    update();
}

void ECFiliterCollectionViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A cell of 125 by 50 gets a label, and so a pill, of 105 by 30.
    m_titleLabel->setGeometry(rect().adjusted(kFiliterPillInsetX, kFiliterPillInsetY, -kFiliterPillInsetX, -kFiliterPillInsetY));
}

void ECFiliterCollectionViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path, so half of the border falls outside it. The quarter-pixel
    // inset gives that half some room: a label 105 wide gives a path 104.5 wide.
    const QRectF pill = QRectF(m_titleLabel->geometry()).adjusted(0.25, 0.25, -0.25, -0.25);
    QPainterPath path;
    path.addRoundedRect(pill, TxKit::kFilterPillRadius, TxKit::kFilterPillRadius);
    painter.fillPath(path, m_background);
    painter.setPen(QPen(m_border, TxKit::kFilterPillBorder));
    painter.drawPath(path);
}

#include "moc_ECFiliterCollectionViewCell.cpp"
