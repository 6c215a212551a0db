#pragma once
// The scan page's kind switcher: the kinds as 96-point buttons on a strip whose selected kind
// sits in the middle window, its neighbours showing to both sides. A tap on another kind selects
// it and reports it (at once and again when the strip's animated scroll has arrived); a swipe,
// on the kinds or beside them, moves the strip, the kind nearest the window is selected, and
// it is reported once the strip has glided onto it. The first kind is reported while the kinds
// are filled in. GUI thread.

#include "ECGuideWorkBenchScanModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;

class ECGuideWorkBenchScanTypeView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 96;
    static constexpr int kTagBase = 1903200929;
    // How far a press moves before it is a swipe of the strip.
    static constexpr double kSwipeSlop = 8;
    explicit ECGuideWorkBenchScanTypeView(QWidget *parent = nullptr);

    void updateTypeInofoArr(const QList<ECGuideWorkBenchScanModel> &kinds);
    void setSelectType(std::function<void(const ECGuideWorkBenchScanModel &)> block) { m_selectType = std::move(block); }
    QList<QPushButton *> btns() const { return m_btns; }
    int currentIndex() const { return m_currentIndex; }
    const QList<ECGuideWorkBenchScanModel> &infoArr() const { return m_infoArr; }

    // The strip's offset as a scroll would leave it, and its settling.
    double contentOffsetX() const { return m_offsetX; }
    void scrollViewDidScroll(double offsetX);
    void scrollViewDidEndDecelerating();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Animates the strip to the current kind; `arrived` runs once it is there, unless a newer
    // scroll took over.
    void glideToCurrent(std::function<void()> arrived);
    void reloadBtnsTitles();
    void onClickAllBtns(QPushButton *button);
    bool changeSelectBtn(QPushButton *button);
    void changeEnd();
    void placeButtons();
    void pressAt(double x);
    bool dragTo(double x);
    bool releaseDrag();

    QList<ECGuideWorkBenchScanModel> m_infoArr;
    QList<QPushButton *> m_btns;
    QPushButton *m_btnLastSelected = nullptr;
    int m_currentIndex = 0;
    bool m_isClick = false;
    int m_scroll = 0; // the latest animated scroll
    double m_offsetX = 0;
    double m_pressX = 0;
    double m_pressOffset = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    std::function<void(const ECGuideWorkBenchScanModel &)> m_selectType;
};
