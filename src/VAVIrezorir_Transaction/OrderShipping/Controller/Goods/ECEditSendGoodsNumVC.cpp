#include "ECEditSendGoodsNumVC.h"

#include "ECEditSendGoodNumView.h"
#include "ECShipGoodsStyle.h"
#include "QNCommonTool.h"
#include "QNRoundedBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

ECEditSendGoodsNumVC::ECEditSendGoodsNumVC(QWidget *parent)
    : QNBaseViewController(parent), m_home(parent)
{
    setObjectName(QStringLiteral("ECEditSendGoodsNumVC"));
    setAutoFillBackground(false);
    hide();
}

ECEditSendGoodsNumVC::~ECEditSendGoodsNumVC()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void ECEditSendGoodsNumVC::showEditSendGoodsNum()
{
    hiddenSelf();
    QWidget *window = QNCommonTool::keyWindow();
    if (!window)
        return;
    m_window = window;
    window->installEventFilter(this); // the layer follows the window's size
    setParent(window);
    setGeometry(window->rect());

    auto *popup = ECEditSendGoodNumView::initWithGoodsNum(m_goodsModel.unDeliverySkuNum, this);
    // Rounded by 10, its white drawn smooth at the corners; nothing inside reaches them, so the
    // rounded fill clips all there is to clip (a mask would cut the corners in steps).
    QNRoundedBox::apply(popup, {10, ECShipGoodsStyle::hex(ECShipGoodsStyle::kWhiteHex), 0, QColor(), false});
    popup->setDeliveryNumn(m_goodsModel.editDeliverySkuNum());
    m_sendGoodNumView = popup;
    connect(popup, &ECEditSendGoodNumView::contentHeightChanged, this, [this] { placePopup(); });
    popup->setDeliveryCountBlock([this](qint64 number) {
        hiddenSelf();
        m_goodsModel.setEditDeliverySkuNum(number);
        // The callback may show the editor again or destroy the list: copy what it needs.
        const auto block = m_deliveryCountBlock;
        const ECOrderGoodsModel line = m_goodsModel;
        if (block)
            block(line);
    });
    popup->setCancelBlock([this] { hiddenSelf(); });
    placePopup();
    show();
    raise();
    popup->show();
    activateWindow();
    popup->goodsNumTextField()->setFocus(Qt::OtherFocusReason);
}

void ECEditSendGoodsNumVC::hiddenSelf()
{
    if (m_sendGoodNumView) {
        ECEditSendGoodNumView *popup = m_sendGoodNumView;
        m_sendGoodNumView = nullptr;
        popup->hide();
        popup->setDeliveryCountBlock({});
        popup->setCancelBlock({});
        popup->deleteLater(); // it may be inside its own button's click
    }
    if (m_window) {
        m_window->removeEventFilter(this);
        m_window = nullptr;
    }
    hide();
    if (parentWidget() != m_home.data())
        setParent(m_home);
}

void ECEditSendGoodsNumVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The layer is the page dimmed, not a page of its own: no background of its own.
    setAutoFillBackground(false);
}

void ECEditSendGoodsNumVC::placePopup()
{
    if (!m_sendGoodNumView)
        return;
    const int screenWidth = width();
    const int w = qMax(0, screenWidth - 30);
    const int h = m_sendGoodNumView->contentHeight();
    const QPoint centre(width() / 2, height() / 2 - 50);
    m_sendGoodNumView->setGeometry(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

void ECEditSendGoodsNumVC::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ECShipGoodsStyle::hex(ECShipGoodsStyle::kDimHex));
}

void ECEditSendGoodsNumVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    placePopup();
}

// Taps on the dim layer are taken and dropped: nothing behind it is reached, nothing closes.
void ECEditSendGoodsNumVC::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ECEditSendGoodsNumVC::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

bool ECEditSendGoodsNumVC::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize && m_window)
        setGeometry(m_window->rect());
    return QNBaseViewController::eventFilter(watched, event);
}

#include "moc_ECEditSendGoodsNumVC.cpp"
