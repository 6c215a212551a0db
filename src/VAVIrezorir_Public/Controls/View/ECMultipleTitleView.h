#pragma once
// A row of equal-width title buttons with a sliding line under the chosen one. Setting the
// titles builds the buttons from the view's frame at that moment and chooses the first; a tap
// on another button moves the line (0.25 s) and reports its index and title; a tap on the
// chosen one does nothing. GUI thread; owned by its page.

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;

class ECMultipleTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMultipleTitleView(QWidget *parent = nullptr);

    QStringList titlesArray() const { return m_titles; }
    void setTitlesArray(const QStringList &titles);
    std::function<void(qsizetype index, const QString &title)> didSwitchTitleBlock;

    const QList<QPushButton *> &btnsArray() const { return m_buttons; }
    QWidget *indicatorLine() const { return m_indicator; }

private:
    void selectButton(QPushButton *button);

    QStringList m_titles;
    QList<QPushButton *> m_buttons;
    QWidget *m_indicator = nullptr;
};
