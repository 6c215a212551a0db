#include "QNCommonCell.h"

#include "QNKeyValueCellSupport.h"
#include "QNKeyValueStyle.h"
#include "QNRichTextLabel.h"
#include "QNString.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
using QNKeyValueStyle::kCellInset;
constexpr int kDisclosureWidth = 20;

// The one cell that measures the rows no cell has measured yet. A page's rows are new with
// every answer, and building a cell costs more than measuring a row; applying a row resets the
// cell to its construction look first, so one cell serves them all. Never shown; GUI thread;
// deleted with the application.
QNCommonCell *qnCommonMeasuringCell()
{
    static QNCommonCell *cell = nullptr;
    if (!cell) {
        cell = new QNCommonCell;
        qAddPostRoutine([] {
            delete cell;
            cell = nullptr;
        });
    }
    return cell;
}
} // namespace

QNCommonCell::QNCommonCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNKeyValueCellBase(style, reuseIdentifier, parent)
{
}

QNCommonCell::~QNCommonCell() = default;

QNCommonCell *QNCommonCell::cellFromTableView(QNTableView *tableView)
{
    const QString identifier = QString::fromLatin1(kReuseIdentifier);
    QNCommonCell *cell = nullptr;
    if (tableView)
        cell = qobject_cast<QNCommonCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new QNCommonCell(CellStyle::Default, identifier);
    return cell;
}

void QNCommonCell::setDisclosureIndicator(bool on)
{
    m_disclosure = on;
    update();
}

double QNCommonCell::heightOfRow(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex)
{
    if (!model)
        return 0;
    if (model->textHeight == 0) {
        // Measured only for a row no cell has measured yet; the height stays in the row.
        QNCommonCell *measure = qnCommonMeasuringCell();
        measure->setModel(model, currenttIndex, maxIndex);
        // The next row's measuring resets the cell's look itself; only the row is let go.
        measure->m_model.reset();
    } else {
        // The first and last marks follow the row's place, as applying it sets them.
        model->isTop = currenttIndex == 0;
        model->isBottom = currenttIndex == maxIndex - 1;
    }
    return model->cellHeight();
}

void QNCommonCell::setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex)
{
    // Back to the construction look first, so nothing of an earlier row shows through.
    m_model = model;
    m_titleLabel->setFont(QNKeyValueStyle::systemFont(15));
    m_contentLabel->setFont(QNKeyValueStyle::systemFont(15));
    setIsGray(isGray());
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QNKeyValueCellSupport::setCopyMenu(m_contentLabel, false);
    if (!model) {
        m_titleLabel->clear();
        m_contentLabel->setPlainValue(QString());
        setIsShowSepLine(false);
        setTapAttached(false);
        return;
    }
    QNCommonCellModel &row = *model;

    double top = row.margin_top > 0 ? row.margin_top : QNKeyValueStyle::kDefaultMarginTop;
    if (currenttIndex == 0) {
        row.isTop = true;
        if (row.moreHeight > 0)
            top += row.moreHeight;
    } else {
        row.isTop = false;
    }
    row.isBottom = currenttIndex == maxIndex - 1;
    setIsShowSepLine(row.showUnderLine);
    m_titleLabel->setText(row.key());

    const bool namedKeyFont = !QNString::isEmpty(row.keyFontStr);
    if (namedKeyFont)
        m_titleLabel->setFont(QNKeyValueStyle::namedFont(row.keyFontStr, 15));
    if (row.fontSize() > 0) {
        const QFont valueFont = QNKeyValueStyle::systemFont(row.fontSize());
        m_contentLabel->setFont(valueFont);
        m_titleLabel->setFont(namedKeyFont ? QNKeyValueStyle::namedFont(row.keyFontStr, row.fontSize()) : valueFont);
    }
    if (row.textColor.isValid()) {
        QNKeyValueCellSupport::setTextColor(m_titleLabel, row.textColor);
        QNKeyValueCellSupport::setTextColor(m_contentLabel, row.textColor);
    }
    if (row.keyColor.isValid())
        QNKeyValueCellSupport::setTextColor(m_titleLabel, row.keyColor);
    if (row.contentAlignmentLeft)
        m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const bool tel = row.hasType(QStringLiteral("tel"));
    const bool copy = row.hasType(QStringLiteral("copy"));
    const bool click = row.hasType(QStringLiteral("click"));
    QColor telColor;
    if (tel)
        telColor = QColor(QStringLiteral("#") + QNKeyValueCellSupport::colorString(QStringLiteral("kMain_one")));
    m_contentLabel->setMarkupValue(row.value, telColor);
    if (copy)
        QNKeyValueCellSupport::setCopyMenu(m_contentLabel, true, row.value);
    setTapAttached(tel || copy || click);

    const double left = row.margin_left > 0 ? row.margin_left : QNKeyValueStyle::kDefaultMarginLeft;
    const double screen = QNKeyValueStyle::mainScreenWidth();
    const double reserve = row.moreMarginWidth > 0 ? row.moreMarginWidth : QNKeyValueStyle::kValueReserve;
    // The disclosure indicator takes the right-hand strip of the row, as the platform's does.
    const double valueWidth = screen - row.keyWidth - reserve - 15 - (m_disclosure ? kDisclosureWidth : 0);
    const double keyLine = QFontMetricsF(m_titleLabel->font()).lineSpacing();
    if (row.textHeight == 0) {
        m_contentLabel->setGeometry(0, 0, qMax(1, qRound(valueWidth)), 1);
        row.textHeight = qMax(m_contentLabel->optimumHeightForWidth(valueWidth), keyLine);
    }
    // A one-line value centres the key against it; a taller value keeps the key on its first line.
    const double keyHeight = row.textHeight < 2 * keyLine ? row.textHeight : keyLine;
    m_titleLabel->setGeometry(QRectF(left, top, row.keyWidth, keyHeight).toRect());
    m_contentLabel->setGeometry(
        QRectF(left + row.keyWidth + QNKeyValueStyle::kKeyValueGap, top, valueWidth, row.textHeight).toRect());
}

void QNCommonCell::onTapValueGes()
{
    if (!m_model)
        return;
    auto *delegate = dynamic_cast<QNCommonCellDelegate *>(this->delegate());
    std::function<void(int)> tell;
    if (delegate)
        tell = [this, delegate](int textType) { delegate->commonCell(this, m_model->value, textType); };
    QNKeyValueCellSupport::dispatchValueTap(m_model->value, m_model->hasType(QStringLiteral("tel")),
                                            m_model->hasType(QStringLiteral("click")), tell);
}

void QNCommonCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    layoutSepLine();
}

void QNCommonCell::layoutSepLine()
{
    m_sepLine->setGeometry(kCellInset, height() - 1, qMax(0, width() - 2 * kCellInset), 1);
    m_sepLine->raise();
}

void QNCommonCell::paintEvent(QPaintEvent *event)
{
    QNTableViewCell::paintEvent(event);
    if (!m_disclosure)
        return;
    // The platform's disclosure chevron, drawn at the right edge.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QNKeyValueStyle::kArrowColor, 2));
    const double x = width() - 20;
    const double y = height() / 2.0;
    painter.drawPolyline(QPolygonF({QPointF(x - 4, y - 6), QPointF(x + 2, y), QPointF(x - 4, y + 6)}));
}

#include "moc_QNCommonCell.cpp"
