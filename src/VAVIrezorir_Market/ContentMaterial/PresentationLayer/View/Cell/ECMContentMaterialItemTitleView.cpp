#include "ECMContentMaterialItemTitleView.h"

#include "ECMContentMaterialCellStyle.h"
#include "QNClock.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QLabel>
#include <QToolButton>

#include <optional>

namespace Style = ECMContentMaterialCellStyle;

namespace {
// The collect button keeps its selected look only as the card sets it: a click does not flip
// it by itself, so an ignored tap changes nothing.
class ECMCollectButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void nextCheckState() override {}
};

// The time of the last accepted collect tap, one for every title bar of the process.
std::optional<qint64> &lastCollectTapMs()
{
    static std::optional<qint64> last;
    return last;
}
} // namespace

ECMContentMaterialItemTitleView::ECMContentMaterialItemTitleView(QWidget *parent)
    : QWidget(parent)
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(Style::systemFont(Style::kTitleFontSize, true));
    Style::setTextColor(m_titleLabel, Style::titleText());
    m_titleLabel->setTextFormat(Qt::PlainText);

    m_collectionBtn = new ECMCollectButton(this);
    m_collectionBtn->setCheckable(true);
    m_collectionBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_collectionBtn->setAutoRaise(true);
    // The mark alone shows the state: no pressed or checked panel behind it (styled once).
    m_collectionBtn->setObjectName(QStringLiteral("ecmCollectButton"));
    m_collectionBtn->setStyleSheet(QStringLiteral("#ecmCollectButton { border: none; background: transparent; }"));
    m_collectionBtn->setFocusPolicy(Qt::NoFocus);
    m_collectionBtn->setFont(Style::systemFont(Style::kCollectFontSize));
    const QSize iconSize{int(Style::kCollectIconSize), int(Style::kCollectIconSize)};
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_cm_collect_normal"), iconSize)),
                   QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_cm_collect_selected"), iconSize)),
                   QIcon::Normal, QIcon::On);
    m_collectionBtn->setIcon(icon);
    m_collectionBtn->setIconSize(iconSize);
    Style::setTextColor(m_collectionBtn, Style::collectText());
    connect(m_collectionBtn, &QToolButton::clicked, this, [this] { onClickCollectionBtnAction(); });
}

void ECMContentMaterialItemTitleView::dataFill(const ECMContentMaterialListItemModelPtr &item)
{
    m_itemModel = item;
    m_title = item ? item->title : QString();
    showTitle();
    // One count text serves the normal and the selected look alike.
    m_collectionBtn->setText(QString::number(item ? item->collectNum : 0));
    m_collectionBtn->setChecked(item && item->isCollected);
}

bool ECMContentMaterialItemTitleView::showsCollected() const
{
    return m_collectionBtn->isChecked();
}

void ECMContentMaterialItemTitleView::onClickCollectionBtnAction()
{
    const qint64 now = QNClock::nowMs();
    std::optional<qint64> &last = lastCollectTapMs();
    if (last && now - *last < Style::kCollectDebounceMs && now >= *last)
        return;
    last = now;
    m_collectionBtn->setChecked(!m_collectionBtn->isChecked());
    if (onClickCollectionBtnBlock)
        onClickCollectionBtnBlock(m_itemModel);
}

void ECMContentMaterialItemTitleView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int buttonWidth = int(Style::kCollectButtonWidth);
    const int buttonHeight = int(Style::kCollectButtonHeight);
    const int margin = int(Style::kSideMargin);
    m_collectionBtn->setGeometry(width() - margin - buttonWidth, (height() - buttonHeight) / 2, buttonWidth,
                                 buttonHeight);
    m_titleLabel->setGeometry(margin, 0, std::max(0, width() - 2 * margin - buttonWidth - 10), height());
    showTitle();
}

void ECMContentMaterialItemTitleView::showTitle()
{
    // One line; a title too long for it ends in an ellipsis.
    const int room = m_titleLabel->width();
    m_titleLabel->setText(room > 0 ? m_titleLabel->fontMetrics().elidedText(m_title, Qt::ElideRight, room) : m_title);
}

#include "moc_ECMContentMaterialItemTitleView.cpp"
