#pragma once
// A navigation-bar item: a custom view (normally a QNButton) that the bar shows while the item's
// page is on top. The item owns its view; a bar that shows it only borrows it (reparents it
// while shown and hands it back when it leaves). GUI thread; owned by its page.

#include <QObject>
#include <QPointer>
#include <QWidget>

class QNBarButtonItem : public QObject
{
    Q_OBJECT
public:
    explicit QNBarButtonItem(QWidget *customView = nullptr, QObject *parent = nullptr);
    ~QNBarButtonItem() override;

    QWidget *customView() const { return m_customView; }
    // The earlier view is deleted unless it is the same.
    void setCustomView(QWidget *view);

signals:
    void customViewChanged();

private:
    QPointer<QWidget> m_customView;
};
