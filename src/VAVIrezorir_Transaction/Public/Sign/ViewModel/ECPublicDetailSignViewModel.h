#pragma once
// State and rules of the flag page: the flag and note the object carries when the page opens,
// which of the five flags is chosen now, the flag pictures, the tap rule of the flag buttons
// and the save rule. Flags are 1 (red) to 5 (old blue); 0 is no flag. Knows no widget: the
// page applies the looks the rules decide. Owned by its page; GUI thread.

#include "QNBaseViewModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ECPublicDetailSignViewModel : public QNBaseViewModel
{
    Q_OBJECT
    // Openers that push the page by name set the initial flag and note through these.
    Q_PROPERTY(qint64 orginSignIconId MEMBER orginSignIconId)
    Q_PROPERTY(QString orginSignContentStr READ orginSignContentText WRITE setOrginSignContentText)
public:
    static constexpr int kFlagCount = 5;
    static constexpr int kTagBase = 100;

    using FlagButtonBlock = std::function<void(qint64 position, bool chosen)>;
    using ChangeConfirmButtonBlock = std::function<void()>;
    using SameDataBlock = std::function<void()>;
    using RequestBlock = std::function<void(qint64 iconId, const QString &note)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    explicit ECPublicDetailSignViewModel(QObject *parent = nullptr);

    // Set by the opener before the page loads.
    qint64 orginSignIconId = 0;
    // Absent when the opener passed no note: then any note counts as a change.
    std::optional<QString> orginSignContentStr;
    QString orginSignContentText() const { return orginSignContentStr.value_or(QString()); }
    void setOrginSignContentText(const QString &text) { orginSignContentStr = text; }

    const QList<int> &selectedArray() const { return m_selectedArray; }
    // The flag pictures in id order.
    const QStringList &imagesArray();
    // The chosen flag id, or 0.
    qint64 chosenIconId() const;

    // Five 0s, then a 1 at id − 1 for an id of 1 to 5 (anything else chooses nothing).
    void setUpSelectedArray(qint64 iconId);
    // The tap rule for the flag button carrying `tappedTag` (100 + its id). The previous flag's
    // button is handed to `flagButtonBlock` (position, false) when the choice moves; the confirm
    // block runs when a flag other than the initial one is chosen. Returns whether the tapped
    // button is chosen afterwards.
    bool iconButtonAction(int tappedTag, const FlagButtonBlock &flagButtonBlock,
                          const ChangeConfirmButtonBlock &changeConfirmButtonBlock);
    // The save rule for the note: no flag → errorBlock("您还没有选择标记"); flag and note as
    // they were → sameDataBlock; otherwise requestBlock(id, note).
    void confirmActionWithFlagContent(const QString &note, const SameDataBlock &sameDataBlock,
                                      const RequestBlock &requestBlock, const ErrorBlock &errorBlock) const;
    // Whether `note` differs from the initial note (always, when none was given).
    bool noteDiffersFromOrigin(const QString &note) const;

private:
    QList<int> m_selectedArray;
    QStringList m_imagesArray;
};
