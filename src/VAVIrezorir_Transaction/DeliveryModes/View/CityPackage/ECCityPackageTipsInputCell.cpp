/*
 * Shows a title, an input field and a unit side by side in one table row. The constructor builds
 * the three, dataFill() sets their texts from the row model and resizeEvent() places them.
 */
#include "ECCityPackageTipsInputCell.h"

#include "ECCityPackageStyle.h"
#include "QNHexColor.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QResizeEvent>

namespace {
constexpr int kTipsInset = 15;
constexpr int kTipsTitleWidth = 90;
constexpr int kTipsUnitWidth = 20;
constexpr int kTipsFieldMaxLength = 10;
} // namespace

ECCityPackageTipsInputCell::ECCityPackageTipsInputCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QFont font = this->font();
    font.setPixelSize(15);
    m_cellTitleLabel = new QLabel(contentView());
    m_cellTitleLabel->setFont(font);
    // Plain text keeps a title that contains markup from being rendered as rich text.
    m_cellTitleLabel->setTextFormat(Qt::PlainText);
    m_cellInputTextField = new QLineEdit(contentView());
    m_cellInputTextField->setObjectName(QStringLiteral("tipsInputField"));
    m_cellInputTextField->setFont(font);
    m_cellInputTextField->setFrame(false);
    m_cellInputTextField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cellInputTextField->setMaxLength(kTipsFieldMaxLength);
    // A hint for on-screen keyboards, not a check: the field's text stays a free string of up to
    // 10 characters.
    m_cellInputTextField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_cellUnitLabel = new QLabel(contentView());
    m_cellUnitLabel->setFont(font);
    m_cellUnitLabel->setTextFormat(Qt::PlainText);
    m_cellUnitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Accepts a null row, which gives the default title and an empty placeholder.
void ECCityPackageTipsInputCell::dataFill(const QNCommonCellModelPtr &row)
{
    const QString key = row ? row->key() : QString();
    m_cellTitleLabel->setText(key.isEmpty() ? QStringLiteral("加小费") : key);
    m_cellUnitLabel->setText(QStringLiteral("元"));
    const QString value = row ? row->value : QString();
    QPalette palette = m_cellInputTextField->palette();
    // If the hex string cannot be parsed, an invalid QColor is set instead.
    palette.setColor(QPalette::PlaceholderText,
                     QNHexColor::colorWithHexString(QString::fromLatin1(ECCityPackageStyle::kPlaceholderHex)).value_or(QColor()));
    m_cellInputTextField->setPalette(palette);
    // The model's value is shown as the placeholder, so filling the cell again leaves a typed
    // amount in place.
    m_cellInputTextField->setPlaceholderText(value);
}

void ECCityPackageTipsInputCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_cellTitleLabel->setGeometry(kTipsInset, 0, kTipsTitleWidth, h);
    m_cellUnitLabel->setGeometry(w - kTipsInset - kTipsUnitWidth, 0, kTipsUnitWidth, h);
    const int fieldX = kTipsInset + kTipsTitleWidth;
    // The field takes what the title and unit leave, less a gap of 5. At a width of 375 it starts
    // at 105 and is 230 wide, ending at 335 before the unit at 340; a narrow cell gives 0.
    m_cellInputTextField->setGeometry(fieldX, 0, qMax(0, w - kTipsInset - kTipsUnitWidth - 5 - fieldX), h);
}

#include "moc_ECCityPackageTipsInputCell.cpp"
