#pragma once
// The result page's panel of further operations: a grid of outlined buttons, three to a row,
// under a fixed 71-point head. Its height follows its buttons (`cellheight`); a tap reports the
// button's position. GUI thread; owned by the page's table (its section footer).

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

class ECOpenMembersResultBtnsView : public QWidget
{
    Q_OBJECT
public:
    explicit ECOpenMembersResultBtnsView(QWidget *parent = nullptr);

    std::function<void(qint64 index)> actionBlock;
    float cellheight = 71.0f;

    QStringList btns() const { return m_btns; }
    // None does nothing; otherwise the buttons are laid out again from the titles.
    void setBtns(const std::optional<QStringList> &btns);

    QWidget *btnsBGView() const { return m_btnsBGView; }
    int btnsBGViewHeight() const { return m_btnsBGViewHeight; }
    QList<QPushButton *> buttons() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QStringList m_btns;
    QLabel *m_title = nullptr;
    QWidget *m_btnsBGView = nullptr;
    int m_btnsBGViewHeight = 0;
};
