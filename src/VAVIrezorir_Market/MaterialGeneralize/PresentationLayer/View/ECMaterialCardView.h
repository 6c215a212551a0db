#pragma once
// The white card with curved corners the material rows lie on (the corners clip nothing: the
// card only paints its ground), and how the rows lay it out and write on it. GUI thread; owned
// by its cell.

#include "ECMaterialGeneralizeStyle.h"
#include "PZThemeManager.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

class ECMaterialCardView : public QWidget
{
public:
    explicit ECMaterialCardView(QWidget *parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), ECMaterialGeneralizeStyle::kCardRadius, ECMaterialGeneralizeStyle::kCardRadius);
        painter.fillPath(path, ECMaterialGeneralizeStyle::cardGround());
    }
};

namespace ECMaterialCardInternal {
// Lays `card` into a row's content on the list's ground, with the card margins around it, and
// returns the card's row: the padding inside and between its parts.
inline QHBoxLayout *cardRow(QWidget *content, QWidget *card)
{
    using namespace ECMaterialGeneralizeStyle;
    setBackground(content, PZThemeManager::tm_colorWithID(QString::fromLatin1(listGroundTheme())));
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(kCardMarginH, kCardMarginV, kCardMarginH, kCardMarginV);
    outer->addWidget(card);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    row->setSpacing(kCardPadding);
    return row;
}

// A plain-text line of a card; `wrap` for the lines that may run past the card's width.
inline QLabel *textLine(QWidget *parent, double size, bool bold, const QColor &colour, bool wrap)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setFont(ECMaterialGeneralizeStyle::systemFont(size, bold));
    ECMaterialGeneralizeStyle::setTextColor(label, colour);
    return label;
}
} // namespace ECMaterialCardInternal
