#pragma once
// The bubble that shows a data figure in full under the figure, on a dimmed page; kept inside
// the screen with 5 points to spare, cut in the middle only when even that is too narrow.
// GUI thread.

#include "QNMWBPublicPopController.h"

#include <QRectF>

class QLabel;

class QNMWBDataPopController : public QNMWBPublicPopController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit QNMWBDataPopController(QWidget *parent = nullptr);

    // The figure as rich text, its label's frame in window coordinates and the text's width.
    static QNMWBDataPopController *popWithAttrStr(const QString &attrStr, const QRectF &rect, double width);

    QString attrStr() const { return m_attrStr; }
    QRectF rect() const { return m_rect; }
    double textWidth() const { return m_width; }
    QLabel *dataLabel() const { return m_dataLabel; }
    QWidget *arrowImageView() const { return m_arrow; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void calcXY();

    QString m_attrStr;
    QRectF m_rect;
    double m_width = 0;
    QLabel *m_dataLabel = nullptr;
    QWidget *m_arrow = nullptr;
};
