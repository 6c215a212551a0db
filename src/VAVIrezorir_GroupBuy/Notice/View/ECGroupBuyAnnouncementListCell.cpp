/*
 * Shows one announcement title in a table row and works out how high that row must be. heightFor
 * measures with the same font, width and vertical margins that the constructor and place() give
 * the label; changing one side alone would cut the title off or leave a gap.
 */
#include "ECGroupBuyAnnouncementListCell.h"

#include "VAVIrezorir_GroupBuyStyle.h"

#include <QFontMetrics>
#include <QLabel>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
constexpr int kAnnouncementLeft = 22;
constexpr int kAnnouncementVertical = 16;
constexpr int kAnnouncementFont = 15;

// Leaves 22 free on the left and 35 on the right: a screen 375 wide gives 375 - 57 = 318. The 22
// repeats kAnnouncementLeft, so the two must change together.
int announcementTitleWidth(double screenWidth) { return std::max(1, int(screenWidth) - (22 + 30 + 5)); }
} // namespace

ECGroupBuyAnnouncementListCell::ECGroupBuyAnnouncementListCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent), m_cellTitleLabel(new QLabel(contentView()))
{
    setShowsSeparator(false);
    Style::paint(contentView(), Qt::white);
    m_cellTitleLabel->setTextFormat(Qt::PlainText);
    m_cellTitleLabel->setWordWrap(true);
    m_cellTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cellTitleLabel->setFont(Style::font(kAnnouncementFont));
    m_cellTitleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Style::sheetColour(Style::kTitleColor)));
}

double ECGroupBuyAnnouncementListCell::heightFor(const QString &title, double screenWidth)
{
    const QFontMetrics metrics(Style::font(kAnnouncementFont));
    // The height of 100000 only gives the wrapped text room. An empty title is measured as one
    // space, so its row keeps the height of one line.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, announcementTitleWidth(screenWidth), 100000),
                                              Qt::TextWordWrap, title.isEmpty() ? QStringLiteral(" ") : title);
    return bounds.height() + 2 * kAnnouncementVertical;
}

void ECGroupBuyAnnouncementListCell::dataFill(const QNBaseModelPtr &base)
{
    // The cast is not checked at run time: the caller must pass an announcement model, and the
    // test below catches only null.
    const auto model = std::static_pointer_cast<ECGroupBuyAnnouncementListModel>(base);
    if (!model)
        return;
    m_cellTitleLabel->setText(model->noticeTitle);
    place();
}

void ECGroupBuyAnnouncementListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyAnnouncementListCell::place()
{
    // Taken from the screen and not from the cell's own width, so the lines wrap where heightFor
    // measured them.
    const int w = announcementTitleWidth(Style::screenWidth());
    m_cellTitleLabel->setGeometry(kAnnouncementLeft, kAnnouncementVertical, w,
                                  std::max(0, height() - 2 * kAnnouncementVertical));
}

#include "moc_ECGroupBuyAnnouncementListCell.cpp"
