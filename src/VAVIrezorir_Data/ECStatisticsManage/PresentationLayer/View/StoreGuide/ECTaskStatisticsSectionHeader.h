#pragma once
// The header of the task statistics and ranking sections: the title, a tips button (tag 1535)
// and two switch buttons (1536 left, 1537 right), the chosen one bordered in the accent and
// bold. A tap on any of them first applies its tag as the state (the tips button's changes
// nothing) and then calls `callback` with the button, its tag and `section`. GUI thread; owned
// by its table.

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QNButton;

class ECTaskStatisticsSectionHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTipsTag = 1535;
    static constexpr int kLeftTag = 1536;
    static constexpr int kRightTag = 1537;

    explicit ECTaskStatisticsSectionHeader(QWidget *parent = nullptr);

    qint64 section = 0;
    std::function<void(QNButton *button, int tag, qint64 section)> callback;

    void setTitleStr(const QString &title);
    void setBtnTitles(const QStringList &titles);
    // 1536 or 1537: which button is chosen; any other value changes nothing.
    void setBtnStateType(int tag);
    int btnStateType() const { return m_state; }

    QLabel *titleLabel() const { return m_title; }
    QNButton *tipsButton() const { return m_tips; }
    QNButton *leftButton() const { return m_left; }
    QNButton *rightButton() const { return m_right; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QNButton *makeButton(int tag);
    void tapped(QNButton *button);
    void layoutParts();

    QLabel *m_title = nullptr;
    QNButton *m_tips = nullptr;
    QNButton *m_left = nullptr;
    QNButton *m_right = nullptr;
    int m_state = kLeftTag;
};
