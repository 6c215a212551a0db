#pragma once
// The workbench's more menu: one row per entry in a white box that drops down under the more
// icon, with a small pointer at the icon's middle. A tapped row closes the menu and, once it
// has gone, reports the entry and its index. GUI thread.

#include "QNMWBHeaderPopModel.h"
#include "QNMWBPublicPopController.h"

#include <QList>
#include <QRectF>

#include <functional>

class QLabel;
class QNMWBHeaderPopView;

class QNMWBHeaderPopController : public QNMWBPublicPopController
{
    Q_OBJECT
public:
    using FinishedBlock = std::function<void(const QNMWBHeaderPopModel &entry, int index)>;

    Q_INVOKABLE explicit QNMWBHeaderPopController(QWidget *parent = nullptr);

    static QNMWBHeaderPopController *popWithRect(const QRectF &rect, const QList<QNMWBHeaderPopModel> &dataList,
                                                 FinishedBlock finishedBlock);

    QRectF rect() const { return m_rect; }
    QLabel *arrowImageView() const { return m_arrow; }
    const QList<QNMWBHeaderPopModel> &dataList() const { return m_dataList; }
    QList<QNMWBHeaderPopView *> rows() const { return m_rows; }
    FinishedBlock finishedBlock;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void calcXY();
    void rowTapped(const QNMWBHeaderPopModel &entry);

    QRectF m_rect;
    QList<QNMWBHeaderPopModel> m_dataList;
    QList<QNMWBHeaderPopView *> m_rows;
    QLabel *m_arrow = nullptr;
};
