#pragma once
// A page indicator whose current dot is wider than the others and slides to a new page with a
// short animation. Dots are child views tagged 1000 + index (property "tag"); pictures laid
// over dots are tagged 2233 (current) and 3244 + index (others). GUI thread.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

class GCPublicPageControl;
class QParallelAnimationGroup;

class GCPublicPageControlDelegate
{
public:
    virtual ~GCPublicPageControlDelegate() = default;
    virtual void xh_PageControlClick(GCPublicPageControl *pageControl, qint64 index) = 0;
};

class GCPublicPageControl : public QWidget
{
    Q_OBJECT
public:
    enum Alignment : quint64 { Centre = 0, Right = 1, Left = 2 };

    explicit GCPublicPageControl(QWidget *parent = nullptr);
    ~GCPublicPageControl() override;

    qint64 otherMultiple() const { return m_otherMultiple; }
    qint64 currentMultiple() const { return m_currentMultiple; }
    quint64 type() const { return m_type; }
    qint64 numberOfPages() const { return m_numberOfPages; }
    qint64 currentPage() const { return m_currentPage; }
    qint64 controlSize() const { return m_controlSize; }
    qint64 controlSpacing() const { return m_controlSpacing; }
    QColor otherColor() const { return m_otherColor; }
    QColor currentColor() const { return m_currentColor; }
    QImage currentBkImg() const { return m_currentBkImg; }
    QImage otherBkImg() const { return m_otherBkImg; }

    // Each setter stores a changed value and redraws every dot; the same value changes nothing.
    void setOtherMultiple(qint64 value);
    void setCurrentMultiple(qint64 value);
    void setType(quint64 value);
    void setNumberOfPages(qint64 value);
    void setControlSize(qint64 value);
    void setControlSpacing(qint64 value);
    void setOtherColor(const QColor &color);
    void setCurrentColor(const QColor &color);
    void setCurrentBkImg(const QImage &image);
    void setOtherBkImg(const QImage &image);
    void setDelegate(GCPublicPageControlDelegate *delegate) { m_delegate = delegate; }

    // Tells the delegate, then slides the wide dot to `page`. A page outside the dots is
    // ignored: there is no dot to move to.
    void setCurrentPage(qint64 page);

    // The dot or picture with that tag, or nullptr.
    QWidget *viewWithTag(int tag) const;
    // Tests: ends a running slide at once.
    void finishAnimation();

    int redrawCount() const { return m_redraws; }

private:
    void createPointView();
    void exchangeCurrentView(qint64 oldPage, qint64 newPage);
    QWidget *addPicture(QWidget *dot, const QImage &image, int tag, const QSize &size);

    qint64 m_otherMultiple = 1;
    qint64 m_currentMultiple = 2;
    quint64 m_type = Centre;
    qint64 m_numberOfPages = 0;
    qint64 m_currentPage = 0;
    qint64 m_controlSize = 6;
    qint64 m_controlSpacing = 8;
    QColor m_otherColor;
    QColor m_currentColor;
    QImage m_currentBkImg;
    QImage m_otherBkImg;
    GCPublicPageControlDelegate *m_delegate = nullptr;
    QPointer<QParallelAnimationGroup> m_animation;
    int m_redraws = 0;
};
