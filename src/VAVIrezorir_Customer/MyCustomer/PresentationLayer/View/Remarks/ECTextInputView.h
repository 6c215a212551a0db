#pragma once
// The text and picture input bar at the bottom of the remarks page: a text box of at most 200
// characters (an edit that would pass the limit keeps only as much of what was typed or pasted
// as fits, where it was put, and says so), the photo button that opens the album preset for the
// pictures still allowed (5 at most), the picked pictures in a grid above the text with a delete
// button each, and the add button "添加", active while there is text or a picture. Adding hands
// the delegate the text (through didSendText) and the picked pictures, and empties the bar;
// restore() puts them back when the add could not be saved. GUI thread; owned by its page.

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class ECImagePickerControllerDelegate;
class QPlainTextEdit;
class QPushButton;
class ECTextInputView;

class ECTextInputViewDelegate
{
public:
    virtual ~ECTextInputViewDelegate() = default;
    virtual void inputTextViewWillBeginEditing(ECTextInputView *) {}
    virtual void didSendText(const QString &) {}
    // buttonType 0: the photo button (no params); 1: the add button, params the pictures
    // (QList<QImage>) handed over.
    virtual void inputView(ECTextInputView *, int buttonType, QPushButton *, const QVariant &) {}
};

class ECTextInputView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 200;
    static constexpr int kMaxPictures = 5;

    explicit ECTextInputView(QWidget *parent = nullptr);

    ECTextInputViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ECTextInputViewDelegate *delegate) { m_delegate = delegate; }

    QPlainTextEdit *textView() const { return m_textView; }
    QPushButton *photoButton() const { return m_photoButton; }
    QPushButton *addButton() const { return m_addButton; }
    const QList<QImage> &pictures() const { return m_pictures; }
    QList<QPushButton *> pictureDeleteButtons() const { return m_deleteButtons; }
    // The text box's height, 36 to 100 points with its lines.
    int textViewHeight() const;

    void appendPictures(const QList<QImage> &pictures);
    void removePictureAt(int index);
    // Puts back an add that was not saved: its text and its pictures, in their order.
    void restore(const QString &text, const QList<QImage> &pictures);

    void onClickPhotoAlbumBtnAction();
    void onClickAddBtnAction();

Q_SIGNALS:
    // The bar's height changed (lines, pictures): its page lays out again.
    void heightChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void limitEdit();
    void rebuildPictures();
    void updateAddButton();
    void updateHeight();
    void sendText();

    ECTextInputViewDelegate *m_delegate = nullptr;
    ECImagePickerControllerDelegate *m_pickerDelegate = nullptr; // a child of the bar
    QPlainTextEdit *m_textView = nullptr;
    QPushButton *m_photoButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QWidget *m_pictureGrid = nullptr;
    QList<QImage> m_pictures;
    QList<QPushButton *> m_deleteButtons;
    int m_textHeight = 36;
    bool m_limiting = false;
    QString m_lastText; // the text before the latest edit
};
