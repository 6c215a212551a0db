/*
 * Shows one app of a solution with a choice circle that follows the app's kind.
 * updateWithSolutionAppModel reads the kind from text and hands an image and an opacity to
 * setIcon, which also records both for the getters. The cell reports no taps and holds no choice
 * of its own: the caller passes isSelected and must update the row again when the choice changes.
 */
#include "AMChooseSolutionAppTVCell.h"

#include "AMChooseAppStyle.h"
#include "AMSolutionAppModel.h"
#include "QNImageAsset.h"
#include "UIView_PZ.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>

namespace {
const QString kNormalIcon = QN_PICTURE("am_icon_choose_circle_gary_normal");
const QString kSelectedIcon = QN_PICTURE("am_icon_choose_circle_gary_selected");

using AMChooseAppStyle::brandFont;
} // namespace

AMChooseSolutionAppTVCell::AMChooseSolutionAppTVCell(CellStyle style, const QString &reuseIdentifier,
                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    UIView_PZ::setBackgroundColor(this, QBrush(AMChooseAppStyle::kSolutionAppRowBackground));
    m_bgContentView = new QWidget(contentView());
    m_bgContentView->setBackgroundRole(QPalette::Window); // not the table viewport's Base
    UIView_PZ::setBackgroundColor(m_bgContentView, QBrush(Qt::white));
    UIView_PZ::setBorder(m_bgContentView, 0, std::nullopt, 4);
    m_appName = new QLabel(m_bgContentView);
    m_appName->setFont(brandFont(14, true));
    m_appName->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kTitleHex));
    m_introduce = new QLabel(m_bgContentView);
    m_introduce->setFont(brandFont(12, false));
    m_introduce->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kSubtitleHex));
    m_selectedIcon = new QLabel(m_bgContentView);
    m_selectedIcon->setScaledContents(true);
    // Gives a new cell a defined look, which remains if the first model has a kind that is not
    // recognised.
    setIcon(kNormalIcon, 1.0);
}

void AMChooseSolutionAppTVCell::updateWithSolutionAppModel(const AMSolutionAppModel &model, bool isSelected)
{
    m_appName->setText(model.appName);
    m_introduce->setText(model.introduce);
    bool ok = false;
    // The kind arrives as text: " 2 " is read as 2, while an empty or non-numeric text clears ok.
    const int type = model.appType.trimmed().toInt(&ok);
    if (!ok)
        return; // an unknown kind leaves the icon as it was
    // Kind 1 ignores isSelected and always shows the chosen circle at half opacity. Kinds 2 and 3
    // follow isSelected at full opacity, which also undoes the dimming on a reused row. Any other
    // number, such as 4, matches no branch and keeps the icon as it was.
    if (type == 1)
        setIcon(kSelectedIcon, 0.5);
    else if (type == 2 || type == 3)
        setIcon(isSelected ? kSelectedIcon : kNormalIcon, 1.0);
}

void AMChooseSolutionAppTVCell::setIcon(const QString &imageName, double opacity)
{
    m_iconName = imageName;
    m_iconOpacity = opacity;
    m_selectedIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(imageName)));
    // The effect is made once and then reused. The label owns it, and setting a new one each time
    // would delete the old one, so only its opacity is changed.
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_selectedIcon->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_selectedIcon);
        m_selectedIcon->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

void AMChooseSolutionAppTVCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    using AMChooseAppStyle::h;
    using AMChooseAppStyle::w;
    // The card stops h(10) above the cell's bottom; that strip shows the row background and
    // separates the cards.
    m_bgContentView->setGeometry(w(14), 0, std::max(0, width() - 2 * w(14)), std::max(0, height() - h(10)));
    const int cardW = m_bgContentView->width();
    const int cardH = m_bgContentView->height();
    m_selectedIcon->setGeometry(cardW - w(18) - w(16), (cardH - h(16)) / 2, w(16), h(16));
    // The text ends 8 before the circle, and the clamp keeps the width from going negative in a
    // very narrow cell.
    const int textW = std::max(0, m_selectedIcon->x() - 8 - w(18));
    m_appName->setGeometry(w(18), h(13.5), textW, 17);
    // Starts 4 below the name, whose height is 17.
    m_introduce->setGeometry(w(18), h(13.5) + 17 + 4, textW, 14);
}

#include "moc_AMChooseSolutionAppTVCell.cpp"
