/*
 * Fills a reusable key/value row and places it from the screen width and the row's key width.
 * setModel() first resets what the previous row may have left (colours, copy menu, tap handling),
 * then writes the texts, measures the value once and lays out. The measured height stays in the
 * shared row model, so later fills and resizes reuse it. Taps go to the delegate, or to the
 * dialler for a "tel" row without one.
 */
#include "QNNewCommonCell.h"

#include "QNKeyValueCellSupport.h"
#include "QNKeyValueStyle.h"
#include "QNRichTextLabel.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
using QNKeyValueStyle::kCellInset;
} // namespace

QNNewCommonCell::QNNewCommonCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNKeyValueCellBase(style, reuseIdentifier, parent)
{
}

QNNewCommonCell::~QNNewCommonCell() = default;

void QNNewCommonCell::setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex)
{
    m_model = model;
    setIsGray(isGray());
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QNKeyValueCellSupport::setCopyMenu(m_contentLabel, false);
    const QString type = model ? model->type() : QString();
    const bool tel = type == QLatin1String("tel");
    const bool click = type == QLatin1String("click");
    // Done before the null check, so a cell emptied with a null model also stops handling taps.
    setTapAttached(tel || click);
    if (!model) {
        m_titleLabel->clear();
        m_contentLabel->setPlainValue(QString());
        setIsShowSepLine(false);
        return;
    }
    QNCommonCellModel &row = *model;
    m_keyTop = kTop;
    row.isTop = currenttIndex == 0;
    // `maxIndex` is a count, not the last index: of 3 rows, index 2 is the bottom one, and a lone
    // row is both top and bottom.
    row.isBottom = currenttIndex == maxIndex - 1;
    setIsShowSepLine(row.showUnderLine);
    m_titleLabel->setText(row.key());
    QColor telColor;
    if (tel)
        telColor = QColor(QStringLiteral("#") + QNKeyValueCellSupport::colorString(QStringLiteral("kMain_one")));
    m_contentLabel->setMarkupValue(row.value, telColor);
    if (type == QLatin1String("copy"))
        QNKeyValueCellSupport::setCopyMenu(m_contentLabel, true, row.value);
    // Zero means not measured yet. Code that changes a row's value or key width has to set
    // `textHeight` back to 0, or the old height is kept. On a screen 375 wide with a key width of
    // 80, the value is measured at 250; a result of 16 is raised to 19.
    if (row.textHeight == 0) {
        const double width = QNKeyValueStyle::mainScreenWidth() - row.keyWidth - 45;
        row.textHeight = qMax<double>(m_contentLabel->optimumHeightForWidth(width), kMinValueHeight);
    }
    m_titleLabel->setGeometry(QRectF(kCellInset, m_keyTop, row.keyWidth + 20, kMinValueHeight).toRect());
    layoutSubviews();
}

// The value's width must match the one used for measuring in setModel(), or the stored height no
// longer fits the wrapped text.
void QNNewCommonCell::layoutSubviews()
{
    if (m_model) {
        const double keyWidth = m_model->keyWidth;
        m_contentLabel->setGeometry(QRectF(keyWidth + 25, kTop, QNKeyValueStyle::mainScreenWidth() - keyWidth - 45,
                                           m_model->textHeight)
                                        .toRect());
    }
    m_sepLine->setGeometry(kCellInset, height() - 1, qMax(0, width() - 2 * kCellInset), 1);
    m_sepLine->raise();
}

void QNNewCommonCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    layoutSubviews();
}

void QNNewCommonCell::onTapValueGes()
{
    if (!m_model)
        return;
    // The cast gives null both for no delegate and for an object without this interface; `tell`
    // then stays empty.
    auto *delegate = dynamic_cast<QNCommonCellNewDelegate *>(this->delegate());
    std::function<void(int)> tell;
    if (delegate)
        tell = [this, delegate](int textType) { delegate->commonCell(this, m_model->value, textType); };
    const QString type = m_model->type();
    QNKeyValueCellSupport::dispatchValueTap(m_model->value, type == QLatin1String("tel"),
                                            type == QLatin1String("click"), tell);
}

#include "moc_QNNewCommonCell.cpp"
