#pragma once
// The input bar at the bottom of the remarks page: the picture strip (bgImgView) on top with the
// chosen pictures five to a row, each with its delete button, and below it the input area
// (bgInputView) with the text box, the album button and the add button "添加".
//
// The text holds at most 200 characters (UTF-16 units): an edit that would pass the limit keeps
// only as much of what it brought in as fits, where it went in, never splitting a character
// (a surrogate pair, a letter with its combining marks), and says "输入不能超过200字". The send
// key adds no line break; it hands the text to the delegate (didSendText), as the end of
// editing does. The album button opens the album chooser for what is left of 5 pictures; with 5
// chosen it says "最多只能选择5张照片". The add button is blue and takes taps exactly while there
// is a picture or a character that is no blank or line break; a tap ends the editing (which hands
// the text over), empties the bar and hands the delegate the pictures (type 1). restore() puts
// back what an add could not save. The bar talks to no server.
//
// The bar sizes itself: the strip (10 high without pictures, 75 a row plus 15 with them) and the
// input area around the text box, 34 high at first and then its content's height within 36 to
// 100; heightChanged() tells the page. GUI thread; owned by its page.

#include "ECTextLinePositionModifier.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

class ECImagePickerControllerDelegate;
class QLabel;
class QTextEdit;
class QPushButton;
class ECTextInputView;

// Every operation is optional: the defaults do nothing.
class ECTextInputViewDelegate
{
public:
    virtual ~ECTextInputViewDelegate() = default;
    // The text box is about to be edited.
    virtual void inputTextViewWillBeginEditing(QTextEdit *) {}
    // The current text: on the send key and every time editing ends.
    virtual void didSendText(const QString &) {}
    // buttonType 0: the album button opened the chooser (params none); 1: the add button, params
    // the pictures (QList<QImage>, possibly empty) handed over.
    virtual void inputView(ECTextInputView *, int buttonType, QPushButton *, const QVariant &) {}
};

class ECTextInputView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 200;
    static constexpr int kMaxPictures = 5;
    // A picture's delete button carries this plus the picture's index.
    static constexpr int kDeleteTagBase = 1024;

    explicit ECTextInputView(QWidget *parent = nullptr);
    ~ECTextInputView() override;

    ECTextInputViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ECTextInputViewDelegate *delegate) { m_delegate = delegate; }

    QTextEdit *textView() const { return m_textView; }
    QWidget *bgImgView() const { return m_bgImgView; }
    QWidget *bgInputView() const { return m_bgInputView; }
    QPushButton *photoAlbumBtn() const { return m_photoAlbumBtn; }
    QPushButton *addBtn() const { return m_addBtn; }
    QWidget *line() const { return m_line; }
    const QList<QImage> &imageMArr() const { return m_imageMArr; }
    qint64 currentIndex() const { return m_currentIndex; }
    const ECTextLinePositionModifier &linePositionModifier() const { return m_linePositionModifier; }
    // Whether the add button shows its selected (blue) look; it takes taps exactly then.
    bool isAddBtnSelected() const { return m_addBtnSelected; }

    // The names the remarks page reads the bar by.
    QPushButton *photoButton() const { return m_photoAlbumBtn; }
    QPushButton *addButton() const { return m_addBtn; }
    const QList<QImage> &pictures() const { return m_imageMArr; }
    // The strip's picture views and their delete buttons, in picture order.
    QList<QLabel *> pictureViews() const { return m_pictureViews; }
    QList<QPushButton *> pictureDeleteButtons() const { return m_deleteButtons; }
    static int tagOf(const QPushButton *button);

    // The text box's height: 34 at first, then its content's height within 36 to 100.
    int textViewHeight() const { return m_textHeight; }

    void createImageUI();
    void setAddBtnStyle();
    void onClickAddBtnAction();
    void onClickPhotoAlbumBtnAction();
    void onClickDeleteBtnAction(QPushButton *button);

    // The chooser's finish: appends the pictures in the order given (never past 5).
    void appendPictures(const QList<QImage> &pictures);
    void removePictureAt(int index);
    // Puts back an add that was not saved: its text and its pictures, in their order.
    void restore(const QString &text, const QList<QImage> &pictures);

Q_SIGNALS:
    // The bar's height changed (lines, pictures): its page lays out again.
    void heightChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void textDidChange();
    // Cuts an over-long text back (see the class comment); true when it cut.
    bool limitEdit();
    void pressSendKey();
    void endEditing();
    void updateHeight();
    void layoutBar();
    // Puts every line of the text box on the line-position modifier's baselines.
    void applyLinePositions();

    ECTextInputViewDelegate *m_delegate = nullptr;
    ECImagePickerControllerDelegate *m_pickerDelegate = nullptr; // a child of the bar
    QWidget *m_bgImgView = nullptr;
    QWidget *m_bgInputView = nullptr;
    QTextEdit *m_textView = nullptr;
    QPushButton *m_photoAlbumBtn = nullptr;
    QPushButton *m_addBtn = nullptr;
    QWidget *m_line = nullptr;
    QList<QImage> m_imageMArr;
    QList<QLabel *> m_pictureViews;
    QList<QPushButton *> m_deleteButtons;
    qint64 m_currentIndex = 0;
    ECTextLinePositionModifier m_linePositionModifier;
    bool m_addBtnSelected = false;
    int m_textHeight = 34;
    int m_stripHeight = 10;
    bool m_limiting = false;
    bool m_positioning = false;
    QString m_lastText; // the text before the latest edit
};
