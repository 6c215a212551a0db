#pragma once
// A shadow picture standing above a bar at a page's foot, over the page's content. As the bar's
// child it would be cut at the bar's edge, so it lives on the bar's owner, just under the bar:
// it follows the bar's place, width, visibility and owner, lets touches through to the content
// beneath, and goes with the bar. GUI thread.

#include <QObject>
#include <QPointer>

class QLabel;
class QPixmap;
class QWidget;

class ECBarShadow : public QObject
{
    Q_OBJECT
public:
    // The shadow of `bar`: `picture` stretched `height` points high over the bar's width, its
    // bottom `overlap` points below the bar's top.
    static QLabel *attach(QWidget *bar, const QPixmap &picture, int height, int overlap);
    ~ECBarShadow() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ECBarShadow(QWidget *bar, QLabel *shadow, int height, int overlap);
    void place();

    QWidget *m_bar = nullptr;
    QPointer<QLabel> m_shadow;
    int m_height = 0;
    int m_overlap = 0;
};
