/*
 * Carries the operation buttons below one form's group and passes a chosen operation to the
 * delegate together with its form and section. Setting a form discards the old button bar, builds
 * a new one and then lays it out; resizing only repeats the layout. The bar may be absent, so the
 * layout checks for it.
 */
#include "ECPrescriptionsListFooterView.h"

#include "ECOrderOpButtonsStrip.h"
#include "ECPrescriptionsStyle.h"
#include "QNGeneralButtonsView.h"

#include <QLabel>

ECPrescriptionsListFooterView::ECPrescriptionsListFooterView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ECPrescriptionsStyle::theme(ECPrescriptionsStyle::kMainWhiteId));
    setPalette(pal);
    // The layout declares these; the list leaves them empty and out of sight.
    m_serverStore = new QLabel(this);
    m_cellpayStylelabel = new QLabel(this);
    m_cellPricelabel = new QLabel(this);
    for (QLabel *label : {m_serverStore, m_cellpayStylelabel, m_cellPricelabel})
        label->hide();
    m_opButtonBGView = new QWidget(this);
    m_opButtonBGView->setObjectName(QStringLiteral("opButtonBGView"));
    m_opButtonBGViewTopCon = ECPrescriptionsStyle::kFooterButtonsTop;
}

ECPrescriptionsListFooterView *ECPrescriptionsListFooterView::xibView() { return new ECPrescriptionsListFooterView; }

void ECPrescriptionsListFooterView::setDelegate(ECPrescriptionsListFooterViewDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    // Tells a delegate given without an object, returned unchecked, from one whose object has
    // died, for which delegate() returns null.
    m_delegateTracked = delegateObject != nullptr;
}

ECPrescriptionsListFooterViewDelegate *ECPrescriptionsListFooterView::delegate() const
{
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

// The bar is built before the layout, which gives the new view its final size.
void ECPrescriptionsListFooterView::setOrderModel(const ECPrescriptionsModelPtr &form)
{
    m_orderModel = form;
    buildButtons();
    layoutParts();
}

void ECPrescriptionsListFooterView::buildButtons()
{
    // The pointer is cleared at once, because a null form returns early and layoutParts would
    // otherwise touch the deleted view.
    delete m_buttonsView;
    m_buttonsView = nullptr;
    if (!m_orderModel)
        return;
    // The callback keeps its own copy of this pointer, so a button reports the form it was built
    // for even if m_orderModel has changed since. The section is read at the time of the click
    // instead, so it may be set after the form.
    const ECPrescriptionsModelPtr form = m_orderModel;
    QPointer<ECPrescriptionsListFooterView> self(this);
    m_buttonsView = ECOrderOpButtonsStrip::make(m_opButtonBGView, m_opButtonBGView->height(), form->operationList(),
                                                [self, form](const ECOrderOpListModel &operation) {
                                                    if (!self)
                                                        return;
                                                    if (ECPrescriptionsListFooterViewDelegate *target = self->delegate())
                                                        target->clickFooterView(self, form, self->section, operation);
                                                });
}

void ECPrescriptionsListFooterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void ECPrescriptionsListFooterView::layoutParts()
{
    // The top offset of 0.2 rounds to 0, so the button area covers the footer's full height.
    const int top = qRound(m_opButtonBGViewTopCon);
    m_opButtonBGView->setGeometry(0, top, width(), qMax(0, height() - top));
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, 0, m_opButtonBGView->width(), m_opButtonBGView->height());
}

#include "moc_ECPrescriptionsListFooterView.cpp"
