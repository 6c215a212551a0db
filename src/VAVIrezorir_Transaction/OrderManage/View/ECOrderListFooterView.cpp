/*
 * Fills three right-aligned text lines and a strip of buttons from one order, closing up the space
 * of lines that have no text. setOrderModel works out the text and the offsets, then buildButtons
 * replaces the strip, and layoutLines turns the offsets into geometry, as it also does on each
 * resize. A tap on the strip goes to the delegate together with the order the strip was built for
 * and the current section.
 */
#include "ECOrderListFooterView.h"

#include "ECOrderOpButtonsStrip.h"
#include "ECTSPublicStyle.h"
#include "QNGeneralButtonsView.h"
#include "QNMarkupLabel.h"
#include "QNString.h"

#include <QLabel>

namespace {
constexpr int kSectionFooterLineTop = 10;
constexpr int kSectionFooterLineHeight = 16;
} // namespace

ECOrderListFooterView::ECOrderListFooterView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    const QColor grey = ECTSPublicStyle::hex(ECTSPublicStyle::kSubTextHex);
    const QColor dark = ECTSPublicStyle::hex(ECTSPublicStyle::kTitleHex);
    auto makeLabel = [this](double size, const QColor &color, bool markup = false) {
        QLabel *label = markup ? new QNMarkupLabel(QNMarkup::composedRules(), this) : new QLabel(this);
        if (!markup)
            label->setTextFormat(Qt::PlainText); // server texts, never markup
        label->setFont(ECTSPublicStyle::systemFont(size));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ECTSPublicStyle::setTextColor(label, color);
        return label;
    };
    m_serverStore = makeLabel(12, grey);
    m_cellpayStylelabel = makeLabel(12, grey);
    m_cellPricelabel = makeLabel(13, dark, true); // two fonts; every piece is escaped
    m_opButtonBGView = new QWidget(this);
    m_opButtonBGView->setObjectName(QStringLiteral("opButtonBGView"));
}

ECOrderListFooterView *ECOrderListFooterView::xibView() { return new ECOrderListFooterView; }

// Passing the delegate's QObject as well lets the footer notice its destruction. Without it the
// raw pointer is used as given, so the caller must clear it before the delegate goes away.
void ECOrderListFooterView::setDelegate(ECOrderListFooterViewDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    m_delegateTracked = delegateObject != nullptr;
}

ECOrderListFooterViewDelegate *ECOrderListFooterView::delegate() const
{
    // A null QPointer alone could also mean that no object was ever given; the flag tells the two
    // cases apart.
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECOrderListFooterView::setOrderModel(const ECOrderModelPtr &order)
{
    m_orderModel = order;
    if (!order)
        return;
    // Starts from the layout with both lines and takes off 21 for each missing one, a 16 high line
    // plus its gap of 5: 80 with both, 59 with one, 38 with none.
    double buttonsTop = kButtonsTop;
    const QString store = order->processStoreTitle();
    if (!store.isEmpty()) {
        m_serverStore->setText(QStringLiteral("服务门店:%1").arg(store));
        m_cellpayStylelabelTopCon = 5;
    } else {
        m_serverStore->setText(QString());
        m_cellpayStylelabelTopCon = 0;
        buttonsTop -= kLineSaving;
    }
    m_cellpayStylelabel->setText(order->deliveryTypeName);
    if (!order->deliveryTypeName.isEmpty()) {
        m_cellPriceLabelTopCon = 5;
    } else {
        m_cellPriceLabelTopCon = 0;
        buttonsTop -= kLineSaving;
    }
    m_opButtonBGViewTopCon = buttonsTop;

    m_amountText = QNString::decimalNumberWithDouble(order->paymentAmount);
    const QString line = QStringLiteral("实收款:%1%2").arg(m_currencySign, m_amountText);
    // Splits the line around the amount so that only the amount is bold. The position is found in
    // the raw text, before escaping can change any lengths.
    const qsizetype at = line.indexOf(m_amountText);
    const QString boldFont = QStringLiteral("<span style=\"font-size:15px; font-weight:bold\">%1</span>");
    // All three pieces go in through one arg call, so a percent sign inside a piece is not taken
    // for a place marker.
    m_cellPricelabel->setText(QStringLiteral("<span style=\"font-size:13px\">%1%2%3</span>")
                                  .arg(line.left(at).toHtmlEscaped(), boldFont.arg(m_amountText.toHtmlEscaped()),
                                       line.mid(at + m_amountText.size()).toHtmlEscaped()));
    // The strip must exist before the layout runs, since layoutLines also sizes it.
    buildButtons();
    layoutLines();
}

void ECOrderListFooterView::buildButtons()
{
    // The footer is filled again and again; the old strip goes first, or strips would pile up in
    // the container. On the first fill the pointer is null and the delete does nothing.
    delete m_buttonsView;
    // The callback holds the footer weakly and the order strongly: it does nothing once the footer
    // is gone, and it reports the order its buttons were made for.
    QPointer<ECOrderListFooterView> self(this);
    const ECOrderModelPtr order = m_orderModel;
    m_buttonsView = ECOrderOpButtonsStrip::make(m_opButtonBGView, int(kButtonsHeight), order->operationList(),
                                                [self, order](const ECOrderOpListModel &operation) {
                                                    if (!self)
                                                        return;
                                                    // Asked for at tap time, so a delegate set after the
                                                    // strip was built is used and a destroyed tracked
                                                    // one is skipped.
                                                    if (ECOrderListFooterViewDelegate *target = self->delegate())
                                                        target->clickFooterView(self, order, self->section, operation);
                                                });
}

void ECOrderListFooterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLines();
}

void ECOrderListFooterView::layoutLines()
{
    const int w = qMax(0, width() - 30);
    const int storeHeight = m_serverStore->text().isEmpty() ? 0 : kSectionFooterLineHeight;
    const int payHeight = m_cellpayStylelabel->text().isEmpty() ? 0 : kSectionFooterLineHeight;
    // With both lines the store sits at 10, the delivery type at 10 + 16 + 5 = 31 and the amount
    // at 52, ending at 72, 8 above the buttons at 80. With neither, the amount sits at 10 and ends
    // at 30, again 8 above the buttons at 38.
    int y = kSectionFooterLineTop;
    m_serverStore->setGeometry(15, y, w, storeHeight);
    y += storeHeight + int(m_cellpayStylelabelTopCon);
    m_cellpayStylelabel->setGeometry(15, y, w, payHeight);
    y += payHeight + int(m_cellPriceLabelTopCon);
    m_cellPricelabel->setGeometry(15, y, w, 20);
    m_opButtonBGView->setGeometry(0, int(m_opButtonBGViewTopCon), width(), int(kButtonsHeight));
    // A resize can come before the first order, when there is no strip yet.
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, 0, m_opButtonBGView->width(), m_opButtonBGView->height());
}

#include "moc_ECOrderListFooterView.cpp"
