/*
 * Paints a coloured strip with a title and a flat action button, and passes clicks on to a
 * callback held by the owner. setHeaderType stores the type and chooses both texts; a click then
 * reports that stored type, so one callback can serve several sections. The owner has to set the
 * type and the callback, since the constructor does neither.
 */
#include "ECDeviceMgrHeaderView.h"

#include "ECPrinterStyle.h"
#include "PZThemeManager.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {
QColor ecDeviceHeaderColor(const char *id)
{
    return PZThemeManager::tm_colorWithID(QString::fromLatin1(id));
}
} // namespace

ECDeviceMgrHeaderView::ECDeviceMgrHeaderView(QWidget *parent)
    : QWidget(parent)
{
    using namespace ECPrinterStyle;
    m_contentView = new QWidget(this);
    // A plain child widget does not paint its palette's Window colour unless this is on.
    m_contentView->setAutoFillBackground(true);
    QPalette background = m_contentView->palette();
    background.setColor(QPalette::Window, ecDeviceHeaderColor(kPageColorId));
    m_contentView->setPalette(background);

    m_actionName = new QLabel(m_contentView);
    QFont font = m_actionName->font();
    font.setPixelSize(kSmallTextPixels);
    m_actionName->setFont(font);
    QPalette text = m_actionName->palette();
    text.setColor(QPalette::WindowText, ecDeviceHeaderColor(kSecondaryColorId));
    m_actionName->setPalette(text);

    m_actionButton = new QPushButton(m_contentView);
    m_actionButton->setFlat(true);
    m_actionButton->setFont(font);
    m_actionButton->setCursor(Qt::PointingHandCursor);
    QPalette button = m_actionButton->palette();
    button.setColor(QPalette::ButtonText, ecDeviceHeaderColor(kMainColorId));
    m_actionButton->setPalette(button);
    connect(m_actionButton, &QPushButton::clicked, this, &ECDeviceMgrHeaderView::didClickButtonAction);

    // Gives the header a usable size until its owner sets the real one.
    resize(375, kHeaderHeight);
}

ECDeviceMgrHeaderView *ECDeviceMgrHeaderView::createFromNib()
{
    // Created without a parent, so the caller has to give it one or delete it.
    return new ECDeviceMgrHeaderView();
}

// Needed even for type 0: the field starts at 0, but the texts stay empty until this runs.
void ECDeviceMgrHeaderView::setHeaderType(qint64 headerType)
{
    m_headerType = headerType;
    if (headerType == 0) {
        m_actionName->setText(QStringLiteral("已连接设备"));
        m_actionButton->setText(QStringLiteral("打印测试"));
    } else {
        m_actionName->setText(QStringLiteral("可用的设备"));
        m_actionButton->setText(QStringLiteral("搜索新设备"));
    }
}

void ECDeviceMgrHeaderView::didClickButtonAction()
{
    // Calling an empty std::function throws, so a header without a callback ignores the click.
    if (didClickButtonBlock)
        didClickButtonBlock(m_headerType);
}

void ECDeviceMgrHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    using namespace ECPrinterStyle;
    m_contentView->setGeometry(rect());
    m_actionName->setGeometry(kSideInset, 0, width() / 2, height());
    // At width 375 the title spans 15 to 202 and the button starts at 375 - 15 - 100 = 260, so
    // they do not overlap.
    const int buttonWidth = 100;
    m_actionButton->setGeometry(width() - kSideInset - buttonWidth, 0, buttonWidth, height());
}

#include "moc_ECDeviceMgrHeaderView.cpp"
