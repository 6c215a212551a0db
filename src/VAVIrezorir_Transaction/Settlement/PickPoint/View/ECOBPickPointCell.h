#pragma once
// One site of the pickup-point sheet: a white card with the site's name, its address (any
// number of lines), the distance with its icon when the answer has one, and for the chosen
// site a check mark and a blue border. The row is 70 high plus the address text, measured once
// and kept in the record. Owned by its table; GUI thread.

#include "ECSelectPickPointModel.h"
#include "QNBaseTableViewCell.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class ECOBPickPointCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOBPickPointCell(CellStyle style = CellStyle::Default,
                                           const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QWidget *backView() const { return m_backView; }
    QLabel *pointNameLabel() const { return m_pointNameLabel; }
    QLabel *pointAddressLabel() const { return m_pointAddressLabel; }
    QPushButton *pointDisBtn() const { return m_pointDisBtn; }
    QLabel *stateImage() const { return m_stateImage; }

    // Fills the row; measures the record's height once when it has none yet.
    void editInfo(ECSelectPickPointModel &model);
    double cellHeight(const ECSelectPickPointModel &model) const { return model.cellHeight; }
    void selectedPointCell(bool selected);

    // 70 plus the address drawn at the row's text width.
    static double measuredHeight(const QString &address);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QPointer<QWidget> m_backView;
    QPointer<QLabel> m_pointNameLabel;
    QPointer<QLabel> m_pointAddressLabel;
    QPointer<QPushButton> m_pointDisBtn;
    QPointer<QLabel> m_stateImage;
    bool m_selected = false;
};
