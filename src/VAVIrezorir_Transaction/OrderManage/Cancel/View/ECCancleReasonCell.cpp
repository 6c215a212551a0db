/*
 * Lays out one row as a wrapping text label on the left and a check mark at the right edge. The
 * constructor builds both parts with the mark hidden, setIsCheck() switches the mark, and
 * resizeEvent() places them whenever the row's size changes. Since cells are reused, the table's
 * owner must set text and check state for every row it hands out.
 */
#include "ECCancleReasonCell.h"

#include "QNImageAsset.h"
#include "QNScreen.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int kReasonInset = 15;
constexpr int kReasonCheckGap = 5;
constexpr int kReasonCheckSize = 30;
constexpr int kReasonFontPixels = 14;
} // namespace

ECCancleReasonCell::ECCancleReasonCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_cellTitleLabel = new QLabel(contentView());
    QFont font = m_cellTitleLabel->font();
    font.setPixelSize(kReasonFontPixels);
    m_cellTitleLabel->setFont(font);
    m_cellTitleLabel->setWordWrap(true);
    // Server wording is shown literally, even if it contains markup.
    m_cellTitleLabel->setTextFormat(Qt::PlainText);
    m_cellCheckButton = new QPushButton(contentView());
    m_cellCheckButton->setFlat(true);
    m_cellCheckButton->setFocusPolicy(Qt::NoFocus);
    // The row takes the tap, the mark only shows the choice.
    m_cellCheckButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cellCheckButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_selected")))));
    m_cellCheckButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    m_cellCheckButton->hide();
}

void ECCancleReasonCell::setIsCheck(bool check)
{
    m_isCheck = check;
    m_cellCheckButton->setVisible(check);
}

void ECCancleReasonCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The fixed parts take 15 + 5 + 30 + 15 = 65 pixels, so a 375 wide screen leaves 310 for the
    // text. The cell's own width gives a second limit, and the smaller wins; under 65 the label
    // gets 0.
    const int wrap = qMax(0, int(QNScreen::mainScreenWidth()) - (kReasonInset + kReasonCheckGap + kReasonCheckSize + kReasonInset));
    const int labelWidth = qMin(wrap, qMax(0, width() - (kReasonInset + kReasonCheckGap + kReasonCheckSize + kReasonInset)));
    m_cellTitleLabel->setGeometry(kReasonInset, 0, labelWidth, height());
    m_cellCheckButton->setGeometry(width() - kReasonInset - kReasonCheckSize, (height() - kReasonCheckSize) / 2,
                                   kReasonCheckSize, kReasonCheckSize);
}

#include "moc_ECCancleReasonCell.cpp"
