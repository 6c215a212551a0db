#pragma once
// The summary panel above a customer ledger: the figures of the ledger's header in two columns
// on a white `bgView` (accessible name "bgView"), with a 15-point strip of the page background
// below it. A fill replaces the figures. GUI thread; owned by its page.

#include "ECAccountDetailsDataModel.h"

#include <QList>
#include <QRectF>
#include <QWidget>

class ECAccountDetailsHeaderItemView;

class ECAccountDetailsHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECAccountDetailsHeaderView(QWidget *parent = nullptr);

    QWidget *bgView() const { return m_bgView; }
    QList<ECAccountDetailsHeaderItemView *> itemViews() const { return m_items; }

    // 15 without items, else the bottom of the last item plus 48.
    static double viewHeight(const QList<ECAccountDetailsheaderItemModel> &items);
    // Two columns 10 apart inside 15-point margins, rows 33 apart, items 18 high.
    static QRectF frameWithIndex(int index);

    void dataFill(const QList<ECAccountDetailsheaderItemModel> &items);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_bgView = nullptr;
    QList<ECAccountDetailsHeaderItemView *> m_items;
};
