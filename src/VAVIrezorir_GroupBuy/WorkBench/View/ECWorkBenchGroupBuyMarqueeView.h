#pragma once
// The notice bar's ticker: the title, padded with two spaces each side, stands still when it
// fits and otherwise slides left by its own width per step, a second copy right behind it, so
// it scrolls without a gap until stopped. Main thread.

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QLabel;
class QVariantAnimation;

class ECWorkBenchGroupBuyMarqueeView : public QWidget
{
    Q_OBJECT
public:
    ECWorkBenchGroupBuyMarqueeView(const QRect &frame, const QString &title, QWidget *parent = nullptr);
    ~ECWorkBenchGroupBuyMarqueeView() override;

    bool isStop = false;
    QList<QLabel *> labelArr;
    double timeInterval = 0;
    QRect rectMark1;
    QRect rectMark2;

    void paomaAnimate();
    void start();
    void stop();
    // Seconds per step: the whole part of the text's length (16-bit units) divided by 5.
    static double displayDurationForString(const QString &text);
    // Whether the text moves (wider than the bar and not stopped).
    bool isScrolling() const { return labelArr.size() == 2 && !isStop; }
    QString shownText() const;

private:
    QLabel *makeLabel(const QString &text);

    QPointer<QVariantAnimation> m_step;
};
