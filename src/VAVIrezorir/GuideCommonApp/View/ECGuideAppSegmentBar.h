#pragma once
// The apps tab's category bar: one title per category in a sideways strip, a line of fixed length
// under the selected one. A tap on another title reports (index left, index tapped) and then
// selects it; setting the titles keeps the selected index where it still exists. GUI thread.

#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;
class QScrollArea;

class ECGuideAppSegmentBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 50;
    explicit ECGuideAppSegmentBar(QWidget *parent = nullptr);

    void setTitles(const QStringList &titles);
    QStringList titles() const { return m_titles; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QList<QPushButton *> buttons() const { return m_buttons; }
    void setTapBlock(std::function<void(int from, int to)> block) { m_tapBlock = std::move(block); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void restyle();

    QStringList m_titles;
    int m_selectedIndex = 0;
    QScrollArea *m_strip = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_indicator = nullptr;
    QList<QPushButton *> m_buttons;
    std::function<void(int, int)> m_tapBlock;
};
