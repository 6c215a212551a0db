/*
 * Shows one workbench entry and follows its changes through the model's notifier. setModel moves
 * the two connections to the new entry, loads its icon and title, and calls redraw, which the
 * notifier signals also trigger. redraw updates only what depends on permission and badge count,
 * so the icon is not scaled again on each change. A left click released inside the tile hands the
 * current model to tapAction.
 */
#include "QNWorkbenchFooterItem.h"

#include "QNBadgeView.h"
#include "QNHexColor.h"
#include "QNImageAsset.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr int kIconSize = 32;
}

QNWorkbenchFooterItem::QNWorkbenchFooterItem(QWidget *parent)
    : QWidget(parent)
{
    m_contentView = new QWidget(this);
    m_icon = new QLabel(m_contentView);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setAlignment(Qt::AlignCenter);
    // redraw casts the icon's graphics effect to this type without a check, so the effect must
    // stay installed.
    m_icon->setGraphicsEffect(new QGraphicsOpacityEffect(m_icon));
    m_labName = new QLabel(m_contentView);
    m_labName->setObjectName(QStringLiteral("labName"));
    m_labName->setTextFormat(Qt::PlainText);
    m_labName->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(13);
    m_labName->setFont(font);
    m_budgeView = QNBadgeView::showInView(m_icon, QNBadgeViewStyleNumber, QNBadgeViewAlignmentTopRight);
}

QNWorkbenchFooterItem::~QNWorkbenchFooterItem() = default;

void QNWorkbenchFooterItem::setModel(const std::shared_ptr<QNBaseWorkbenchModel> &model)
{
    // Observe only the entry shown now.
    disconnect(m_jurisdictionConnection);
    disconnect(m_badgeConnection);
    m_model = model;
    if (model) {
        m_jurisdictionConnection = connect(model->notifier(), &QNBaseWorkbenchModelNotifier::isHaveJurisdictionChanged,
                                           this, [this] { redraw(); });
        m_badgeConnection = connect(model->notifier(), &QNBaseWorkbenchModelNotifier::badgeValueChanged, this,
                                    [this] { redraw(); });
        const QImage icon = QNImageAsset::imageNamed(model->iconName);
        QPixmap pixmap;
        if (!icon.isNull()) {
            const qreal ratio = icon.devicePixelRatio();
            // Scales in device pixels: at ratio 2 the icon fits 64 x 64 pixels, and setting the
            // ratio on the pixmap makes it 32 units wide again.
            pixmap = QPixmap::fromImage(
                icon.scaled(QSize(kIconSize, kIconSize) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(ratio);
        }
        m_icon->setPixmap(pixmap);
        m_labName->setText(model->titleName);
    }
    redraw();
}

void QNWorkbenchFooterItem::redraw()
{
    // A tile without a model counts as not permitted and gets a badge value of 0.
    const bool permitted = m_model && m_model->isHaveJurisdiction();
    m_iconOpacity = permitted ? 1.0 : kDimmedOpacity;
    static_cast<QGraphicsOpacityEffect *>(m_icon->graphicsEffect())->setOpacity(m_iconOpacity);
    QPalette palette = m_labName->palette();
    const QString hex = QString::fromLatin1(permitted ? kPermittedTitleColor : kDimmedTitleColor);
    palette.setColor(QPalette::WindowText, QNHexColor::colorWithHexString(hex).value_or(QColor(Qt::gray)));
    m_labName->setPalette(palette);
    m_budgeView->setBadgeValue(QString::number(m_model ? m_model->badgeValue() : 0));
}

void QNWorkbenchFooterItem::touchEvent()
{
    if (tapAction)
        tapAction(m_model);
}

void QNWorkbenchFooterItem::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even if the pointer has left it, so the
    // position check lets the user cancel by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        touchEvent();
    QWidget::mouseReleaseEvent(event);
}

void QNWorkbenchFooterItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_contentView->setGeometry(rect());
    // In a tile 125 high the icon starts at 62 - 32 + 4 = 34 and the title at 34 + 32 + 8 = 74.
    const int iconTop = height() / 2 - kIconSize + 4;
    m_icon->setGeometry((width() - kIconSize) / 2, iconTop, kIconSize, kIconSize);
    m_labName->setGeometry(4, iconTop + kIconSize + 8, width() - 8, 20);
    m_budgeView->layoutBadge();
}

#include "moc_QNWorkbenchFooterItem.cpp"
