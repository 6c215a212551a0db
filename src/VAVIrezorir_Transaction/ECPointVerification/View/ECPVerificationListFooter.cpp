/*
 * Shows an order's received amount and freight and, beneath them, a bar with one button per
 * operation of the order. setListModel() stores the record, rebuilds the bar and then writes the
 * amounts. A button tap and a tap on the footer itself both end in showDelegateSender(), the first
 * with its operation and the second with none. currencySign is read when the amounts are written,
 * so it has to be set before the model.
 */
#include "ECPVerificationListFooter.h"

#include "ECTSPublicStyle.h"
#include "QNGeneralButtonsView.h"
#include "QNMarkupLabel.h"
#include "QNString.h"

#include <QMouseEvent>

namespace {
constexpr int kPVFooterPriceHeight = 40;
constexpr int kPVFooterButtonsHeight = 50;
constexpr qint64 kPVFooterOutlinedButton = 4;
} // namespace

ECPVerificationListFooter::ECPVerificationListFooter(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Two fonts in one line; every piece is escaped before it joins the markup.
    m_priceLabel = new QNMarkupLabel(QNMarkup::composedRules(), this);
    m_priceLabel->setObjectName(QStringLiteral("priceLabel"));
    m_priceLabel->setFont(ECTSPublicStyle::systemFont(13));
    m_priceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECTSPublicStyle::setTextColor(m_priceLabel, ECTSPublicStyle::hex(ECTSPublicStyle::kTitleHex));
    // Presses on the amount line pass through the label to the footer, where they count as a tap
    // on the footer itself.
    m_priceLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cellOpBGView = new QWidget(this);
    m_cellOpBGView->setObjectName(QStringLiteral("cellOpBGView"));
    resize(375, kHeightWithoutOperations);
}

void ECPVerificationListFooter::setDelegate(ECPVerificationListFooterDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
}

ECPVerificationListFooterDelegate *ECPVerificationListFooter::delegate() const
{
    // The interface pointer is handed out only while m_delegateObject is set, so a delegate given
    // without its object is never called.
    return m_delegateObject ? m_delegate : nullptr;
}

void ECPVerificationListFooter::setListModel(const ECPVerificationListModelPtr &model)
{
    m_listModel = model;
    addGeneralButtons();
    // A null model clears the buttons above and shows both amounts as zero.
    setFreightPrice(model ? model->deliveryAmount : 0, model ? model->paymentAmount : 0);
}

void ECPVerificationListFooter::setFreightPrice(double freight, double price)
{
    const QString &sign = currencySign;
    const QString amount = sign + QNString::decimalNumberWithDouble(price);
    const QString before = QStringLiteral("实收款：");
    const QString after = QStringLiteral(" (运费：%1%2)").arg(sign, QNString::decimalNumberWithDouble(freight));
    // The three texts go in with a single arg() call, which replaces all the places in one pass.
    // Chained calls would take a "%2" inside an inserted text for a place of their own.
    m_priceLabel->setText(QStringLiteral("<span style=\"font-size:13px\">%1<span style=\"font-size:15px; "
                                         "font-weight:bold\">%2</span>%3</span>")
                              .arg(before.toHtmlEscaped(), amount.toHtmlEscaped(), after.toHtmlEscaped()));
}

void ECPVerificationListFooter::addGeneralButtons()
{
    // The old bar goes before the operations are looked at, so an order without any leaves no
    // buttons of the previous one. Clearing the pointer keeps layoutParts() from touching the
    // deleted bar.
    delete m_buttonsView;
    m_buttonsView = nullptr;
    if (!m_listModel || m_listModel->operationList.isEmpty()) {
        m_cellOpBGView->hide();
        return;
    }
    m_cellOpBGView->show();
    const QColor main = ECTSPublicStyle::theme(ECTSPublicStyle::kMainOneId);
    QList<QNGeneralButtonsModel> models;
    for (const ECOrderOpListModel &operation : m_listModel->operationList) {
        QNGeneralButtonsModel model;
        model.generalButtonType = kPVFooterOutlinedButton;
        model.title = operation.name;
        model.titleColor = main;
        model.boderColor = main;
        model.backgroundColor = Qt::white;
        models.append(model);
    }
    m_buttonsView = new QNGeneralButtonsView(QRect(), 1, models, m_cellOpBGView);
    m_buttonsView->setObjectName(QStringLiteral("footerButtonsView"));
    // The bar answers count − 1 − p for the button of position p; the operation is taken from
    // the record the bar was built for.
    const ECPVerificationListModelPtr order = m_listModel;
    QPointer<ECPVerificationListFooter> self(this);
    m_buttonsView->setActionBlock([self, order](qint64 index, const QNGeneralButtonsModel &) {
        if (!self || !order)
            return;
        // With three operations, index 2 gives position 3 - 1 - 2 = 0, the first operation, and
        // index 0 gives position 2, the last.
        const qint64 position = order->operationList.size() - 1 - index;
        // An index outside 0 to size - 1 lands outside the list and is ignored, since at() must
        // not be called with such a position.
        if (position < 0 || position >= order->operationList.size())
            return;
        self->showDelegateSender(order->operationList.at(position));
    });
    m_buttonsView->show();
    // The bar was created with an empty rectangle and adding it sends the footer no resize event,
    // so it has to be placed here.
    layoutParts();
}

void ECPVerificationListFooter::showDelegateSender(const std::optional<ECOrderOpListModel> &operation)
{
    if (ECPVerificationListFooterDelegate *target = delegate())
        target->clickFooterBtns(this, m_listModel, m_section, operation);
}

void ECPVerificationListFooter::titleLabelAction()
{
    // The empty operation tells the delegate that the footer was tapped rather than one of its
    // buttons.
    showDelegateSender(std::nullopt);
}

void ECPVerificationListFooter::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void ECPVerificationListFooter::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap needs a left press and a left release that both reach the footer, with the release
    // inside its bounds. Dragging out and letting go there cancels it.
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    // The delegate is called last, after the press flag is cleared and the base class has handled
    // the event.
    if (tapped)
        titleLabelAction();
}

void ECPVerificationListFooter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void ECPVerificationListFooter::layoutParts()
{
    m_priceLabel->setGeometry(15, 0, qMax(0, width() - 30), kPVFooterPriceHeight);
    // The button area starts a hair below the amount line.
    m_cellOpBGView->setGeometry(0, kPVFooterPriceHeight, width(), kPVFooterButtonsHeight);
    // The bar fills its background view, so that view's geometry must be set first; otherwise the
    // bar would take the old size.
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, 0, m_cellOpBGView->width(), m_cellOpBGView->height());
}

#include "moc_ECPVerificationListFooter.cpp"
