#pragma once
// One row widget of QNTableView. Subclasses put their subviews and layout into contentView();
// the table reuses cells by reuseIdentifier, so a cell must be refillable. Owned by the table
// it was handed to (or by whoever made it, until then); GUI thread.

#include <QMargins>
#include <QPalette>
#include <QWidget>

#include <optional>

class QLabel;

class QNTableViewCell : public QWidget
{
    Q_OBJECT
public:
    enum class CellStyle { Default = 0 };
    // How the row looks while touched: unchanged, or grey.
    enum class SelectionStyle { None = 0, Gray = 2 };

    explicit QNTableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                             QWidget *parent = nullptr);
    ~QNTableViewCell() override;

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    QWidget *contentView() const { return m_contentView; }
    // A single text line in the content view, made on first use.
    QLabel *textLabel();

    QMargins separatorInset() const { return m_separatorInset; }
    void setSeparatorInset(const QMargins &inset);
    QMargins layoutMargins() const { return m_layoutMargins; }
    void setLayoutMargins(const QMargins &margins) { m_layoutMargins = margins; }
    bool preservesSuperviewLayoutMargins() const { return m_preservesSuperviewLayoutMargins; }
    void setPreservesSuperviewLayoutMargins(bool on) { m_preservesSuperviewLayoutMargins = on; }
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor &color);
    // The table's colour, taken unless the cell set its own.
    void takeTableSeparatorColor(const QColor &color);
    bool showsSeparator() const { return m_showsSeparator; }
    void setShowsSeparator(bool on);

    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style);
    // Set by the table while a finger is on the row (and not scrolling); grey with a grey style.
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    // The grey of a touched row.
    static QColor highlightColor();

    // Called by the table just before it hands out a reused cell.
    virtual void prepareForReuse() {}

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_reuseIdentifier;
    QWidget *m_contentView = nullptr;
    QLabel *m_textLabel = nullptr;
    QMargins m_separatorInset;
    QMargins m_layoutMargins{8, 8, 8, 8};
    bool m_preservesSuperviewLayoutMargins = true;
    bool m_showsSeparator = true;
    QColor m_separatorColor;
    bool m_ownSeparatorColor = false;
    SelectionStyle m_selectionStyle = SelectionStyle::None;
    bool m_highlighted = false;
    // The content view's palette while it is painted grey.
    std::optional<QPalette> m_contentPalette;
    void showHighlight();
};
