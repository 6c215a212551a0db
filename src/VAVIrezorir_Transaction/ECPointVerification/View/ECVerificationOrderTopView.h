#pragma once
// The selectable head of a pickup customer's order card: the selection mark, "订单编号：…" and the
// order's status. A tap flips `selected`, shows it at once and hands the new state to
// `selectedBlock`; the card sets the state again from the order on its next fill. Starts
// unselected. GUI thread; owned by its card.

#include <QWidget>

#include <functional>

class PZImageView;
class QLabel;

class ECVerificationOrderTopView : public QWidget
{
    Q_OBJECT
public:
    using SelectedBlock = std::function<void(bool selected)>;

    explicit ECVerificationOrderTopView(QWidget *parent = nullptr);

    PZImageView *selectedImageView() const { return m_selectedImageView; }
    QLabel *orderNumLabel() const { return m_orderNumLabel; }
    QLabel *orderStateLabel() const { return m_orderStateLabel; }

    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    SelectedBlock selectedBlock() const { return m_selectedBlock; }
    void setSelectedBlock(SelectedBlock block) { m_selectedBlock = std::move(block); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_selectedImageView = nullptr;
    QLabel *m_orderNumLabel = nullptr;
    QLabel *m_orderStateLabel = nullptr;
    bool m_selected = false;
    bool m_pressed = false;
    SelectedBlock m_selectedBlock;
};
