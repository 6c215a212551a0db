#pragma once
// The quantity row of the virtual goods pop-up: the title "数量" and a stepper locked at one
// piece, with a thin line along the bottom. GUI thread; owned by the pop-up's table.

#include "QNBaseTableViewCell.h"

class ECGoodsStepper;
class QLabel;

class ECVirtualGoodsNumberCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    explicit ECVirtualGoodsNumberCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    ECGoodsStepper *stepperView() const { return m_stepperView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    ECGoodsStepper *m_stepperView = nullptr;
    QWidget *m_line = nullptr;
};
