#pragma once
// The paging dots of the workbench cards that page sideways: one dot per page, the current one
// a wider pill in its own colour (or picture). A change of page slides the dots between the old
// and the new one into place; the row keeps its width. A delegate hears every page set, also
// an unchanged one. The caller sets the frame before the properties that build the dots; the
// dots are not laid out again when the frame changes. GUI thread; owned by its card.

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class ECPublicPageControl;

class ECPublicPageControlDelegate
{
public:
    virtual ~ECPublicPageControlDelegate() = default;
    virtual void xh_PageControlClick(ECPublicPageControl *pageControl, qint64 index) = 0;
};

class ECPublicPageControl : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDotTagBase = 1000;
    static constexpr int kCurrentImageTag = 2233;
    static constexpr int kOtherImageTagBase = 3244;
    static constexpr double kExchangeSeconds = 0.3;

    explicit ECPublicPageControl(const QRect &frame = QRect(), QWidget *parent = nullptr);

    qint64 numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(qint64 value);
    qint64 currentPage() const { return m_currentPage; }
    void setCurrentPage(qint64 value);
    qint64 controlSize() const { return m_controlSize; }
    void setControlSize(qint64 value);
    qint64 controlSpacing() const { return m_controlSpacing; }
    void setControlSpacing(qint64 value);
    qint64 otherMultiple() const { return m_otherMultiple; }
    void setOtherMultiple(qint64 value);
    qint64 currentMultiple() const { return m_currentMultiple; }
    void setCurrentMultiple(qint64 value);
    QColor otherColor() const { return m_otherColor; }
    void setOtherColor(const QColor &color);
    QColor currentColor() const { return m_currentColor; }
    void setCurrentColor(const QColor &color);
    QImage otherBkImg() const { return m_otherBkImg; }
    void setOtherBkImg(const QImage &image);
    QImage currentBkImg() const { return m_currentBkImg; }
    void setCurrentBkImg(const QImage &image);
    // 0 centred, 1 right-aligned, 2 left-aligned.
    quint64 type() const { return m_type; }
    void setType(quint64 value);
    ECPublicPageControlDelegate *delegate() const { return m_delegate; }
    void setDelegate(ECPublicPageControlDelegate *delegate) { m_delegate = delegate; }

    static bool isTheSameColor(const QColor &color, const QColor &anotherColor);

    // The dot of page `index` (tag 1000 + index), or nullptr.
    QWidget *dotAt(qint64 index) const;
    // A view of the control by its tag, searched through the dots and their pictures.
    QWidget *viewWithTag(int tag) const;

    void clearView();
    void createPointView();
    void exchangeCurrentView(qint64 oldIndex, qint64 newIndex);
    void clickAction(QWidget *dot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *addImageView(QWidget *dot, const QImage &image, const QSize &size, int tag);
    void setDotColour(QWidget *dot, const QColor &colour, bool clear);

    qint64 m_numberOfPages = 0;
    qint64 m_currentPage = 0;
    qint64 m_controlSize = 6;
    qint64 m_controlSpacing = 8;
    qint64 m_otherMultiple = 1;
    qint64 m_currentMultiple = 2;
    QColor m_otherColor;
    QColor m_currentColor;
    QImage m_otherBkImg;
    QImage m_currentBkImg;
    quint64 m_type = 0;
    ECPublicPageControlDelegate *m_delegate = nullptr;
    QList<QPointer<QWidget>> m_dots;
};
