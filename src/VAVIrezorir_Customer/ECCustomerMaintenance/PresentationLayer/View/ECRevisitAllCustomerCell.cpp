/*
 * Shows one customer and switches between a normal look and an editing look by hiding and showing
 * widgets that keep their places. The table asks heightFor for the row height, and layoutContent
 * then gives the task lines the space left, so both must use the same margins, font and line
 * spacing. dataFill sets only what comes from the model; completed, selected and editing are
 * separate setters, which a reused cell needs called for its new row. searchKey is read during the
 * fill and has to be set before it.
 */
#include "ECRevisitAllCustomerCell.h"

#include "QNMarkup.h"

#include "QNRoundedBox.h"

#include "ECCusmainStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"
#include "QNMarkupLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int kRacMargin = 15;
constexpr int kRacAvatar = 40;
constexpr int kRacContentTop = 68;
constexpr int kRacButtonWidth = 60;
constexpr int kRacButtonHeight = 25;
constexpr int kRacLineSpacing = 5;
constexpr int kRacMinHeight = 80;

int racContentLeft() { return kRacMargin + kRacAvatar + 10; }

// The task lines' height at `width`: each line its font height plus the line spacing between.
int racContentHeight(const QString &content, int width)
{
    // No tasks means no lines; without this return the split would still yield one empty line to
    // measure.
    if (content.isEmpty())
        return 0;
    const QFontMetrics metrics(ECCusmainStyle::systemFont(13));
    int height = 0;
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Each task line is wrapped on its own, so a long title counts with all its rows. The
        // width is kept at 1 or more for very narrow cells.
        const QRect box = metrics.boundingRect(QRect(0, 0, std::max(1, width), 10000), Qt::TextWordWrap, line);
        height += box.height();
    }
    // Spacing counts between lines only: three lines of 18 give 54 + 2 * 5 = 64.
    return height + kRacLineSpacing * int(lines.size() - 1);
}

} // namespace

ECRevisitAllCustomerCell::ECRevisitAllCustomerCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_avatar = new PZImageView(content);
    m_genderIcon = new QLabel(content);
    m_genderIcon->setScaledContents(true);
    m_nameLabel = new QNMarkupLabel(content);
    m_nameLabel->setFont(ECCusmainStyle::systemFont(15, true));
    ECCusmainStyle::setTextColor(m_nameLabel, ECCusmainStyle::hex(ECCusmainStyle::kTitleHex));
    m_latelyLabel = new QLabel(content);
    m_latelyLabel->setTextFormat(Qt::PlainText);
    m_latelyLabel->setFont(ECCusmainStyle::systemFont(12));
    ECCusmainStyle::setTextColor(m_latelyLabel, ECCusmainStyle::theme(ECCusmainStyle::kMainFourId));
    m_contentLabel = new QNMarkupLabel(content);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_contentLabel->setFont(ECCusmainStyle::systemFont(13));
    // One line per task, 5 points between the lines; the task titles show as written.
    m_contentLabel->setLineSpacing(kRacLineSpacing);
    ECCusmainStyle::setTextColor(m_contentLabel, ECCusmainStyle::hex(ECCusmainStyle::kContentHex));
    // Only the display widgets let the mouse through to the row; the revisit button is left out of
    // the list because it must receive its own clicks.
    for (QWidget *child : {static_cast<QWidget *>(m_avatar), static_cast<QWidget *>(m_genderIcon),
                           static_cast<QWidget *>(m_nameLabel), static_cast<QWidget *>(m_latelyLabel),
                           static_cast<QWidget *>(m_contentLabel)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_revisitButton = new QPushButton(QStringLiteral("回访"), content);
    m_revisitButton->setObjectName(QStringLiteral("revisitButton"));
    m_revisitButton->setFont(ECCusmainStyle::systemFont(13));
    m_revisitButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; }"
                       "QPushButton:disabled { background: %2; }")
            .arg(ECCusmainStyle::hex(ECCusmainStyle::kKeyHex).name(), ECCusmainStyle::hex(ECCusmainStyle::kDisabledHex).name()));
    // A pill of half its 25-point height, the fill of each state cut to it.
    QNRoundedBox::apply(m_revisitButton, {12.5, QColor(), 0, QColor(), true});
    connect(m_revisitButton, &QPushButton::clicked, this, [this] { didClickRevisitButtonAction(m_revisitButton); });

    // The row takes the touches in editing mode; the circle only shows the state.
    m_selectedButton = new QPushButton(content);
    m_selectedButton->setCheckable(true);
    m_selectedButton->setFlat(true);
    m_selectedButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The Off and On pictures follow the button's checked state, so setItemIsSelected changes the
    // circle with setChecked alone.
    QIcon circle;
    circle.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_ModifyIntegral_choose_normal"))),
                     QIcon::Normal, QIcon::Off);
    circle.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_ModifyIntegral_choose_select"))),
                     QIcon::Normal, QIcon::On);
    m_selectedButton->setIcon(circle);
    m_selectedButton->setIconSize(QSize(18, 18));
    // Hidden from the start to match m_editing, which begins as false; setEditing shows it.
    m_selectedButton->hide();
}

void ECRevisitAllCustomerCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast checks no type, so the model must be an ECRevisitAllCustomerModel. A null model
    // leaves the cell as it was.
    const auto customer = std::static_pointer_cast<ECRevisitAllCustomerModel>(model);
    if (!customer)
        return;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(
        m_avatar, customer->headUrl, QNImageAsset::imageNamed(QN_PICTURE("EC_customer_headerImage")));
    // Remembered because setEditing has to know, without the model, whether there is a mark to
    // bring back.
    m_genderIconName = customer->genderIcon;
    m_genderIcon->setPixmap(m_genderIconName.isEmpty() ? QPixmap()
                                                       : QPixmap::fromImage(QNImageAsset::imageNamed(m_genderIconName)));
    // A cell can be filled while editing, so the mark appears only when the avatar it sits on is
    // shown too.
    m_genderIcon->setVisible(!m_editing && !m_genderIconName.isEmpty());
    m_nameLabel->setText(ECCusmainStyle::highlightedMarkup(customer->customerNick, searchKey));
    // Only a null time gives the dash; an empty string that is not null still gets the prefix.
    m_latelyLabel->setText(customer->lastRevisitTime.isNull() ? QStringLiteral("-")
                                                              : QStringLiteral("最近回访：%1").arg(customer->lastRevisitTime));
    // Escaped for the markup label, while heightFor measures the raw text, which is what the
    // reader sees once the label has decoded it.
    m_contentLabel->setText(QNMarkup::escaped(customer->taskContent));
    layoutContent();
}

// Disabling the button also stops its clicked signal, so the block is not called by clicks on a
// completed row, and the style's disabled colour takes over.
void ECRevisitAllCustomerCell::setIsCompleted(bool completed)
{
    m_isCompleted = completed;
    m_revisitButton->setEnabled(!completed);
}

// Only records and shows the state; the block is not called, and choosing the row is left to
// whoever handles its touches.
void ECRevisitAllCustomerCell::setItemIsSelected(bool selected)
{
    m_itemIsSelected = selected;
    m_selectedButton->setChecked(selected);
}

// Needs no new layout: the circle uses the avatar's column and the texts keep their left edge and
// width in both modes.
void ECRevisitAllCustomerCell::setEditing(bool editing)
{
    m_editing = editing;
    m_revisitButton->setVisible(!editing);
    m_avatar->setVisible(!editing);
    m_genderIcon->setVisible(!editing && !m_genderIconName.isEmpty());
    m_selectedButton->setVisible(editing);
}

void ECRevisitAllCustomerCell::didClickRevisitButtonAction(QPushButton *button)
{
    if (didClickRevisitButtonBlock)
        didClickRevisitButtonBlock(button);
}

// At a width of 375 the lines get 375 - 65 - 15 = 295. With 64 of text the row is 68 + 64 + 15 =
// 147 high, and without tasks 68 + 0 + 15 = 83.
int ECRevisitAllCustomerCell::heightFor(const ECRevisitAllCustomerModel &customer, int width)
{
    const int contentWidth = width - racContentLeft() - kRacMargin;
    const int content = racContentHeight(customer.taskContent, contentWidth);
    return std::max(kRacMinHeight, kRacContentTop + content + kRacMargin);
}

void ECRevisitAllCustomerCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutContent();
}

// Places everything from the cell's current size, hidden widgets included, so a change of mode
// finds them in position.
void ECRevisitAllCustomerCell::layoutContent()
{
    const int w = width();
    const int left = racContentLeft();
    m_avatar->setGeometry(kRacMargin, kRacMargin, kRacAvatar, kRacAvatar);
    // The 14-point mark covers the avatar's bottom right corner: 15 + 40 - 14 = 41 on both axes.
    m_genderIcon->setGeometry(kRacMargin + kRacAvatar - 14, kRacMargin + kRacAvatar - 14, 14, 14);
    m_selectedButton->setGeometry(kRacMargin, kRacMargin + 10, 20, 20);
    m_revisitButton->setGeometry(w - kRacMargin - kRacButtonWidth, kRacMargin + 8, kRacButtonWidth, kRacButtonHeight);
    // The name stops 15 before the button: at a width of 375 it is 220 wide and ends at 285, with
    // the button at 300.
    m_nameLabel->setGeometry(left, kRacMargin, w - left - kRacButtonWidth - 2 * kRacMargin, 22);
    m_latelyLabel->setGeometry(left, kRacMargin + 26, w - left - kRacButtonWidth - 2 * kRacMargin, 18);
    // Takes away the same top and bottom that heightFor added, so a row of 147 gives back the 64
    // measured for the text.
    m_contentLabel->setGeometry(left, kRacContentTop, w - left - kRacMargin, std::max(0, height() - kRacContentTop - kRacMargin));
}

#include "moc_ECRevisitAllCustomerCell.cpp"
