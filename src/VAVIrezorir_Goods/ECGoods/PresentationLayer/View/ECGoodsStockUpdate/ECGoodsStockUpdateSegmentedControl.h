#pragma once
// The add-or-reduce switch of a SKU's input row: two segments side by side, one selected,
// drawn in the theme's colours (the selected one filled). A tap on the other segment selects it
// and reports the change; setting the selection from code reports nothing. GUI thread; owned by
// its row.

#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;

class ECGoodsStockUpdateSegmentedControl : public QWidget
{
    Q_OBJECT
public:
    explicit ECGoodsStockUpdateSegmentedControl(const QStringList &titles, QWidget *parent = nullptr);

    int selectedSegmentIndex() const { return m_selected; }
    void setSelectedSegmentIndex(int index);
    QPushButton *segment(int index) const;

    // Called after a tap changed the selection.
    std::function<void(int index)> valueChanged;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restyle();
    QList<QPushButton *> m_segments;
    int m_selected = 0;
};
