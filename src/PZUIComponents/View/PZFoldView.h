#pragma once
// An accordion list: every top-level fold item is a section whose header shows the item with an
// arrow, and, while the section is unfolded, one row per child item below it. The arrow is the
// only control: a tap folds or unfolds its own section. Headers and rows share one line layout
// (left icon, title, right icon, right-aligned subtitle, arrow). The fold state lives in the
// items; the view reports nothing. GUI thread; owns its table and the views in it, shares the
// items.

#include "PZFoldItem.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QWidget>

#include <optional>

class QScrollArea;
class PZButton;
class PZImageView;
class PZLabel;

// One line: left icon, title, right icon, subtitle, arrow, bottom separator. Frames are set by
// update() and by the host; the line lays out nothing on resize.
class PZFoldContentView : public QWidget
{
    Q_OBJECT
public:
    explicit PZFoldContentView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);

    PZImageView *leftImgeView() const { return m_leftImgeView; }
    PZLabel *titleLabel() const { return m_titleLabel; }
    PZImageView *rightImgeView() const { return m_rightImgeView; }
    PZLabel *subTitleLabel() const { return m_subTitleLabel; }
    PZButton *arrowBtn() const { return m_arrowBtn; }
    QWidget *lineImageView() const { return m_lineImageView; }

    // Normal: the up arrow; selected (folded): the down arrow.
    void setArrowSelected(bool selected);

    virtual void update(const QString &title, const std::optional<QString> &subTitle, const QImage &leftImage,
                        const QImage &rightImage);
    using QWidget::update;

private:
    PZImageView *m_leftImgeView = nullptr;
    PZLabel *m_titleLabel = nullptr;
    PZImageView *m_rightImgeView = nullptr;
    PZLabel *m_subTitleLabel = nullptr;
    PZButton *m_arrowBtn = nullptr;
    QWidget *m_lineImageView = nullptr;
};

// A row: the line without its arrow, the subtitle reaching 15 points from the right edge.
class PZFoldViewCell : public QWidget
{
    Q_OBJECT
public:
    explicit PZFoldViewCell(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    static QString reuseIdentifier();

    PZFoldContentView *foldContentView() const { return m_foldContentView; }
    virtual void update(const QString &title, const std::optional<QString> &subTitle, const QImage &leftImage,
                        const QImage &rightImage);
    using QWidget::update;

private:
    PZFoldContentView *m_foldContentView = nullptr;
};

// A section header: the line with its arrow.
class PZFoldSectionView : public QWidget
{
    Q_OBJECT
public:
    explicit PZFoldSectionView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    static QString reuseIdentifier();

    PZFoldContentView *foldContentView() const { return m_foldContentView; }
    virtual void update(const QString &title, const std::optional<QString> &subTitle, const QImage &leftImage,
                        const QImage &rightImage);
    using QWidget::update;

private:
    PZFoldContentView *m_foldContentView = nullptr;
};

class PZFoldView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double headerHeight = 45;
    static constexpr double rowHeight = 51;
    // The fade row animation of a toggled section, in seconds.
    static constexpr double kFadeSeconds = 0.3;

    // The working form: set up, table added, data loaded.
    PZFoldView(const QRect &frame, const QList<PZFoldItemPtr> &items, QWidget *parent = nullptr);
    // Defaults only: no table until initUI().
    explicit PZFoldView(const QRect &frame = QRect(), QWidget *parent = nullptr);
    ~PZFoldView() override;

    bool canUnfoldAll() const { return m_canUnfoldAll; }
    void setCanUnfoldAll(bool on) { m_canUnfoldAll = on; }
    QFont unfoldItemFont() const { return m_unfoldItemFont; }
    void setUnfoldItemFont(const QFont &font) { m_unfoldItemFont = font; }
    QColor unfoldItemTextColor() const { return m_unfoldItemTextColor; }
    void setUnfoldItemTextColor(const QColor &color) { m_unfoldItemTextColor = color; }
    QFont foldItemFont() const { return m_foldItemFont; }
    void setFoldItemFont(const QFont &font) { m_foldItemFont = font; }
    QColor foldItemTextColor() const { return m_foldItemTextColor; }
    void setFoldItemTextColor(const QColor &color) { m_foldItemTextColor = color; }
    QList<PZFoldItemPtr> dataArray() const { return m_dataArray; }
    // Does not reload the table.
    void setDataArray(const QList<PZFoldItemPtr> &items) { m_dataArray = items; }
    QScrollArea *mainTableView();

    virtual void initUI();
    virtual void reloadDataArray(const QList<PZFoldItemPtr> &items);
    // Builds the table's headers and rows again from dataArray.
    void reloadData();

    // What the table shows (tests and owners): headers by section, rows of a section.
    int numberOfSections() const { return int(m_dataArray.size()); }
    int numberOfRowsInSection(int section) const;
    PZFoldSectionView *headerViewForSection(int section) const;
    QList<PZFoldViewCell *> cellsInSection(int section) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void toggleSection(int section);
    void takeSection(int section);
    void buildSection(int section);
    void placeSections();

    bool m_canUnfoldAll = false;
    QFont m_unfoldItemFont;
    QColor m_unfoldItemTextColor;
    QFont m_foldItemFont;
    QColor m_foldItemTextColor;
    QList<PZFoldItemPtr> m_dataArray;
    QScrollArea *m_mainTableView = nullptr;
    QWidget *m_tableContent = nullptr;
    QList<PZFoldSectionView *> m_headers;
    QList<QList<PZFoldViewCell *>> m_rows;
    QList<PZFoldViewCell *> m_reusableCells;
};
