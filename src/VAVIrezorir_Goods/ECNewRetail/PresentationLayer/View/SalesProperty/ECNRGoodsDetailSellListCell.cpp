/*
 * Lays out a sales-property row: an optional styled title, the price with an edit button, and two
 * stock figures. The constructor builds the widgets through awakeFromNib(), after which dataFill()
 * puts a model's values into them and setSceneType() decides whether the button shows. The title
 * label measures and paints with the same text layout, so the height the row reserves matches the
 * lines drawn. A click on the button hands the section and the current model to operationBlock.
 */
#include "ECNRGoodsDetailSellListCell.h"

#include "ECNRGoodsDetailScellViewModel.h"
#include "ECNRSalesPropertyStyle.h"
#include "QNMoney.h"
#include "QNScreen.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {
namespace NRSP = ECNRSalesPropertyStyle;

QFont nrSellFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A label that draws a styled plain text (colour and weight runs) over several lines; the text
// itself is never read as markup.
class NrSellTitleLabel : public QLabel
{
public:
    // The title's height depends on its width, and the size policy says so along with
    // hasHeightForWidth().
    explicit NrSellTitleLabel(QWidget *parent) : QLabel(parent)
    {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // A missing title is treated as an empty one. The explicit update() matters when only colours
    // or weights change, since QLabel does not repaint for an unchanged text.
    void setTitle(const std::optional<QNString::AttributedString> &title)
    {
        m_title = title.value_or(QNString::AttributedString());
        setText(m_title.string);
        updateGeometry();
        update();
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return m_title.string.isEmpty() ? 0 : layoutHeight(width, nullptr); }
    // With no width yet, 335 is assumed; measuring at zero would put about one character on each
    // line and give a huge height.
    QSize sizeHint() const override { return QSize(width(), heightForWidth(width() > 0 ? width() : 335)); }
    QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

protected:
    // QLabel's own painting is not called, as it would draw the unstyled text underneath.
    void paintEvent(QPaintEvent *) override
    {
        if (m_title.string.isEmpty())
            return;
        QPainter painter(this);
        layoutHeight(width(), &painter);
    }

private:
    // Breaks the text into lines for the given width and returns the total height, drawing only
    // when a painter is passed. Three lines of 17.5 add up to 52.5 and return 53, so the last line
    // is not cut. Text outside the attribute ranges keeps the default title font.
    int layoutHeight(int width, QPainter *painter) const
    {
        QTextLayout layout(m_title.string, nrSellFont(NRSP::kTitlePixels));
        QList<QTextLayout::FormatRange> ranges;
        for (const QNString::Attribute &attribute : m_title.attributes) {
            QTextLayout::FormatRange range;
            range.start = int(attribute.location);
            range.length = int(attribute.length);
            if (attribute.color)
                range.format.setForeground(*attribute.color);
            // pointSize is used as a pixel size, in line with the other fonts here, and int()
            // drops any fraction.
            if (attribute.font) {
                range.format.setFont(nrSellFont(int(attribute.font->pointSize), attribute.font->bold));
            }
            ranges.append(range);
        }
        layout.setFormats(ranges);
        QTextOption option;
        // Breaks inside a word when it is wider than the line, so a long unbroken text does not
        // run past the edge.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        double y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(qMax(1, width));
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        if (painter)
            layout.draw(painter, QPointF(0, 0));
        return int(std::ceil(y));
    }

    QNString::AttributedString m_title;
};

QLabel *nrSellLabel(QWidget *parent, int pixels, const char *colourId)
{
    auto *label = new QLabel(parent);
    label->setFont(nrSellFont(pixels));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, NRSP::nrColor(colourId));
    label->setPalette(palette);
    return label;
}
} // namespace

ECNRGoodsDetailSellListCell::ECNRGoodsDetailSellListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    awakeFromNib();
}

ECNRGoodsDetailSellListCell::~ECNRGoodsDetailSellListCell() = default;

bool ECNRGoodsDetailSellListCell::hasEditPriceAuth()
{
    return ECNRGoodsDetailScellViewModel::hasEditPriceAuth();
}

// Meant to run once, from the constructor: the other methods use the widget pointers set here
// without checking them.
void ECNRGoodsDetailSellListCell::awakeFromNib()
{
    QWidget *content = contentView();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(NRSP::kSideMargin, NRSP::kTitleTop, NRSP::kSideMargin, NRSP::kRowBottom);
    column->setSpacing(0);

    auto *title = new NrSellTitleLabel(content);
    // Wraps at the screen width less both margins.
    const double screenWidth = QNScreen::mainScreenWidth() > 0 ? QNScreen::mainScreenWidth() : 375.0;
    title->setMaximumWidth(qMax(0, int(screenWidth) - 2 * NRSP::kSideMargin));
    cellTitleView = title;
    column->addWidget(title);
    // The layout owns the spacer; the pointer is kept so that dataFill() can resize the gap for
    // each row.
    m_priceGap = new QSpacerItem(0, NRSP::kPriceTopWithTitle, QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addItem(m_priceGap);

    auto *priceRow = new QHBoxLayout();
    priceRow->setSpacing(10);
    priceLabel = nrSellLabel(content, NRSP::kPricePixels, NRSP::kMainText);
    priceRow->addWidget(priceLabel, 1);
    editPriceBtn = new QPushButton(QStringLiteral("改价"), content);
    editPriceBtn->setObjectName(QStringLiteral("editPriceBtn"));
    editPriceBtn->setFixedSize(NRSP::kEditButtonWidth, NRSP::kEditButtonHeight);
    editPriceBtn->setFont(nrSellFont(NRSP::kStockPixels));
    editPriceBtn->setCursor(Qt::PointingHandCursor);
    editPriceBtn->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:1px solid %1;border-radius:%2px;background:transparent;}")
                                    .arg(NRSP::nrColor(NRSP::kAccent).name())
                                    .arg(NRSP::kEditButtonHeight / 2));
    priceRow->addWidget(editPriceBtn, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(priceRow);

    auto *stockRow = new QHBoxLayout();
    stockRow->setContentsMargins(0, 8, 0, 0);
    stockRow->setSpacing(20);
    scellOnLabel = nrSellLabel(content, NRSP::kStockPixels, NRSP::kMinorText);
    scellOffLabel = nrSellLabel(content, NRSP::kStockPixels, NRSP::kMinorText);
    stockRow->addWidget(scellOnLabel);
    stockRow->addWidget(scellOffLabel);
    stockRow->addStretch(1);
    column->addLayout(stockRow);

    // Comes after the button is created, because setSceneType() uses it directly. Scene 0 applies
    // until the owner sets another.
    setSceneType(0);
    connect(editPriceBtn, &QPushButton::clicked, this, [this] { editPriceAction(); });
}

void ECNRGoodsDetailSellListCell::setSceneType(qint64 sceneType)
{
    // The gate's scene and right rule.
    editPriceBtn->setVisible(ECNRGoodsDetailScellViewModel::showsEditPriceButton(sceneType));
}

// The cast is unchecked, so this cell must be given ECNRGoodsDetailScellModel rows. An empty base
// model gives a null pointer.
ECNRGoodsDetailScellModelPtr ECNRGoodsDetailSellListCell::scellModel() const
{
    return std::static_pointer_cast<ECNRGoodsDetailScellModel>(baseModel());
}

// A null model leaves the previous content on screen. The model is not stored here; a click on the
// edit button takes its row from baseModel().
void ECNRGoodsDetailSellListCell::dataFill(const QNBaseModelPtr &model)
{
    const auto row = std::static_pointer_cast<ECNRGoodsDetailScellModel>(model);
    if (!row)
        return;
    // Valid because awakeFromNib() puts an NrSellTitleLabel in cellTitleView; another label type
    // there would break this cast.
    static_cast<NrSellTitleLabel *>(cellTitleView.data())->setTitle(row->attributedTitle);
    // An absent title and a present but empty one are treated alike.
    const bool hasTitle = row->attributedTitle && !row->attributedTitle->string.isEmpty();
    priceTopCon = hasTitle ? NRSP::kPriceTopWithTitle : NRSP::kPriceTopWithoutTitle;
    // Without a title the label takes no room, so the price sits priceTopCon below the top.
    cellTitleView->setVisible(hasTitle);
    // A spacer's new size takes effect only after the layout is invalidated, which is done below.
    // This matters for reused cells that switch between rows with and without a title.
    m_priceGap->changeSize(0, priceTopCon, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (QLayout *layout = contentView()->layout()) {
        layout->setContentsMargins(NRSP::kSideMargin, hasTitle ? NRSP::kTitleTop : 0, NRSP::kSideMargin, NRSP::kRowBottom);
        layout->invalidate();
    }
    scellOnLabel->setText(QStringLiteral("线上可售:%1").arg(row->onlineStockNum()));
    scellOffLabel->setText(QStringLiteral("线下可售:%1").arg(row->offlineStockNum()));
    // salePrice is in cents, so 1250 means 12.5 currency units. Passing both values to one arg()
    // call fills them in a single pass, so a percent sign in the first cannot be taken for a
    // placeholder.
    priceLabel->setText(QStringLiteral("售价：%1%2").arg(currencySign,
                                                      QNMoney::fromCents(row->salePrice).toText()));
}

// Without a block the click does nothing. The model passed is null while the cell has no base
// model, so the block has to allow for that.
void ECNRGoodsDetailSellListCell::editPriceAction()
{
    if (operationBlock)
        operationBlock(section, scellModel());
}

#include "moc_ECNRGoodsDetailSellListCell.cpp"
