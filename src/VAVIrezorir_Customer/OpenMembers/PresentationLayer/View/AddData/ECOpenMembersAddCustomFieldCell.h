#pragma once
// The add-data form's row for one card-template field: the field's name with a red mark when
// it is required, then an input box (typed text and numbers) or a value line with an arrow that
// opens a picker (options, region, date), or an image thumbnail. It measures its height into the
// field record, filters the keystrokes of number fields and hands every finished input or tap
// up to the form through operationCallback ({"model", "indexPath"[, "text"]}); it never changes
// the field's value itself. GUI thread; owned and reused by the form's table.

#include "ECOpenMemeberCardFieldsModel.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <QString>

#include <memory>

class ECEditGateTextField;
class PZImageView;
class QLabel;

class ECOpenMembersAddCustomFieldCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using FieldPtr = std::shared_ptr<ECOpenMemeberCardFieldsModel>;

    explicit ECOpenMembersAddCustomFieldCell(CellStyle style = CellStyle::Default,
                                             const QString &reuseIdentifier = QStringLiteral("ECOpenMembersAddCustomFieldCell"),
                                             QWidget *parent = nullptr);

    // Sets cellTitleWidth (when still 0) and cellHeight of `field` as this row lays it out, so
    // the table knows a row's height before it makes the row.
    static void measure(ECOpenMemeberCardFieldsModel &field);
    // The room a title takes before its value.
    static double titleWidth(const QString &name);

    // The number-field keystroke rule: may `replacement` replace [location, location + length)
    // of `current`? Sets *replaceWith (and answers false) when the box's text is to become that
    // text instead.
    static bool numberEditAllowed(const QString &current, qsizetype location, qsizetype length,
                                  const QString &replacement, QString *replaceWith);

    QNIndexPath indexPath() const { return m_indexPath; }
    // The first row of a section has no separator line.
    void setIndexPath(const QNIndexPath &indexPath);
    QString backActionVcName() const { return m_backActionVcName; }
    const FieldPtr &fieldModel() const { return m_fieldModel; }
    // Shows `field` (through setBaseModel, so dataFill runs); the cell keeps the record.
    void setFieldModel(const FieldPtr &field);

    // A tap on the row: hands the field up unless the input box is shown. The row's own
    // release calls it; inside a table, whose viewport takes the press, the table's selection
    // does.
    void handleRowTap();

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *redDot() const { return m_redDot; }
    ECEditGateTextField *inputView() const { return m_inputView; }
    QLabel *valueLabel() const { return m_valueLabel; }
    QLabel *arrowIcon() const { return m_arrowIcon; }
    PZImageView *icon() const { return m_icon; }
    QWidget *separatedLIne() const { return m_separatedLIne; }
    double titleLabelWidthConstraint() const { return m_titleWidth; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void configureOpenMemberCustomField(ECOpenMemeberCardFieldsModel &field);
    void sendTap();
    void sendText();
    bool shouldChangeCharacters(qsizetype location, qsizetype length, const QString &replacement);
    void layoutSubviews();

    QNIndexPath m_indexPath;
    QString m_backActionVcName;
    FieldPtr m_fieldModel;
    double m_titleWidth = 0;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_redDot = nullptr;
    ECEditGateTextField *m_inputView = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLabel *m_arrowIcon = nullptr;
    PZImageView *m_icon = nullptr;
    QWidget *m_separatedLIne = nullptr;
};
