#pragma once
// The ranking switch of the activity detail header: one tab per ranking title, equal widths,
// the chosen one bold and 5 points taller. A tap reports the tab's index (also for the tab
// already chosen) through activityChangeTypeBlock. GUI thread; owned by the header.

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;

class ECActivityChangeTypeView : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivityChangeTypeView(QWidget *parent = nullptr);

    QStringList titleArr() const { return m_titleArr; }
    void setTitleArr(const QStringList &titleArr);
    const QList<QPushButton *> &typeBtnArr() const { return m_typeBtnArr; }
    std::function<void(qint64 index)> activityChangeTypeBlock;

    void changeTypeAction(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void styleButton(QPushButton *button, bool selected, double normalFontSize);
    void layoutButtons();

    QStringList m_titleArr;
    QList<QPushButton *> m_typeBtnArr;
};
