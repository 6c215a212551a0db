#pragma once
// The one-line summary above a suit page's bottom bar: the chosen count and the saving, centred
// on a light fill. GUI thread; a child of its page.

#include <QWidget>

class QLabel;

class ECActivitySuitDiscountAmountView : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivitySuitDiscountAmountView(const QRect &frame, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_title;
    QLabel *m_titleLabel = nullptr;
};
