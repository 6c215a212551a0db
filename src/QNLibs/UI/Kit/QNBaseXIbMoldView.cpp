#include "QNBaseXIbMoldView.h"

#include "QNNib.h"

#include <QEvent>

QNBaseXIbMoldView::QNBaseXIbMoldView(QWidget *parent)
    : QWidget(parent)
{
}

void QNBaseXIbMoldView::loadXib()
{
    // The class name is only known once the subclass is fully constructed, which is why the
    // content does not load in the constructor.
    if (m_loaded)
        return;
    m_loaded = true;
    loadXibWithName(QString::fromLatin1(metaObject()->className()), this, 0);
    loadData();
}

QWidget *QNBaseXIbMoldView::loadXibWithName(const QString &name, QObject *fileOwner, int serialNumber)
{
    const QList<QWidget *> objects = QNNib::loadNibNamed(name, fileOwner);
    QWidget *content = serialNumber >= 0 && serialNumber < objects.size() ? objects.at(serialNumber) : nullptr;
    for (QWidget *w : objects) {
        if (w != content)
            delete w;
    }
    if (!content)
        return nullptr;
    content->setParent(this);
    content->setGeometry(rect());
    content->show();
    m_content.append(content);
    return content;
}

bool QNBaseXIbMoldView::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && !m_loaded)
        loadXib();
    return QWidget::event(event);
}

void QNBaseXIbMoldView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Content resizes with the view in width and height.
    for (const QPointer<QWidget> &w : std::as_const(m_content)) {
        if (w && w->parentWidget() == this)
            w->setGeometry(rect());
    }
}

#include "moc_QNBaseXIbMoldView.cpp"
