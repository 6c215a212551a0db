#include "QNMWBCustomerModulesCell.h"

QNMWBCustomerModulesCell::QNMWBCustomerModulesCell(CellStyle style, const QString &reuseIdentifier,
                                                   const QNMWBModelPtr &model, QWidget *parent)
    : QNMWBCell(style, reuseIdentifier, parent)
{
    setUp(model);
}

QNMWBCustomerModulesCell::~QNMWBCustomerModulesCell()
{
    // The view belongs to its module record; the cell must not take it down with itself.
    releaseCustomView();
}

void QNMWBCustomerModulesCell::setUp(const QNMWBModelPtr &model)
{
    Q_UNUSED(model);
}

void QNMWBCustomerModulesCell::dataFill(const QNMWBModelPtr &model)
{
    QNMWBCell::dataFill(model);
    releaseCustomView();
    QWidget *view = model ? qobject_cast<QWidget *>(model->customView.data()) : nullptr;
    if (!view)
        return;
    // A view still shown by another card leaves it first: one view, one card.
    if (auto *other = qobject_cast<QNMWBCustomerModulesCell *>(view->parentWidget() ? view->parentWidget()->parentWidget() : nullptr))
        other->releaseCustomView();
    m_customView = view;
    view->setParent(contentView());
    view->show();
    layoutCard();
}

void QNMWBCustomerModulesCell::layoutCard()
{
    QNMWBCell::layoutCard();
    if (m_customView)
        m_customView->setGeometry(contentView()->rect());
}

void QNMWBCustomerModulesCell::releaseCustomView()
{
    if (m_customView && m_customView->parentWidget() == contentView()) {
        m_customView->hide();
        m_customView->setParent(nullptr);
    }
    m_customView = nullptr;
}

#include "moc_QNMWBCustomerModulesCell.cpp"
