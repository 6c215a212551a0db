/*
 * Keeps a two-state fold toggle and a confirm button, and passes their clicks on to callbacks set
 * by the owner. The toggle's picture, text and state number are written together in
 * setBottomButtonType, so they stay in step. A click on the toggle runs allOperationAction, which
 * calls the owner first and flips the state afterwards. The confirm button is enabled from outside
 * through updateConfirmButtonStatus, and nothing here disables it again.
 */
#include "ECGoodsStockUpdateBottomVIew.h"

#include "ECGoodsStockUpdateStyle.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
// The 18 px radius is half the 36 px height that resizeEvent gives the button, so its ends are
// fully round; change the two together.
QString stockBottomConfirmStyle(const char *background)
{
    return QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:18px;font-size:15px;}")
        .arg(GSUStyle::stockColorName(background), GSUStyle::stockColorName(GSUStyle::kWhite));
}
} // namespace

ECGoodsStockUpdateBottomVIew::ECGoodsStockUpdateBottomVIew(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, GSUStyle::stockColor(GSUStyle::kWhite));
    setPalette(palette);

    m_foldButton = new QPushButton(this);
    m_foldButton->setFlat(true);
    m_foldButton->setFocusPolicy(Qt::NoFocus);
    m_foldButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    m_foldImageView = new QLabel(m_foldButton);
    m_foldImageView->setScaledContents(true);
    m_foldTitleLabel = new QLabel(m_foldButton);
    m_foldTitleLabel->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;").arg(GSUStyle::stockColorName(GSUStyle::kMainText)).arg(GSUStyle::kFontPixels));
    m_foldImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_foldTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_foldButton, &QPushButton::clicked, this, [this] { allOperationAction(); });

    m_confirmButton = new QPushButton(QStringLiteral("确定"), this);
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    // The field being typed in keeps the focus until the save takes its text.
    m_confirmButton->setFocusPolicy(Qt::NoFocus);
    connect(m_confirmButton, &QPushButton::clicked, this, [this] { confirmAction(); });
    // Nothing to save before the first edit: the button ignores taps until then.
    m_confirmButton->setEnabled(false);
    m_confirmButton->setStyleSheet(stockBottomConfirmStyle(GSUStyle::kDisabled));
    // Needs the picture and text labels created above, because it writes to both.
    setBottomButtonType(true);
}

void ECGoodsStockUpdateBottomVIew::setBottomButtonType(bool allFolded)
{
    m_foldPicture = allFolded ? GSUStyle::kFoldAllOnPicture : GSUStyle::kFoldAllOffPicture;
    m_foldImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_foldPicture)));
    m_foldTitleLabel->setText(allFolded ? QStringLiteral("全部展开") : QStringLiteral("全部折叠"));
    m_bottomButtonType = allFolded ? 0 : 1;
}

// The style sheet has no rule for the disabled state, so the colour must change along with the
// enabled flag. Calling this again after later edits changes nothing more.
void ECGoodsStockUpdateBottomVIew::updateConfirmButtonStatus()
{
    m_confirmButton->setEnabled(true);
    m_confirmButton->setStyleSheet(stockBottomConfirmStyle(GSUStyle::kAccent));
}

void ECGoodsStockUpdateBottomVIew::allOperationAction()
{
    // State 0 passes false (unfold) and ends in state 1; state 1 passes true (fold) and ends in
    // state 0. The state is read again after the callback, so a callback that changed it would
    // reverse the outcome.
    if (allOperationBlock)
        allOperationBlock(m_bottomButtonType != 0);
    setBottomButtonType(m_bottomButtonType != 0);
}

void ECGoodsStockUpdateBottomVIew::confirmAction()
{
    // Calling an empty std::function throws, so a click before the owner has set the callback is
    // dropped.
    if (confirmBlock)
        confirmBlock();
}

void ECGoodsStockUpdateBottomVIew::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int bar = GSUStyle::kBottomBarHeight;
    m_foldButton->setGeometry(GSUStyle::kMargin, 0, 120, bar);
    m_foldImageView->setGeometry(0, (bar - GSUStyle::kFoldIconSize) / 2, GSUStyle::kFoldIconSize, GSUStyle::kFoldIconSize);
    m_foldTitleLabel->setGeometry(GSUStyle::kFoldIconSize + 6, 0, 120 - GSUStyle::kFoldIconSize - 6, bar);
    m_confirmButton->setGeometry(width() - GSUStyle::kMargin - GSUStyle::kConfirmButtonWidth, (bar - 36) / 2, GSUStyle::kConfirmButtonWidth, 36);
}

#include "moc_ECGoodsStockUpdateBottomVIew.cpp"
