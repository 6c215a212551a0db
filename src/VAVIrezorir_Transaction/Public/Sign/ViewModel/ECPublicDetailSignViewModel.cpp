/*
 * Keeps the chosen flag as a list of five 0s and 1s and turns taps and saves into callbacks, so
 * the page holds no rules itself. Both iconButtonAction and confirmActionWithFlagContent read the
 * choice through chosenIconId and compare it with the initial flag. A callback may be left empty;
 * it is then skipped.
 */
#include "ECPublicDetailSignViewModel.h"

#include "QNImageAsset.h"

ECPublicDetailSignViewModel::ECPublicDetailSignViewModel(QObject *parent)
    : QNBaseViewModel(parent)
    , m_selectedArray(kFlagCount, 0)
{
}

const QStringList &ECPublicDetailSignViewModel::imagesArray()
{
    if (m_imagesArray.isEmpty())
        m_imagesArray = {QN_PICTURE("ec_icon_red_mark"), QN_PICTURE("ec_icon_yellow_mark"),
                         QN_PICTURE("ec_icon_green_mark"), QN_PICTURE("ec_icon_babyblue_mark"),
                         QN_PICTURE("ec_icon_oldblue_mark")};
    return m_imagesArray;
}

qint64 ECPublicDetailSignViewModel::chosenIconId() const
{
    // The id is the index of the 1 plus one: [0,0,1,0,0] gives index 2, so flag 3. With no 1 in
    // the list indexOf returns -1 and the answer is 0.
    const qsizetype position = m_selectedArray.indexOf(1);
    return position < 0 ? 0 : position + 1;
}

void ECPublicDetailSignViewModel::setUpSelectedArray(qint64 iconId)
{
    // Starting again from five 0s keeps at most one flag chosen, whatever was chosen before.
    m_selectedArray = QList<int>(kFlagCount, 0);
    if (iconId >= 1 && iconId <= kFlagCount)
        m_selectedArray[iconId - 1] = 1;
}

bool ECPublicDetailSignViewModel::iconButtonAction(int tappedTag, const FlagButtonBlock &flagButtonBlock,
                                                   const ChangeConfirmButtonBlock &changeConfirmButtonBlock)
{
    const qint64 current = chosenIconId();
    const qint64 tapped = tappedTag - kTagBase;
    if (current == 0) {
        setUpSelectedArray(tapped);
    } else if (tapped == current) {
        // A second tap on the chosen flag clears it. No block runs; the false returned at the end
        // tells the page to unmark the button.
        setUpSelectedArray(0);
    } else {
        // The block takes a position counted from 0, not an id: moving from flag 2 to flag 4
        // reports position 1. It must use the id read before the list is rebuilt.
        if (flagButtonBlock)
            flagButtonBlock(current - 1, false);
        setUpSelectedArray(tapped);
    }
    const qint64 chosen = chosenIconId();
    if (chosen != 0 && chosen != orginSignIconId && changeConfirmButtonBlock)
        changeConfirmButtonBlock();
    return chosen != 0 && chosen == tapped;
}

bool ECPublicDetailSignViewModel::noteDiffersFromOrigin(const QString &note) const
{
    return !orginSignContentStr || *orginSignContentStr != note;
}

void ECPublicDetailSignViewModel::confirmActionWithFlagContent(const QString &note, const SameDataBlock &sameDataBlock,
                                                               const RequestBlock &requestBlock,
                                                               const ErrorBlock &errorBlock) const
{
    const qint64 iconId = chosenIconId();
    if (iconId == 0) {
        if (errorBlock)
            errorBlock(tr("您还没有选择标记"));
        return;
    }
    if (!noteDiffersFromOrigin(note) && iconId == orginSignIconId) {
        if (sameDataBlock)
            sameDataBlock();
        return;
    }
    if (requestBlock)
        requestBlock(iconId, note);
}

#include "moc_ECPublicDetailSignViewModel.cpp"
