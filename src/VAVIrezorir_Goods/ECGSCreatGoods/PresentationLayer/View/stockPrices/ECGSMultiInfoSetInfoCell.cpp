/*
 * Lays out three equal columns, each with a value above its caption. The captions are fixed at
 * construction, while the values start empty and arrive as ready-made strings through the setters.
 * Positions are worked out afresh on each resize, so changing a text needs no new layout.
 */
#include "ECGSMultiInfoSetInfoCell.h"

#include "ECGSStockPricesStyle.h"

#include <QLabel>

namespace {
namespace SummaryRowStyle = ECGSStockPricesStyle;
}

ECGSMultiInfoSetInfoCell::ECGSMultiInfoSetInfoCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    setShowsSeparator(false);
    // The order matters: resizeEvent pairs caption i with value i, so a change here needs the same
    // change in its list of values.
    const QStringList titles{QStringLiteral("销售价"), QStringLiteral("市场价"), QStringLiteral("总库存")};
    for (const QString &title : titles) {
        auto *label = new QLabel(title, content);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(SummaryRowStyle::systemFont(13));
        SummaryRowStyle::setTextColor(label, SummaryRowStyle::theme(SummaryRowStyle::kSubtleColorId));
        m_titles << label;
    }
    auto makeValue = [content](const char *name) {
        auto *label = new QLabel(content);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(SummaryRowStyle::systemFont(15, true));
        SummaryRowStyle::setTextColor(label, SummaryRowStyle::theme(SummaryRowStyle::kTitleColorId));
        return label;
    };
    m_salepriceLab = makeValue("salepriceLab");
    m_marketpriceLab = makeValue("marketpriceLab");
    m_stockLab = makeValue("stockLab");
}

// The cell is created without a parent, so the caller has to give it one or delete it. The width
// of 375 is a starting size; a later resize lays the columns out again.
ECGSMultiInfoSetInfoCell *ECGSMultiInfoSetInfoCell::cellFromLayout()
{
    auto *cell = new ECGSMultiInfoSetInfoCell(CellStyle::Default, QStringLiteral("ECGSMultiInfoSetInfoCell.fixed"));
    cell->resize(375, SummaryRowStyle::kSummaryRowHeight);
    return cell;
}

void ECGSMultiInfoSetInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // Integer division drops the remainder: 375 gives columns of 125, while 376 also gives 125 and
    // leaves one pixel free at the right.
    const int column = width() / 3;
    const QList<QLabel *> values{m_salepriceLab, m_marketpriceLab, m_stockLab};
    for (int i = 0; i < 3; ++i) {
        values[i]->setGeometry(column * i, 14, column, 24);
        m_titles[i]->setGeometry(column * i, 42, column, 20);
    }
}

// The text is shown exactly as passed, with no number formatting; an empty string blanks the
// column. The member keeps the same string as the label, so change both through this setter.
void ECGSMultiInfoSetInfoCell::setSalepriceValue(const QString &value)
{
    m_salepriceValue = value;
    m_salepriceLab->setText(value);
}

void ECGSMultiInfoSetInfoCell::setMarketpriceValue(const QString &value)
{
    m_marketpriceValue = value;
    m_marketpriceLab->setText(value);
}

void ECGSMultiInfoSetInfoCell::setStockValue(const QString &value)
{
    m_stockValue = value;
    m_stockLab->setText(value);
}

// Goes through the three setters so that stored strings and labels change together. Every argument
// replaces its column, so a caller changing one value must pass the other two again.
void ECGSMultiInfoSetInfoCell::updateSaleprice(const QString &saleprice, const QString &marketprice,
                                               const QString &stock)
{
    setSalepriceValue(saleprice);
    setMarketpriceValue(marketprice);
    setStockValue(stock);
}

#include "moc_ECGSMultiInfoSetInfoCell.cpp"
