#pragma once
// The container's action sheet: a panel with rounded top corners rising from the bottom of the
// window over a dimmed background, with an optional line of explanation, the choices and a
// separate "取消" row; it reports the choice tapped. It puts itself on the app's window, so any
// part of the container shows it without a page; hide() ends its life. GUI thread.

#include <QColor>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <functional>


// A row's title: centred on one line, its font shrunk to fit the width (down to half its size),
// and what still does not fit truncated in the middle. text() stays the whole title.
class PZPSheetAlertTitleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PZPSheetAlertTitleLabel(QWidget *parent = nullptr);
    // The font and the text as drawn at the label's width.
    QFont fittedFont() const;
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// One row of the sheet: a centred title and a separator under it.
class PZPSheetAlertCell : public QWidget
{
    Q_OBJECT
public:
    explicit PZPSheetAlertCell(QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *bottomLine() const { return m_bottomLine; }
    void setHasBottomLine(bool has) { m_bottomLine->setVisible(has); }

Q_SIGNALS:
    void tapped();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PZPSheetAlertTitleLabel *m_titleLabel = nullptr;
    QWidget *m_bottomLine = nullptr;
};

class PZPSheetAlertView : public QWidget
{
    Q_OBJECT
public:
    using Handler = std::function<void(int index, const QString &title)>;

    static constexpr int kRowHeight = 56;
    static constexpr int kSectionGap = 8;
    static constexpr int kBelowScreen = 10;

    static PZPSheetAlertView *sheetAlertViewWithAlertText(const QString &alertText, const QStringList &itemList, Handler handler,
                                                          std::function<void()> cancel);
    static PZPSheetAlertView *sheetAlertViewWithItemList(const QStringList &itemList, Handler handler, std::function<void()> cancel);

    // Every row's title colour, the cancel row's too; set before show().
    void setItemColor(const QColor &color);
    void show();
    void hide();

    QWidget *panel() const { return m_panel; }
    QList<PZPSheetAlertCell *> cells() const { return m_cells; }
    PZPSheetAlertCell *cancelCell() const { return m_cancelCell; }
    QLabel *alertLabel() const { return m_alertLabel; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PZPSheetAlertView(QWidget *window, const QString &alertText, const QStringList &itemList);
    void choose(int index, const QString &title);
    void cancelSheet();
    int bottomInset() const;

    QString m_alertText;
    QStringList m_items;
    Handler m_handler;
    std::function<void()> m_cancel;
    QWidget *m_panel = nullptr;
    QLabel *m_alertLabel = nullptr;
    QList<PZPSheetAlertCell *> m_cells;
    PZPSheetAlertCell *m_cancelCell = nullptr;
    bool m_hiding = false;
};
