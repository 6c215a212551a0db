#pragma once
// The goods ranking's section header: its title with the explanation button and the three
// ranking kinds (sales 1, receivable amount 2, visitors 3; each button's tag is 100 plus its
// kind). It starts on the receivable-amount ranking. The page keeps one for its whole life and
// hands it to the table, which recycles it under its reuse identifier. GUI thread.

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECStatisticsDataOvervGoodsHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTagBase = 100;

    explicit ECStatisticsDataOvervGoodsHeader(QWidget *parent = nullptr);
    static ECStatisticsDataOvervGoodsHeader *xibView() { return new ECStatisticsDataOvervGoodsHeader; }

    QPushButton *payBtn() const { return m_payBtn; }
    QPushButton *receiveBtn() const { return m_receiveBtn; }
    QPushButton *accessBtn() const { return m_accessBtn; }
    QPushButton *desBtn() const { return m_desBtn; }
    QLabel *titleLabel() const { return m_titleLabel; }
    const QList<QPushButton *> &btns() const { return m_btns; }
    QPushButton *currenBtn() const { return m_currenBtn; }

    // Told the ranking kind the user picked.
    std::function<void(int kind)> typeAction;
    // Told the explanation button when it is tapped.
    std::function<void(QPushButton *button)> desBtnAction;

    // A tap on a kind button; the chosen one is ignored.
    void btnAction(QPushButton *button);
    // Marks `button` chosen and the others plain.
    void setBtnsState(QPushButton *button);
    void desBtnActionTapped(QPushButton *button);
    // Back to the receivable-amount ranking without telling typeAction, as the header starts.
    void resetSelection();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void awakeFromNib();
    void layoutViews();

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_desBtn = nullptr;
    QPushButton *m_payBtn = nullptr;
    QPushButton *m_receiveBtn = nullptr;
    QPushButton *m_accessBtn = nullptr;
    QList<QPushButton *> m_btns;
    QPushButton *m_currenBtn = nullptr;
};
