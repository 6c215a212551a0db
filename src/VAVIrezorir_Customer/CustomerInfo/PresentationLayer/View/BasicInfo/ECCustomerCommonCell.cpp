/*
 * Fills a key/value row from its model and writes back to that model whether the row is first or
 * last and how high its value text is. setModel sets the texts, measures the value if no height is
 * stored yet and then lays out the labels; resizeEvent repeats only the layout. Measuring and
 * layout use the same width, taken from the screen and not from the cell.
 */
#include "ECCustomerCommonCell.h"

#include "ECCustomerInfoStyle.h"
#include "PZThemeManager.h"
#include "QNLine.h"
#include "QNMarkupLabel.h"
#include "UIView_Copy.h"

#include <QLabel>

ECCustomerCommonCell::ECCustomerCommonCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(style, reuseIdentifier, parent)
{
    ECCustomerInfoStyle::paint(this, Qt::white);
    setShowsSeparator(false);
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(ECCustomerInfoStyle::fontOf(15));
    m_contentLabel = new QNMarkupLabel(contentView());
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setFont(ECCustomerInfoStyle::fontOf(15));
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Half a point high along the bottom.
    auto *line = new QNLineView(ECCustomerInfoStyle::theme("kAssist_seven"), this);
    line->setEdge(Qt::BottomEdge);
    m_sepLine = line;
    m_sepLine->hide();
    // Called last because it colours both labels, which must exist by then.
    setIsGray(false);
}

QString ECCustomerCommonCell::valueMarkup(const QNCommonCellModel &model)
{
    // The server words its values as markup and the row renders it; the label keeps only its
    // simple tags (colour, weight, line breaks), shows any other tag as text and loads nothing.
    if (model.type() == QLatin1String("tel")) {
        // A phone value is wrapped in the theme's main colour. The two-argument arg() fills both
        // places in one pass, so a "%1" inside the value stays as it is.
        const QString colour = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name(QColor::HexRgb);
        return QStringLiteral("<font color='%1'>%2</font>").arg(colour, model.value);
    }
    return model.value;
}

void ECCustomerCommonCell::setModel(const QNCommonCellModelPtr &model, qsizetype currenttIndex, qsizetype maxIndex)
{
    m_model = model;
    // Without a model the old texts stay, and layoutLabels does nothing until a model is set.
    if (!model)
        return;
    // In a group of one row, index 0 with a maxIndex of 1 makes the row both top and bottom.
    model->isTop = currenttIndex == 0;
    model->isBottom = currenttIndex == maxIndex - 1;
    setIsShowSepLine(model->showUnderLine);
    m_titleLabel->setText(model->key());
    m_contentLabel->setText(valueMarkup(*model));
    const bool copy = model->type() == QLatin1String("copy");
    // Set for every model, also to off, so a cell that last showed a copyable value doesn't keep
    // offering it.
    UIView_Copy::setIsShowCopy(m_contentLabel, copy);
    UIView_Copy::setCopyString(m_contentLabel, copy ? model->value : QString());
    // 0 means not measured yet. The label starts at keyWidth + 25 and ends 20 short of the
    // screen's edge, hence the 45: a 375 screen with a key width of 80 leaves 250.
    if (model->textHeight == 0) {
        const double width = ECCustomerInfoStyle::screenWidth() - model->keyWidth - 45;
        // One line counts as the design's 19 points whatever the face's own line height; the
        // lines after it add what they really take.
        const double measured = m_contentLabel->heightForWidth(qMax(1, int(width)));
        const QString shown = m_contentLabel->text();
        // A single character is measured in the same label, so font and margins match. If one line
        // takes 22, the surplus is 3: one line then counts as 19, and a text measured at 66 as 63.
        m_contentLabel->setText(QStringLiteral("字"));
        const double oneLine = m_contentLabel->heightForWidth(qMax(1, int(width)));
        m_contentLabel->setText(shown);
        model->textHeight = qMax(ECCustomerInfoStyle::kMinTextHeight,
                                 measured - qMax(0.0, oneLine - ECCustomerInfoStyle::kMinTextHeight));
    }
    // New content doesn't have to change the cell's size, so the layout can't be left to
    // resizeEvent.
    layoutLabels();
}

void ECCustomerCommonCell::setIsShowSepLine(bool show)
{
    m_isShowSepLine = show;
    m_sepLine->setVisible(show);
}

void ECCustomerCommonCell::setIsGray(bool gray)
{
    m_isGray = gray;
    ECCustomerInfoStyle::textColour(m_titleLabel, gray ? ECCustomerInfoStyle::theme("kMain_four") : QColor(Qt::black));
    ECCustomerInfoStyle::textColour(m_contentLabel, gray ? ECCustomerInfoStyle::theme("kMain_four") : ECCustomerInfoStyle::theme("kMain_three"));
}

QString ECCustomerCommonCell::visibleText() const
{
    return m_contentLabel->shownText();
}

void ECCustomerCommonCell::layoutLabels()
{
    if (!m_model)
        return;
    const double keyWidth = m_model->keyWidth;
    m_titleLabel->setGeometry(15, 15, int(keyWidth + 20), 19);
    // This has to stay the width used for measuring in setModel; with another, the text would wrap
    // differently and no longer fit the stored height.
    m_contentLabel->setGeometry(int(keyWidth + 25), 15, int(ECCustomerInfoStyle::screenWidth() - keyWidth - 45),
                                int(m_model->textHeight));
}

void ECCustomerCommonCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    layoutLabels();
    m_sepLine->setGeometry(15, qMax(0, height() - 1), qMax(0, width() - 30), 1);
}

#include "moc_ECCustomerCommonCell.cpp"
