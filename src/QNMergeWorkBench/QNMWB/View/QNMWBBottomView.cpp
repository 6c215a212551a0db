/*
 * Shows a tappable hint bar along the bottom edge of its parent, in a notification or a volume
 * variant. The type chooses the text and icon and decides what a tap does: the volume bar first
 * stores a mark that it was closed, then both variants report through bottomClickBlock.
 * setShowFlag reads that mark back, so a closed volume bar stays hidden on later calls. The bar
 * does not hide itself on a tap. Its position follows the parent only after makeConstraints has
 * been called.
 */
#include "QNMWBBottomView.h"

#include "QNImageAsset.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNStorageFailure.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace S = QNMergeWorkBenchStyle;

namespace {
constexpr int kIconLeft = 14;
constexpr int kIconSize = 14;
constexpr int kTitleGap = 4;
constexpr int kArrowSize = 12;
constexpr int kArrowRight = 14;
// How far the setting label's right edge reaches past the arrow's left edge.
constexpr int kSettingOverlap = 2;

QLabel *blueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #%1;").arg(QString::fromLatin1(S::kBrandBlue)));
    return label;
}
} // namespace

QNMWBBottomView::QNMWBBottomView(QWidget *parent) : QWidget(parent)
{
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QNMWBBottomView { background-color: #%1; }").arg(QString::fromLatin1(S::kBottomBarBackground)));
    m_leftImage = new QLabel(this);
    m_leftImage->setScaledContents(true);
    m_leftImage->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("QNMWB_Bottom_Alert_Icon"))));
    m_titleLabel = blueLabel(this);
    m_settingLabel = blueLabel(this);
    m_settingLabel->setText(QStringLiteral("去设置"));
    m_arrow = new QLabel(this);
    m_arrow->setScaledContents(true);
    resize(width(), S::kBottomBarHeight);
}

QNMWBBottomView *QNMWBBottomView::bottomViewWithType(uint type, QWidget *parent)
{
    auto *view = new QNMWBBottomView(parent);
    view->setType(type);
    return view;
}

void QNMWBBottomView::setType(uint type)
{
    m_type = type;
    // Title and icon start empty, so an unknown type clears whatever an earlier type had put
    // there.
    QString title;
    QString icon;
    if (type == TypeNotification) {
        title = QStringLiteral("开启消息通知，不错过新订单消息！");
        icon = QN_PICTURE("QNMWB_Bottom_Setting_Icon");
        m_settingLabel->show();
    } else if (type == TypeVolume) {
        title = QStringLiteral("打开铃声并调高音量，不错过新的语音通知");
        icon = QN_PICTURE("QNMWB_Bottom_Close_Icon");
        m_settingLabel->hide();
    }
    m_titleLabel->setText(title);
    m_arrow->setPixmap(icon.isEmpty() ? QPixmap() : QPixmap::fromImage(QNImageAsset::imageNamed(icon)));
    // Laid out again because a type change alone causes no resize event.
    place();
}

void QNMWBBottomView::setShowFlag(bool showFlag)
{
    // The notification bar ignores this call, and its visibility stays as it was.
    if (m_type != TypeVolume)
        return;
    m_showFlag = showFlag;
    // Any non-empty stored text counts as closed; a missing value and an empty one both mean the
    // bar may be shown.
    const bool closed = !QNUserDefaults::strForKey(QString::fromLatin1(kHasClickCloseKey)).value_or(QString()).isEmpty();
    setVisible(showFlag && !closed);
}

void QNMWBBottomView::makeConstraints()
{
    if (!parentWidget())
        return;
    // The filter is installed on the first call that finds a parent; later calls only reposition
    // the bar. It is tied to the parent of that moment, so a bar moved to another parent would not
    // follow the new one's resizes.
    if (!m_pinned) {
        m_pinned = true;
        parentWidget()->installEventFilter(this);
    }
    pinToParent();
}

void QNMWBBottomView::pinToParent()
{
    QWidget *parent = parentWidget();
    if (parent)
        setGeometry(0, parent->height() - S::kBottomBarHeight, parent->width(), S::kBottomBarHeight);
}

bool QNMWBBottomView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        pinToParent();
    return QWidget::eventFilter(watched, event);
}

void QNMWBBottomView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    // Accepting the press makes this widget the one that receives the matching release.
    event->accept();
}

void QNMWBBottomView::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap needs both press and release on the bar; dragging off before letting go cancels it.
    const bool tapped = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (!tapped)
        return;
    if (m_type == TypeVolume) {
        // The key serves as its own value, since setShowFlag only checks for non-empty text. If
        // storing fails, the user is told and the callback below still runs.
        const QString key = QString::fromLatin1(kHasClickCloseKey);
        // The write syncs the file itself and answers whether it did.
        if (!QNUserDefaults::setStr(key, key)) {
            QNStorageFailure::toldByPage();
            QNSVP::showSVPWithType(1, QString::fromUtf8(kCloseNotStoredMessage), 2, true, {});
        }
    } else if (m_type != TypeNotification) {
        // Types other than the two known ones never reach the callback.
        return;
    }
    if (bottomClickBlock)
        bottomClickBlock(m_type);
}

void QNMWBBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void QNMWBBottomView::place()
{
    const int h = height();
    m_leftImage->setGeometry(kIconLeft, (h - kIconSize) / 2, kIconSize, kIconSize);
    // Positions are worked out from the right edge inwards. At a width of 375 the arrow starts at
    // 349 and the setting label ends at 351, while the title starts at 32 and gets 317.
    const int arrowLeft = width() - kArrowRight - kArrowSize;
    m_arrow->setGeometry(arrowLeft, (h - kArrowSize) / 2, kArrowSize, kArrowSize);
    const int settingWidth = m_settingLabel->sizeHint().width();
    const int settingRight = arrowLeft + kSettingOverlap;
    m_settingLabel->setGeometry(settingRight - settingWidth, 0, settingWidth, h);
    const int titleLeft = kIconLeft + kIconSize + kTitleGap;
    // The lower bound matters when the bar is narrower than 58 pixels, where the arrow would start
    // left of the title and the width would turn negative.
    m_titleLabel->setGeometry(titleLeft, 0, std::max(0, arrowLeft - titleLeft), h);
}

#include "moc_QNMWBBottomView.cpp"
