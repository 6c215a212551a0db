#include "QNBarButtonItem.h"

QNBarButtonItem::QNBarButtonItem(QWidget *customView, QObject *parent)
    : QObject(parent)
{
    setCustomView(customView);
}

QNBarButtonItem::~QNBarButtonItem()
{
    delete m_customView.data();
}

void QNBarButtonItem::setCustomView(QWidget *view)
{
    if (m_customView == view) {
        emit customViewChanged();
        return;
    }
    QWidget *old = m_customView;
    m_customView = view;
    delete old;
    emit customViewChanged();
}
