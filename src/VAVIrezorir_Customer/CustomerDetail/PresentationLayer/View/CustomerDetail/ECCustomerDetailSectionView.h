#pragma once
// The header of the detail page's trading (and account) section: a title, drawn from an
// attributed text, and an optional detail text on the right ("明细"). A tap on the header calls
// the block only while the detail text is not empty. GUI thread; owned by the table.

#include "QNString.h"

#include <QWidget>

#include <functional>

class ECCustomerDetailAttributedLabel;
class QLabel;

class ECCustomerDetailSectionView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCustomerDetailSectionView(QWidget *parent = nullptr);
    // A new header view, as the layout file makes one.
    static ECCustomerDetailSectionView *xibView(QWidget *parent = nullptr);

    ECCustomerDetailAttributedLabel *titleLabel() const { return m_titleLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }

    QString operationType;
    std::function<void(QObject *sender, const QString &operationType)> onClickActionBlock;

    void onClickAction(QObject *sender);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ECCustomerDetailAttributedLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    bool m_pressed = false;
};
