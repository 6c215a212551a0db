#pragma once
// The row of dots under the welcome slides: one dot per slide, the current one in its own
// colour. Display only (taps do nothing). GUI thread; owned by its parent page.

#include <QColor>
#include <QWidget>

class AMWelcomePageControl : public QWidget
{
public:
    static constexpr int kDotDiameter = 7;
    static constexpr int kDotSpacing = 9;

    explicit AMWelcomePageControl(QWidget *parent = nullptr);

    int numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_currentPage; }
    // Clamped to the pages there are.
    void setCurrentPage(int page);
    QColor currentPageIndicatorTintColor() const { return m_currentColor; }
    void setCurrentPageIndicatorTintColor(const QColor &color);
    QColor pageIndicatorTintColor() const { return m_otherColor; }
    void setPageIndicatorTintColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_numberOfPages = 0;
    int m_currentPage = 0;
    QColor m_currentColor = Qt::black;
    QColor m_otherColor = Qt::lightGray;
};
