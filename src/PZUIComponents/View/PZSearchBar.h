#pragma once
// A grey rounded search box: magnifier, one-line field and an optional icon button at the
// right end. Every user action in the field (editing begins, the text changes, the clear button
// is tapped, the search key is pressed, editing ends) becomes one synchronous call of
// searchActionBlock with the text and the action. Text reported with `change` has its spaces
// (U+0020) removed; the other actions report the field's text as shown. Pages also use the
// bar as a styled input box through searchTextFiled(). GUI thread; parts made on first use
// are owned by the bar.

#include "PZSearchLayout.h"
#include "QNString.h"

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QLineEdit;
class PZButton;
class PZImageView;

class PZSearchBar : public QWidget
{
    Q_OBJECT
public:
    using SearchActionBlock = std::function<void(const QString &text, PZSearchBarOption option)>;
    using IconActionBlock = std::function<void(PZButton *button, int index)>;

    explicit PZSearchBar(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    // A null placeholder sets none.
    PZSearchBar(const QRectF &frame, const QString &placeholder, QWidget *parent = nullptr);
    ~PZSearchBar() override;

    PZSearchBarOption searchOption() const { return m_searchOption; }
    // Writing it alone changes neither the button's image nor its visibility.
    virtual QImage rightIconImage() const { return m_rightIconImage; }
    virtual void setRightIconImage(const QImage &image) { m_rightIconImage = image; }
    virtual QString searchTitle() const { return m_searchTitle; }
    virtual void setSearchTitle(const QString &title) { m_searchTitle = title; }
    virtual SearchActionBlock searchActionBlock() const { return m_searchActionBlock; }
    virtual void setSearchActionBlock(SearchActionBlock block) { m_searchActionBlock = std::move(block); }
    virtual PZImageView *searchIcon();
    virtual void setSearchIcon(PZImageView *searchIcon);
    virtual PZButton *rightIconBtn();
    virtual void setRightIconBtn(PZButton *button);
    virtual QLineEdit *searchTextFiled();
    virtual void setSearchTextFiled(QLineEdit *field);

    // Places the parts in `superViewBounds`; every resize calls it with the bounds.
    virtual void updateSubViewFrame(const QRectF &superViewBounds);
    // Reports now with searchTitle (empty when null) and the option, when a block is set.
    virtual void beginSearch();
    // No debounce: every edit is reported as it happens.
    virtual void prepareSearch();
    // Image for the button's states (none hides it); the block receives taps with index 0.
    virtual void setRightIconWithIconImage(const QImage &image, IconActionBlock actionBlock);

    // The field's events. Each allows the action.
    virtual bool textFieldShouldBeginEditing(QLineEdit *textField);
    virtual void textFieldDidEndEditing(QLineEdit *textField);
    // An edit about to replace `range` of the shown text (UTF-16 units) with `replacementString`.
    // The text edited is the one the field showed before the edit; a range reaching past its
    // end is cut to it.
    virtual bool textField(QLineEdit *textField, const QNString::Range &range, const QString &replacementString);
    virtual bool textFieldShouldClear(QLineEdit *textField);
    virtual bool textFieldShouldReturn(QLineEdit *textField);

    // The field's clear button (shown while editing a non-empty text).
    QAction *clearAction() const { return m_clearAction; }
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame);
    // Where updateSubViewFrame placed the parts (unrounded).
    const PZSearchBarFrames &subViewFrames() const { return m_frames; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachField(QLineEdit *field);
    void refreshClearButton();

    PZSearchBarOption m_searchOption = PZSearchBarOption::none;
    QImage m_rightIconImage;
    QString m_searchTitle = QStringLiteral("");
    SearchActionBlock m_searchActionBlock;
    QPointer<PZImageView> m_searchIcon;
    QPointer<PZButton> m_rightIconBtn;
    QPointer<QLineEdit> m_searchTextFiled;
    QAction *m_clearAction = nullptr;
    QRectF m_frame;
    PZSearchBarFrames m_frames;
    bool m_editing = false;
    // The field's text before the edit being reported (the field shows the edit already).
    QString m_lastText;
    bool m_watchingApp = false;
};
