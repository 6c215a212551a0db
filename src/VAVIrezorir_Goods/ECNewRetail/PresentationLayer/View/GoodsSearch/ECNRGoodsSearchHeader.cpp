/*
 * Draws a rounded grey field with an icon and a hint, and hands a tap on it to actionCallback. The
 * size given at creation is kept and feeds both the size hint and the field's rectangle. Painting
 * and the placing of icon and hint start from that rectangle, so they stay together when the
 * header is resized.
 */
#include "ECNRGoodsSearchHeader.h"

#include "ECNRGoodsListStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVariant>

#include <algorithm>

namespace NRSH = ECNRGoodsListStyle;

ECNRGoodsSearchHeader::ECNRGoodsSearchHeader(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nrGoodsSearchHeader"));
    // A default frame is invalid, so the wanted size stays unset: sizeHint() then falls back to
    // QWidget's and the field takes the full height.
    if (frame.isValid()) {
        setGeometry(frame);
        m_wantedSize = frame.size();
    }
    setAttribute(Qt::WA_TranslucentBackground);
    m_icon = new PZImageView(QNImageAsset::imageNamed(QN_PICTURE("qn_public_searchIcon")), this);
    m_icon->setGeometry(5, 4, 22, 22);
    m_label = new QLabel(QStringLiteral("请输入商品名称/SPU编码"), this);
    m_label->setGeometry(32, 6, 271, 18);
    m_label->setFont(NRSH::systemFont(NRSH::kSearchHeaderFontSize));
    NRSH::setTextColor(m_label, NRSH::theme(NRSH::kMainFourId));
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("nrGoodsSearchHeaderButton"));
    m_button->setFlat(true);
    m_button->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_button->setGeometry(rect());
    connect(m_button, &QPushButton::clicked, this, [this] {
        // Tested at each tap, so the callback may be set or replaced after creation, or left
        // empty.
        if (actionCallback)
            actionCallback(QVariant());
    });
}

ECNRGoodsSearchHeader *ECNRGoodsSearchHeader::initWithFrame(const QRect &frame, QWidget *parent)
{
    return new ECNRGoodsSearchHeader(frame, parent);
}

QSize ECNRGoodsSearchHeader::sizeHint() const
{
    return m_wantedSize.isValid() ? m_wantedSize : QWidget::sizeHint();
}

QRect ECNRGoodsSearchHeader::fieldRect() const
{
    // A title bar taller than the field centres it, as a title view keeps its own height.
    const int fieldHeight = m_wantedSize.isValid() ? std::min(m_wantedSize.height(), height()) : height();
    // A wanted height of 30 in a bar 44 high gives a top of (44 - 30) / 2 = 7; in a bar only 20
    // high the field shrinks to 20 and its top is 0.
    return QRect(0, (height() - fieldHeight) / 2, width(), fieldHeight);
}

void ECNRGoodsSearchHeader::paintEvent(QPaintEvent *)
{
    // Rounded and clipped: the field look-alike's grey only inside its corners.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(fieldRect()), NRSH::kSearchHeaderRadius, NRSH::kSearchHeaderRadius);
    painter.fillPath(path, NRSH::hex(NRSH::kSearchHeaderHex));
}

void ECNRGoodsSearchHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int top = fieldRect().top();
    // The offsets 4 and 6 repeat the constructor's, now counted from the field's top: with a top
    // of 7 the icon sits at y 11.
    m_icon->move(5, top + 4);
    m_label->move(32, top + 6);
    // The button stays over the whole header, so a tap anywhere on it opens the search.
    m_button->setGeometry(rect());
}

#include "moc_ECNRGoodsSearchHeader.cpp"
