#pragma once
// The bottom bar of a pickup customer's order tab: the select-all control ("全选" / "取消全选")
// at the left and the action button at the right ("核销" in the verification tab, "备货核销" in
// the stock-up tab, with the number of selected orders in parentheses when there are any; "备货"
// until the first load told it). A tap on the select-all control flips `selected` and then sends
// {"method": "selectedAll"} up the parent chain; a tap on the button sends
// {"method": "verificationClick"}. 54 points high, 34 more over a home indicator. Starts with
// the select-all control off. GUI thread; owned by its list page.

#include <QWidget>

class PZImageView;
class QLabel;
class QPushButton;

class ECVerificationOrderBottomView : public QWidget
{
    Q_OBJECT
public:
    explicit ECVerificationOrderBottomView(QWidget *parent = nullptr);

    // The bar's height on this device.
    static double barHeight();

    quint64 verificationType() const { return m_verificationType; }
    void setVerificationType(quint64 type) { m_verificationType = type; }

    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    // Also retitles the button for the tab with the number of selected orders.
    void setSelected(bool selected, qint64 selectedNum);

    QWidget *backView() const { return m_backView; }
    QWidget *selectedAllView() const { return m_selectedAllView; }
    PZImageView *selectedImageView() const { return m_selectedImageView; }
    QLabel *selectedLabel() const { return m_selectedLabel; }
    QPushButton *verificationBtn() const { return m_verificationBtn; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void selectedAllTapped();
    void verificationTapped();
    void layoutBar();

    quint64 m_verificationType = 1;
    bool m_selected = false;
    bool m_selectPressed = false;
    QWidget *m_backView = nullptr;
    QWidget *m_selectedAllView = nullptr;
    PZImageView *m_selectedImageView = nullptr;
    QLabel *m_selectedLabel = nullptr;
    QPushButton *m_verificationBtn = nullptr;
};
