/*
 * Keeps merchant and staff accounts in memory and answers the routes for sign-in, registration,
 * SMS codes, passwords, profile, phone change and cancellation. A sign-in starts with
 * getKeyPair(); the client then sends its own key and the password encrypted with that public key,
 * and signIn() builds a session whose secrets go back encrypted with the client's key. An SMS code
 * needs getCodeKey() first, then getPhoneCode() with a digest over that key. Routes that change
 * the signed-in account find it by the session's wid. The state sits in Private behind one mutex,
 * while the session hook and source are called with that mutex released.
 */
#include "SandboxAccountServer.h"

#include "QNBuildSettings.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {

// 1024 bits: a key pair is made for every sign-in and the test suites sign in hundreds of times.
constexpr int KeyBits = 1024;
// A long-running gateway process must not grow without bound.
constexpr qsizetype MaxKeyPairs = 512;
// Counts the entries of codeOrder: issuing code 2049 drops the oldest one.
constexpr qsizetype MaxCodes = 2048;

const QString KeyExpiredCode = QStringLiteral("10001");
const QString DecryptFailedCode = QStringLiteral("10002");
const QString MissingFieldCode = QStringLiteral("10003");
const QString WrongPasswordCode = QStringLiteral("10010");
const QString NoPasswordCode = QStringLiteral("10011");
const QString WrongSmsCode = QStringLiteral("10020");
const QString ExpiredSmsCode = QStringLiteral("10021");
const QString NoSmsCode = QStringLiteral("10022");
const QString WrongCheckCode = QStringLiteral("10030");
const QString NoCodeKey = QStringLiteral("10031");
const QString AlreadyRegisteredCode = QStringLiteral("10040");
const QString NotRegisteredCode = QStringLiteral("10041");
const QString OneTapRefusedCode = QStringLiteral("10050");
const QString WrongStaffCode = QStringLiteral("10060");
const QString BoundStoreCode = QStringLiteral("1010920201048");
const QString NotOwnAccountCode = QStringLiteral("10065");
// The SMS kind of a cancellation's code.
constexpr qint64 DropAccountCodeType = 3;

// Used as the deleter of a shared_ptr, which also runs it for a null pointer when key generation
// failed; EVP_PKEY_free accepts null.
struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
// Frees the context on each early return of rsaDecrypt().
struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX *ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using Pkey = std::shared_ptr<EVP_PKEY>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;

// A refusal carries no "data" member. The code is text, as "0" is in success(), so clients compare
// strings.
QJsonObject failure(const QString &code, const QString &message)
{
    return {{QStringLiteral("errcode"), code}, {QStringLiteral("errmsg"), message}};
}

// Null or undefined data leaves "data" out altogether: success() gives {"errcode": "0", "errmsg":
// "success"}.
QJsonObject success(const QJsonValue &data = QJsonValue())
{
    QJsonObject answer{{QStringLiteral("errcode"), QStringLiteral("0")}, {QStringLiteral("errmsg"), QStringLiteral("success")}};
    if (!data.isUndefined() && !data.isNull())
        answer.insert(QStringLiteral("data"), data);
    return answer;
}

// `alphabetSize` must be the number of characters in `alphabet`: bounded() gives 0 up to
// alphabetSize - 1, so a larger number would read past the text.
QString randomText(int length, const char *alphabet, int alphabetSize)
{
    QString text;
    auto *generator = QRandomGenerator::system();
    while (text.size() < length)
        text.append(QLatin1Char(alphabet[generator->bounded(alphabetSize)]));
    return text;
}

QString accountRandomHex(int length)
{
    return randomText(length, "0123456789abcdef", 16);
}

// Gives 32 lower-case hex digits, or an empty text when OpenSSL refuses the digest. Callers
// compare the result exactly, so the letter case matters.
QString accountMd5Hex(const QByteArray &data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_md5(), nullptr) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

// Clients send numbers and time stamps as text or as JSON numbers.
QString text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        // toInteger() falls back to 0 for a number with a fraction, so the comparison tells a real
        // 0 from a failed conversion: 86 gives "86", 0 gives "0", and 2.5 ends as an empty text
        // like a missing field.
        const qint64 integer = value.toInteger();
        if (double(integer) == value.toDouble())
            return QString::number(integer);
    }
    return {};
}

// The pointer is null when OpenSSL could not make a key; getKeyPair() tests for that.
Pkey generateKey()
{
    EVP_PKEY *raw = EVP_RSA_gen(KeyBits);
    return Pkey(raw, PkeyFree());
}

QString publicKeyBase64(EVP_PKEY *key)
{
    // Starting from null makes i2d_PUBKEY allocate the buffer itself, and the caller then owns it.
    // The bytes are copied into the QByteArray before OPENSSL_free gives the buffer back.
    unsigned char *der = nullptr;
    const int length = i2d_PUBKEY(key, &der);
    if (length <= 0)
        return {};
    const QByteArray bytes(reinterpret_cast<const char *>(der), length);
    OPENSSL_free(der);
    return QString::fromLatin1(bytes.toBase64());
}

// Base64 of concatenated PKCS#1 v1.5 blocks, each the key's size; nullopt on any bad block.
std::optional<QByteArray> rsaDecrypt(EVP_PKEY *key, const QString &cipherText)
{
    const auto decoded = QByteArray::fromBase64Encoding(cipherText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // With KeyBits at 1024 a block is 128 bytes. A cipher text of 256 bytes is read as two blocks;
    // one of 300 bytes leaves a rest of 44 and is refused before any decryption.
    const int blockSize = EVP_PKEY_get_size(key);
    if (!decoded || decoded.decoded.isEmpty() || blockSize <= 0 || decoded.decoded.size() % blockSize != 0)
        return std::nullopt;
    QByteArray plain;
    for (qsizetype offset = 0; offset < decoded.decoded.size(); offset += blockSize) {
        // Each block gets a fresh context, so a setting or an error of one block does not carry
        // over to the next.
        PkeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
        if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0
            || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
            return std::nullopt;
        // Newer OpenSSL answers a mispadded block with random bytes; a test server must say no.
        EVP_PKEY_CTX_ctrl_str(ctx.get(), "rsa_pkcs1_implicit_rejection", "0");
        const auto *in = reinterpret_cast<const unsigned char *>(decoded.decoded.constData() + offset);
        size_t outLength = 0;
        // The first call has no output buffer and reports only how large one must be. The second
        // call decrypts and sets outLength to the real size, which is smaller because the padding
        // is gone; hence the truncate below.
        if (EVP_PKEY_decrypt(ctx.get(), nullptr, &outLength, in, size_t(blockSize)) <= 0)
            return std::nullopt;
        QByteArray block(qsizetype(outLength), '\0');
        if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char *>(block.data()), &outLength, in,
                             size_t(blockSize))
            <= 0)
            return std::nullopt;
        block.truncate(qsizetype(outLength));
        plain += block;
    }
    return plain;
}

// Rejects bytes that are not UTF-8, so a wrongly decrypted key or password does not turn into
// replacement characters.
std::optional<QString> utf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The result must be a QString, not auto: decode() converts lazily, and hasError() tells
    // something only once the conversion has run.
    QString result = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return result;
}

// One merchant account. find() identifies it by phone together with country code, findByWid() by
// wid. A new field that must survive a restart has to be added to both state() and restoreState().
struct Account
{
    QString phone;
    QString countryCode;
    QString password; // empty: none set
    QString wid;
    QString nickName;
    QString headImg;
    // Sent as it is in the sign-in answer. It drops to 0 after a sign-in only when
    // newUntilSignedIn is set, so a fixture account loaded with 1 reports itself as new each time.
    qint64 isNewAccount = 0;
    // Kept apart from `password`: login() tells an account without a password to use an SMS code
    // instead of calling the password wrong.
    bool isSetPassword = true;
    qint64 isLoginProtection = 0;
    bool newUntilSignedIn = false; // made here: new on its first sign-in only
    QJsonObject extra; // registration's region fields
    bool boundStore = false; // a store still binds it: it cannot be cancelled
    bool dropApplied = false; // a cancellation has been applied for
};

// A code that has been sent, stored under its msgId. The digits are not kept, because each message
// has the same sandbox code; what differs is whom it was sent to and for what.
struct SmsCode
{
    QString phone;
    QString regionCode;
    // The kind the client asked for, 0 when it named none. modifyPhone() accepts kind 2 and
    // accountLogout() kind DropAccountCodeType.
    qint64 type = 0;
    // Set by expireSmsCodes(); no clock expires a code here.
    bool expired = false;
};

} // namespace

// The methods of this struct take no lock themselves. The public methods lock `mutex` once and
// then call in; std::mutex is not recursive, so locking again in here would hang the thread. The
// constructor needs no lock because nobody else knows the object yet.
struct SandboxAccountServer::Private
{
    explicit Private(QString dir) : fixturesDir(std::move(dir)) { loadAccounts(); }

    void loadAccounts();
    // Null when there is none. The pointer goes into `accounts`, so it holds only while the mutex
    // is held and nothing is added to or cleared from the list.
    Account *find(const QString &phone, const QString &countryCode);
    // A new account the server has just created (new until its first sign-in), added to the list.
    Account &create(const QString &phone, const QString &countryCode);
    // An empty result means success, a filled one is the refusal to send. checkSms() follows the
    // same convention, so callers write "if (refused) return".
    std::optional<QJsonObject> decryptClientKey(const QJsonObject &param, QString *clientKey, Pkey *key);
    std::optional<QJsonObject> checkSms(const QJsonObject &param, const QString &phoneKey, const QString &countryKey);
    // Expects the caller to have proved who is signing in; it checks nothing itself.
    Outcome signIn(Account &account, const QString &clientKey);

    QJsonObject getKeyPair();
    QJsonObject getCodeKey(const QJsonObject &param);
    QJsonObject getPhoneCode(const QJsonObject &param);
    QJsonObject verifyCode(const QJsonObject &param);
    QJsonObject modifyPassword(const QJsonObject &param);
    Outcome login(const QJsonObject &param);
    Outcome loginByPhoneCode(const QJsonObject &param);
    Outcome registerAccount(const QJsonObject &param);
    Outcome oneClick(const QJsonObject &param);
    Outcome loginByLdap(const QJsonObject &param);
    QJsonObject updateUserInfo(const QString &wid, const QJsonObject &param);
    QJsonObject modifyPhone(const QString &wid, const QString &clientKey, const QJsonObject &param);
    QJsonObject checkDropAccount(const QString &wid, const QJsonObject &param);
    QJsonObject queryDropAccountReason(const QString &wid, const QJsonObject &param);
    QJsonObject accountLogout(const QString &wid, const QJsonObject &param);
    // Writes `refused` exactly when it returns null, so callers may dereference it in that case
    // without a test.
    Account *ownAccount(const QString &wid, const QJsonObject &param, std::optional<QJsonObject> *refused);
    Account *findByWid(const QString &wid);

    const QString fixturesDir;
    mutable std::mutex mutex;
    QList<Account> accounts;
    QHash<QString, QString> staff; // staff directory account -> password
    QString defaultOneTapPhone;
    // The number that one-tap sign-in stands for. setOneTapPhone() changes it, and loading the
    // fixture puts it back to defaultOneTapPhone. When empty, one-tap sign-in is refused.
    QString oneTapPhone;
    // Filled and emptied together with keyOrder, which holds the same short keys from oldest to
    // newest. The pairs are not removed on use; they leave when newer ones push them out.
    QHash<QString, Pkey> keyPairs;
    QList<QString> keyOrder;
    QHash<QString, QString> codeKeys; // phone + regionCode -> last code key
    QHash<QString, SmsCode> codes; // msgId -> code
    // Issue order of the msgIds, for dropping the oldest. A code used up by modifyPhone() or
    // accountLogout() leaves `codes` at once, but its id stays here until its turn comes; removing
    // it again from the hash then does nothing.
    QList<QString> codeOrder;
};

// Runs at construction and again from resetAccounts(), so it clears both tables first. The staff
// file is optional: without it no staff sign-in succeeds. Without a readable accounts file the
// list stays empty and the one-tap numbers keep their values.
void SandboxAccountServer::Private::loadAccounts()
{
    accounts.clear();
    staff.clear();
    QFile staffFile(QDir(fixturesDir).filePath(QStringLiteral("staff_directory.json")));
    if (staffFile.open(QIODevice::ReadOnly)) {
        for (const QJsonValue &value : QJsonDocument::fromJson(staffFile.readAll()).object().value(QStringLiteral("staff")).toArray()) {
            const QJsonObject member = value.toObject();
            const QString name = member.value(QStringLiteral("ldapUserName")).toString();
            const QString password = member.value(QStringLiteral("password")).toString();
            // An entry without a name or without a password is left out, so an empty password
            // never matches in loginByLdap().
            if (!name.isEmpty() && !password.isEmpty())
                staff.insert(name, password);
        }
    }
    QFile file(QDir(fixturesDir).filePath(QStringLiteral("accounts.json")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    defaultOneTapPhone = root.value(QStringLiteral("oneTapPhone")).toString();
    oneTapPhone = defaultOneTapPhone;
    for (const QJsonValue &value : root.value(QStringLiteral("accounts")).toArray()) {
        const QJsonObject json = value.toObject();
        Account account;
        account.phone = json.value(QStringLiteral("phone")).toString();
        // An account that names no country code gets "0086", the same code that oneClick() looks
        // up.
        account.countryCode = json.value(QStringLiteral("countryCode")).toString(QStringLiteral("0086"));
        account.password = json.value(QStringLiteral("password")).toString();
        // text() lets the fixture write the wid as a number or as a text; both end up as the same
        // text.
        account.wid = text(json, QStringLiteral("wid"));
        account.nickName = json.value(QStringLiteral("nickName")).toString();
        account.headImg = json.value(QStringLiteral("headImg")).toString();
        account.isNewAccount = json.value(QStringLiteral("isNewAccount")).toInteger();
        // When the fixture does not say, the password decides: an account with one counts as
        // having it set, an account without one does not.
        account.isSetPassword = json.value(QStringLiteral("isSetPassword")).toBool(!account.password.isEmpty());
        account.isLoginProtection = json.value(QStringLiteral("isLoginProtection")).toInteger();
        account.boundStore = json.value(QStringLiteral("boundStore")).toBool();
        account.dropApplied = json.value(QStringLiteral("dropApplied")).toBool();
        // Both are needed as keys: sign-in finds an account by phone, and the session routes find
        // it by wid.
        if (account.phone.isEmpty() || account.wid.isEmpty()) {
            std::fprintf(stderr, "qn-gateway: accounts.json: an account without phone or wid is ignored\n");
            continue;
        }
        accounts.append(account);
    }
}

Account *SandboxAccountServer::Private::find(const QString &phone, const QString &countryCode)
{
    for (Account &account : accounts) {
        if (account.phone == phone && account.countryCode == countryCode)
            return &account;
    }
    return nullptr;
}

// Appends without looking for a duplicate, so callers call find() first. The reference points into
// the list and is good until the list changes again; callers hand it to signIn() at once.
Account &SandboxAccountServer::Private::create(const QString &phone, const QString &countryCode)
{
    Account created;
    created.phone = phone;
    created.countryCode = countryCode;
    // The upper bound is exclusive, so the wid lies between 20000000 and 89999999 and has eight
    // digits.
    created.wid = QString::number(QRandomGenerator::system()->bounded(20000000, 90000000));
    created.isNewAccount = 1;
    // Without a password, login() sends the user to the SMS code until modifyPassword() or
    // modifyPhone() sets one.
    created.isSetPassword = false;
    created.newUntilSignedIn = true;
    accounts.append(created);
    return accounts.last();
}

// Reads `shortKey` and `encryptKey`; on success fills the client key (and the key pair).
std::optional<QJsonObject> SandboxAccountServer::Private::decryptClientKey(const QJsonObject &param,
                                                                           QString *clientKey, Pkey *key)
{
    const Pkey pair = keyPairs.value(param.value(QStringLiteral("shortKey")).toString());
    if (!pair)
        return failure(KeyExpiredCode, QStringLiteral("临时码已失效，请重试"));
    *key = pair;
    // modifyPassword() passes null: it needs the key pair to read the new password but opens no
    // session, so "encryptKey" is not looked at.
    if (!clientKey)
        return std::nullopt;
    const std::optional<QByteArray> plain = rsaDecrypt(pair.get(), param.value(QStringLiteral("encryptKey")).toString());
    const std::optional<QString> keyText = plain ? utf8(*plain) : std::nullopt;
    // The client's key is 16 characters: anything else means the client encrypted the wrong thing.
    if (!keyText || keyText->size() != 16
        || !std::all_of(keyText->cbegin(), keyText->cend(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }))
        return failure(DecryptFailedCode, QStringLiteral("参数解密失败"));
    *clientKey = *keyText;
    return std::nullopt;
}

// The code of `msgId` must be the sandbox code, issued for this phone, and not expired.
std::optional<QJsonObject> SandboxAccountServer::Private::checkSms(const QJsonObject &param, const QString &phoneKey,
                                                                  const QString &countryKey)
{
    // `phoneKey` and `countryKey` name the fields of the request that hold the number. The code's
    // kind is not compared here, which is why modifyPhone() and accountLogout() do their own
    // check. The code also stays in the table, so a client can call verifyCode and then
    // modifyPassword with the same msgId.
    const QString verifyCode = text(param, QStringLiteral("verifyCode"));
    if (verifyCode.isEmpty())
        return failure(MissingFieldCode, QStringLiteral("请输入验证码"));
    const auto it = codes.constFind(param.value(QStringLiteral("msgId")).toString());
    if (it == codes.cend())
        return failure(NoSmsCode, QStringLiteral("请先获取验证码"));
    if (it->phone != param.value(phoneKey).toString() || it->regionCode != param.value(countryKey).toString())
        return failure(WrongSmsCode, QStringLiteral("验证码错误"));
    // Tested before the digits, so an expired code reads as expired whatever the user typed.
    if (it->expired)
        return failure(ExpiredSmsCode, QStringLiteral("验证码已过期，请重新获取"));
    if (verifyCode != QLatin1String(QNBuildSettings::QNSandboxSmsCode))
        return failure(WrongSmsCode, QStringLiteral("验证码错误"));
    return std::nullopt;
}

// Makes fresh secrets for each sign-in and returns them twice: in clear inside the Session, which
// answer() hands to the hook, and encrypted with the client's key inside the record for the
// client. Both must come from the same values, or the client's later requests would not fit the
// session.
SandboxAccountServer::Outcome SandboxAccountServer::Private::signIn(Account &account, const QString &clientKey)
{
    SandboxGateway::Session session;
    session.wid = account.wid;
    session.token = accountRandomHex(32);
    session.signSalt = accountRandomHex(16);
    session.refreshToken = accountRandomHex(32);
    session.aesKey = clientKey;

    // Starts from the region fields, so the fixed fields inserted below win if a name should ever
    // occur in both.
    QJsonObject record = account.extra;
    record.insert(QStringLiteral("wid"), account.wid);
    record.insert(QStringLiteral("phone"), account.phone);
    record.insert(QStringLiteral("countryCode"), account.countryCode);
    record.insert(QStringLiteral("nickName"), account.nickName);
    record.insert(QStringLiteral("headImg"), account.headImg);
    record.insert(QStringLiteral("token"), SandboxGateway::aesEncrypt(session.token, clientKey));
    record.insert(QStringLiteral("signSalt"), SandboxGateway::aesEncrypt(session.signSalt, clientKey));
    record.insert(QStringLiteral("refreshToken"), SandboxGateway::aesEncrypt(session.refreshToken, clientKey));
    record.insert(QStringLiteral("expiresIn"), session.expiresIn);
    record.insert(QStringLiteral("timestamp"), QDateTime::currentMSecsSinceEpoch());
    record.insert(QStringLiteral("isNewAccount"), account.isNewAccount);
    record.insert(QStringLiteral("isSetPassword"), account.isSetPassword);
    record.insert(QStringLiteral("isLoginProtection"), account.isLoginProtection);
    // Comes after the record has been filled: the first sign-in of a created account answers
    // isNewAccount 1, the next one 0. Moving it up would hide the first sign-in from the client.
    if (account.newUntilSignedIn) {
        account.newUntilSignedIn = false;
        account.isNewAccount = 0;
    }
    return {success(record), session, false};
}

// Hands out the public half and a short key that names the pair; the private half stays in
// keyPairs for decryptClientKey().
QJsonObject SandboxAccountServer::Private::getKeyPair()
{
    const Pkey key = generateKey();
    const QString publicKey = key ? publicKeyBase64(key.get()) : QString();
    if (publicKey.isEmpty())
        return failure(QStringLiteral("500"), QStringLiteral("服务繁忙，请稍后重试"));
    QString shortKey;
    // Draws again while the short key is taken. A repeated one would replace another client's pair
    // and stand twice in keyOrder, so dropping the older entry would delete the newer pair.
    do
        shortKey = randomText(8, "0123456789abcdefghijklmnopqrstuvwxyz", 36);
    while (keyPairs.contains(shortKey));
    keyPairs.insert(shortKey, key);
    keyOrder.append(shortKey);
    // Pair 513 pushes out the first one. A client still holding that short key gets KeyExpiredCode
    // and has to ask for a new pair.
    if (keyOrder.size() > MaxKeyPairs)
        keyPairs.remove(keyOrder.takeFirst());
    return success(QJsonObject{{QStringLiteral("shortKey"), shortKey}, {QStringLiteral("publicKey"), publicKey}});
}

QJsonObject SandboxAccountServer::Private::getCodeKey(const QJsonObject &param)
{
    const QString key = param.value(QStringLiteral("key")).toString();
    if (key.isEmpty())
        return failure(MissingFieldCode, QStringLiteral("参数错误"));
    const QString codeKey = accountRandomHex(16);
    // A second request for the same key replaces the first, so only the newest code key passes in
    // getPhoneCode(). The client must send phone and region code joined, as "1380086" for phone
    // "138" and region "0086", because that is how getPhoneCode() looks it up.
    codeKeys.insert(key, codeKey);
    return success(QJsonObject{{QStringLiteral("codeKey"), codeKey}});
}

// An empty wid finds nothing, which is what a request without a session token brings. The callers
// turn the null into a refusal that asks for a new sign-in.
Account *SandboxAccountServer::Private::findByWid(const QString &wid)
{
    for (Account &candidate : accounts) {
        if (!wid.isEmpty() && candidate.wid == wid)
            return &candidate;
    }
    return nullptr;
}

// Moves the account to a new number and sets a new password in one step. The checks come first and
// the account is written last, so a refusal leaves both the account and the code as they were. The
// password arrives encrypted with the session's AES key, not with a key pair as at sign-in.
QJsonObject SandboxAccountServer::Private::modifyPhone(const QString &wid, const QString &clientKey,
                                                       const QJsonObject &param)
{
    Account *account = findByWid(wid);
    if (!account)
        return failure(QStringLiteral("10060"), QStringLiteral("登录已失效，请重新登录"));
    // Only the signed-in account's own phone can be changed.
    if (param.value(QStringLiteral("oldPhone")).toString() != account->phone
        || param.value(QStringLiteral("oldCountryCode")).toString() != account->countryCode)
        return failure(QStringLiteral("10063"), QStringLiteral("原手机号不正确"));
    const QString newPhone = param.value(QStringLiteral("newPhone")).toString();
    const QString countryCode = param.value(QStringLiteral("countryCode")).toString();
    if (newPhone.isEmpty())
        return failure(MissingFieldCode, QStringLiteral("请输入手机号"));
    // The code must be one sent to the new phone for a phone change: a code of another phone or
    // of another kind changes nothing.
    const QString msgId = param.value(QStringLiteral("msgId")).toString();
    const auto code = codes.constFind(msgId);
    if (code == codes.cend())
        return failure(NoSmsCode, QStringLiteral("请先获取验证码"));
    // Unlike in checkSms(), the digits are compared before the expiry, so an expired code with
    // wrong digits reads as wrong.
    if (code->phone != newPhone || code->regionCode != countryCode || code->type != 2
        || text(param, QStringLiteral("verifyCode")) != QLatin1String(QNBuildSettings::QNSandboxSmsCode))
        return failure(WrongSmsCode, QStringLiteral("验证码错误"));
    if (code->expired)
        return failure(ExpiredSmsCode, QStringLiteral("验证码已过期，请重新获取"));
    // Also refuses a "change" to the number the account already has, since find() then returns the
    // account itself.
    if (find(newPhone, countryCode))
        return failure(AlreadyRegisteredCode, QStringLiteral("该手机号已注册"));
    const std::optional<QString> password =
        SandboxGateway::aesDecrypt(param.value(QStringLiteral("password")).toString(), clientKey);
    if (!password || password->isEmpty())
        return failure(DecryptFailedCode, QStringLiteral("密码解析失败，请重新登录后再试"));
    // The length counts UTF-16 units, and letters must be ASCII: "abcd1234" passes, "12345678" has
    // no letter, and "abc1234" is one character short.
    const bool hasDigit = std::any_of(password->cbegin(), password->cend(), [](QChar c) { return c.isDigit(); });
    const bool hasLetter = std::any_of(password->cbegin(), password->cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
    if (password->size() < 8 || password->size() > 16 || !hasDigit || !hasLetter)
        return failure(QStringLiteral("10064"), QStringLiteral("密码需为8-16位，必须包含数字和字母"));
    account->phone = newPhone;
    account->countryCode = countryCode;
    account->password = *password;
    account->isSetPassword = true;
    // A code is good for one change.
    codes.remove(msgId);
    return success();
}

// The session's account, and only when the body names its own phone: one account cannot act on another.
Account *SandboxAccountServer::Private::ownAccount(const QString &wid, const QJsonObject &param,
                                                   std::optional<QJsonObject> *refused)
{
    Account *account = findByWid(wid);
    if (!account) {
        *refused = failure(QStringLiteral("10060"), QStringLiteral("登录已失效，请重新登录"));
        return nullptr;
    }
    // The session settles which account is meant; phone and country code from the body merely
    // confirm it. A body naming another number is refused and does not switch accounts.
    if (param.value(QStringLiteral("phone")).toString() != account->phone
        || param.value(QStringLiteral("countryCode")).toString() != account->countryCode) {
        *refused = failure(NotOwnAccountCode, QStringLiteral("只能注销当前登录的账号"));
        return nullptr;
    }
    return account;
}

QJsonObject SandboxAccountServer::Private::checkDropAccount(const QString &wid, const QJsonObject &param)
{
    std::optional<QJsonObject> refused;
    const Account *account = ownAccount(wid, param, &refused);
    if (!account)
        return *refused;
    // False until accountLogout() has gone through for this account, true afterwards.
    return success(QJsonObject{{QStringLiteral("result"), account->dropApplied}});
}

// The reasons are the same for each account, but they are shown only to a session that names its
// own number.
QJsonObject SandboxAccountServer::Private::queryDropAccountReason(const QString &wid, const QJsonObject &param)
{
    std::optional<QJsonObject> refused;
    if (!ownAccount(wid, param, &refused))
        return *refused;
    return success(QJsonObject{{QStringLiteral("reasonList"),
                                QJsonArray{QStringLiteral("不再经营店铺"), QStringLiteral("需要更换账号"),
                                           QStringLiteral("担心隐私安全"), QStringLiteral("其他原因")}}});
}

// Records the request to cancel; the account stays in the list and signIn() does not look at the
// mark. The code is removed only at the end, so a user refused for a missing reason or a bound
// store can try again with the same code.
QJsonObject SandboxAccountServer::Private::accountLogout(const QString &wid, const QJsonObject &param)
{
    std::optional<QJsonObject> refused;
    Account *account = ownAccount(wid, param, &refused);
    if (!account)
        return *refused;
    // The code must be a cancellation code sent to this very phone: a code of another phone or
    // of another kind cancels nothing.
    const QString msgId = param.value(QStringLiteral("msgId")).toString();
    const auto code = codes.constFind(msgId);
    if (code == codes.cend())
        return failure(NoSmsCode, QStringLiteral("请先获取验证码"));
    // Compared with the account's own number, not with the one in the body; ownAccount() has
    // already shown that they are equal.
    if (code->phone != account->phone || code->regionCode != account->countryCode
        || code->type != DropAccountCodeType
        || text(param, QStringLiteral("verifyCode")) != QLatin1String(QNBuildSettings::QNSandboxSmsCode))
        return failure(WrongSmsCode, QStringLiteral("验证码错误"));
    if (code->expired)
        return failure(ExpiredSmsCode, QStringLiteral("验证码已过期，请重新获取"));
    if (param.value(QStringLiteral("reason")).toString().trimmed().isEmpty())
        return failure(MissingFieldCode, QStringLiteral("请选择注销原因"));
    // Comes after the code check, so the state of the binding is told only to someone who holds a
    // valid code.
    if (account->boundStore)
        return failure(BoundStoreCode, QStringLiteral("，请先解除店铺绑定后再注销"));
    account->dropApplied = true;
    codes.remove(msgId);
    return success();
}

// Changes just the fields the body sends as text. A missing or null field keeps its old value, so
// a client can send the nickname or the picture alone.
QJsonObject SandboxAccountServer::Private::updateUserInfo(const QString &wid, const QJsonObject &param)
{
    Account *account = findByWid(wid);
    if (!account)
        return failure(QStringLiteral("10060"), QStringLiteral("登录已失效，请重新登录"));
    const QJsonValue nickName = param.value(QStringLiteral("nickName"));
    if (nickName.isString()) {
        const QString name = nickName.toString();
        // Trimming is used for this test only: a name of blanks is refused, while blanks around a
        // real name are stored and count towards the length.
        if (name.trimmed().isEmpty())
            return failure(MissingFieldCode, QStringLiteral("昵称不能为空"));
        // Twelve UTF-16 units, as the app counts them.
        if (name.size() > 12)
            return failure(QStringLiteral("10061"), QStringLiteral("昵称不能超过12个字"));
        account->nickName = name;
    }
    const QJsonValue headImg = param.value(QStringLiteral("headImg"));
    if (headImg.isString()) {
        const QString address = headImg.toString();
        // An avatar is one of the gateway's own pictures or none at all.
        if (!address.isEmpty() && !address.startsWith(QLatin1String("http://127.0.0.1"))
            && !address.startsWith(QLatin1String("https://")))
            return failure(QStringLiteral("10062"), QStringLiteral("头像地址无效"));
        // An empty address passes the test above and clears the picture.
        account->headImg = address;
    }
    return success();
}

// Second step of the SMS exchange: the client proves that it holds the code key of this number by
// sending checkCode() over phone, region, key and time stamp. The answer carries a msgId, not the
// digits; later requests send the msgId back together with the code.
QJsonObject SandboxAccountServer::Private::getPhoneCode(const QJsonObject &param)
{
    const QString phone = param.value(QStringLiteral("phone")).toString();
    const QString regionCode = param.value(QStringLiteral("regionCode")).toString();
    const QString timestamp = text(param, QStringLiteral("timestamp"));
    if (phone.isEmpty())
        return failure(MissingFieldCode, QStringLiteral("请输入手机号"));
    // The same joined key under which getCodeKey() stored it. Without that first step there is no
    // entry and the request is refused.
    const auto codeKey = codeKeys.constFind(phone + regionCode);
    if (codeKey == codeKeys.cend())
        return failure(NoCodeKey, QStringLiteral("校验失败，请重新获取验证码"));
    if (timestamp.isEmpty()
        || param.value(QStringLiteral("checkCode")).toString() != checkCode(phone, regionCode, *codeKey, timestamp))
        return failure(WrongCheckCode, QStringLiteral("校验失败，请重新获取验证码"));
    SmsCode code;
    code.phone = phone;
    code.regionCode = regionCode;
    // A missing kind becomes 0. Such a code still works for sign-in, but not for a phone change or
    // a cancellation.
    code.type = param.value(QStringLiteral("type")).toInteger();
    const QString msgId = accountRandomHex(24);
    codes.insert(msgId, code);
    codeOrder.append(msgId);
    if (codeOrder.size() > MaxCodes)
        codes.remove(codeOrder.takeFirst());
    return success(QJsonObject{{QStringLiteral("msgId"), msgId}});
}

// Checks a code without using it up, so that the client can move to its next screen and send the
// same code with the real request.
QJsonObject SandboxAccountServer::Private::verifyCode(const QJsonObject &param)
{
    if (const auto refused = checkSms(param, QStringLiteral("phone"), QStringLiteral("countryCode")))
        return *refused;
    return success();
}

// Sets a password for someone who is not signed in; the SMS code stands in for the old password.
// No session is opened, so the user signs in afterwards.
QJsonObject SandboxAccountServer::Private::modifyPassword(const QJsonObject &param)
{
    if (const auto refused = checkSms(param, QStringLiteral("phone"), QStringLiteral("countryCode")))
        return *refused;
    Pkey key;
    if (const auto refused = decryptClientKey(param, nullptr, &key))
        return *refused;
    const std::optional<QByteArray> plain = rsaDecrypt(key.get(), param.value(QStringLiteral("password")).toString());
    const std::optional<QString> password = plain ? utf8(*plain) : std::nullopt;
    if (!password)
        return failure(DecryptFailedCode, QStringLiteral("参数解密失败"));
    // An empty password would leave the account marked as having one while login() refuses empty
    // stored passwords, so it is turned away here.
    if (password->isEmpty())
        return failure(MissingFieldCode, QStringLiteral("请输入密码"));
    Account *account = find(param.value(QStringLiteral("phone")).toString(), param.value(QStringLiteral("countryCode")).toString());
    if (!account)
        return failure(NotRegisteredCode, QStringLiteral("该手机号未注册"));
    account->password = *password;
    account->isSetPassword = true;
    return success();
}

// Reads the client key and the password with the same pair: both fields must be encrypted with the
// public key that "shortKey" names.
SandboxAccountServer::Outcome SandboxAccountServer::Private::login(const QJsonObject &param)
{
    QString clientKey;
    Pkey key;
    if (const auto refused = decryptClientKey(param, &clientKey, &key))
        return {*refused, std::nullopt, false};
    const std::optional<QByteArray> plain = rsaDecrypt(key.get(), param.value(QStringLiteral("password")).toString());
    const std::optional<QString> password = plain ? utf8(*plain) : std::nullopt;
    if (!password)
        return {failure(DecryptFailedCode, QStringLiteral("参数解密失败")), std::nullopt, false};
    Account *account = find(param.value(QStringLiteral("phone")).toString(), param.value(QStringLiteral("countryCode")).toString());
    if (account && !account->isSetPassword)
        return {failure(NoPasswordCode, QStringLiteral("该账号未设置密码，请使用验证码登录")), std::nullopt, false};
    // An unknown phone and a wrong password read alike: the answer must not reveal which numbers exist.
    if (!account || account->password.isEmpty() || account->password != *password)
        return {failure(WrongPasswordCode, QStringLiteral("账号或密码错误")), std::nullopt, false};
    return signIn(*account, clientKey);
}

// Signs a staff member in to a merchant's account: the staff name and password are checked against
// the directory, and the phone says which account to open. The session carries the merchant's wid.
SandboxAccountServer::Outcome SandboxAccountServer::Private::loginByLdap(const QJsonObject &param)
{
    QString clientKey;
    Pkey key;
    if (const auto refused = decryptClientKey(param, &clientKey, &key))
        return {*refused, std::nullopt, false};
    const std::optional<QByteArray> plain = rsaDecrypt(key.get(), param.value(QStringLiteral("ldapPassword")).toString());
    const std::optional<QString> password = plain ? utf8(*plain) : std::nullopt;
    if (!password)
        return {failure(DecryptFailedCode, QStringLiteral("参数解密失败")), std::nullopt, false};
    const QString staffName = param.value(QStringLiteral("ldapUserName")).toString();
    // An unknown staff account and a wrong password read alike.
    if (staffName.isEmpty() || !staff.contains(staffName) || staff.value(staffName) != *password)
        return {failure(WrongStaffCode, QStringLiteral("ldap账号或密码错误")), std::nullopt, false};
    Account *account = find(param.value(QStringLiteral("phone")).toString(), param.value(QStringLiteral("countryCode")).toString());
    if (!account)
        return {failure(NotRegisteredCode, QStringLiteral("该手机号未注册")), std::nullopt, false};
    Outcome outcome = signIn(*account, clientKey);
    // value() returns a copy, so the changed object has to be put back into the answer; without
    // the second insert the name would be lost.
    QJsonObject data = outcome.answer.value(QStringLiteral("data")).toObject();
    data.insert(QStringLiteral("ldapUserName"), staffName);
    outcome.answer.insert(QStringLiteral("data"), data);
    return outcome;
}

// The client key is read before the code is checked, so a request with an outdated key pair is
// told to start over whatever its code says.
SandboxAccountServer::Outcome SandboxAccountServer::Private::loginByPhoneCode(const QJsonObject &param)
{
    QString clientKey;
    Pkey key;
    if (const auto refused = decryptClientKey(param, &clientKey, &key))
        return {*refused, std::nullopt, false};
    if (const auto refused = checkSms(param, QStringLiteral("phone"), QStringLiteral("countryCode")))
        return {*refused, std::nullopt, false};
    const QString phone = param.value(QStringLiteral("phone")).toString();
    const QString countryCode = param.value(QStringLiteral("countryCode")).toString();
    Account *account = find(phone, countryCode);
    // A number without an account signs up on its first SMS sign-in.
    return signIn(account ? *account : create(phone, countryCode), clientKey);
}

SandboxAccountServer::Outcome SandboxAccountServer::Private::registerAccount(const QJsonObject &param)
{
    QString clientKey;
    Pkey key;
    if (const auto refused = decryptClientKey(param, &clientKey, &key))
        return {*refused, std::nullopt, false};
    if (const auto refused = checkSms(param, QStringLiteral("phone"), QStringLiteral("countryCode")))
        return {*refused, std::nullopt, false};
    const QString phone = param.value(QStringLiteral("phone")).toString();
    const QString countryCode = param.value(QStringLiteral("countryCode")).toString();
    if (find(phone, countryCode))
        return {failure(AlreadyRegisteredCode, QStringLiteral("该手机号已注册，请直接登录")), std::nullopt, false};
    // From here on the account exists, so the checks have to stand above this line.
    Account &created = create(phone, countryCode);
    // Copied before signIn(), which puts them into the record. A field the client left out stays
    // out and is not stored as empty.
    for (const char *field : {"country", "province", "city", "region", "address"}) {
        const QString name = QLatin1String(field);
        if (param.contains(name))
            created.extra.insert(name, param.value(name));
    }
    return signIn(created, clientKey);
}

SandboxAccountServer::Outcome SandboxAccountServer::Private::oneClick(const QJsonObject &param)
{
    QString clientKey;
    Pkey key;
    if (const auto refused = decryptClientKey(param, &clientKey, &key))
        return {*refused, std::nullopt, false};
    // The token stands in for the carrier's proof, and the number comes from the server's own
    // setting, not from the body. An empty one-tap number refuses even the right token, which lets
    // a test play a failed one-tap sign-in.
    if (param.value(QStringLiteral("mobileToken")).toString() != QLatin1String(QNBuildSettings::QNSandboxOneTapToken)
        || oneTapPhone.isEmpty())
        return {failure(OneTapRefusedCode, QStringLiteral("一键登录失败，请使用其他手机号登录")), std::nullopt, false};
    const QString countryCode = QStringLiteral("0086"); // carriers serve mainland numbers only
    Account *account = find(oneTapPhone, countryCode);
    return signIn(account ? *account : create(oneTapPhone, countryCode), clientKey);
}

SandboxAccountServer::SandboxAccountServer(const QString &fixturesDir)
    : d(std::make_unique<Private>(fixturesDir))
{
}

// Defined here because the smart pointer can destroy Private only where the type is complete.
SandboxAccountServer::~SandboxAccountServer() = default;

QString SandboxAccountServer::routeKey(const QString &path)
{
    static const QString prefix = QStringLiteral("/manageapp/");
    // Cuts the prefix but keeps its last slash: the prefix has 11 characters, so mid(10) turns
    // "/manageapp/manage/user/login" into "/manage/user/login". Other paths are returned
    // unchanged.
    if (path.startsWith(prefix))
        return path.mid(prefix.size() - 1);
    return path;
}

// Independent of handles(): the list names routes this class does not answer, such as getAllZones,
// and leaves out routes it does, such as logout. Whatever starts with "/manage/exceedAuthority/"
// is open without being listed, so a new route under that prefix is open as well.
bool SandboxAccountServer::isOpen(const QString &routeKey)
{
    static const QStringList open{
        QStringLiteral("/manage/user/login"),
        QStringLiteral("/manage/user/loginByPhoneCode"),
        QStringLiteral("/manage/user/getPhoneCode"),
        QStringLiteral("/manage/user/verifyCode"),
        QStringLiteral("/manage/user/modifyPassword"),
        QStringLiteral("/manage/user/getAllZones"),
        QStringLiteral("/manage/register/registerAccount"),
        QStringLiteral("/manage/register/oneClickRegisterAndLogin"),
        QStringLiteral("/manage/register/getOneClickConfig"),
        QStringLiteral("/manage/register/ipTransferBySwitch"),
        QStringLiteral("/manage/register/queryAllCountry"),
        QStringLiteral("/manage/register/queryAreaByParentCode"),
        QStringLiteral("/manage/version/getSecretVersion"),
        QStringLiteral("/manage/version/querySecretVerList"),
        QStringLiteral("/manage/version/getNewestVersion"),
        QStringLiteral("/manage/version/getMainVersion"),
    };
    return routeKey.startsWith(QLatin1String("/manage/exceedAuthority/")) || open.contains(routeKey);
}

// Has to match the branches of the two answer() methods. A route listed here without a branch
// there ends in the "404" envelope; a branch without an entry here is not claimed by this service.
bool SandboxAccountServer::handles(const QString &routeKey) const
{
    static const QStringList handled{
        QStringLiteral("/manage/exceedAuthority/getKeyPair"),
        QStringLiteral("/manage/exceedAuthority/getCodeKey"),
        QStringLiteral("/manage/exceedAuthority/loginByLdap"),
        QStringLiteral("/manage/exceedAuthority/logoutByLdap"),
        QStringLiteral("/manage/user/getPhoneCode"),
        QStringLiteral("/manage/user/verifyCode"),
        QStringLiteral("/manage/user/modifyPassword"),
        QStringLiteral("/manage/user/login"),
        QStringLiteral("/manage/user/loginByPhoneCode"),
        QStringLiteral("/manage/user/logout"),
        QStringLiteral("/manage/register/registerAccount"),
        QStringLiteral("/manage/register/oneClickRegisterAndLogin"),
        QStringLiteral("/manage/user/updateUserInfo"),
        QStringLiteral("/manage/user/modifyPhone"),
        QStringLiteral("/manage/user/checkDropAccount"),
        QStringLiteral("/manage/user/queryDropAccountReason"),
        QStringLiteral("/manage/user/accountLogout"),
    };
    return handled.contains(routeKey);
}

SandboxAnswer SandboxAccountServer::answer(const RequestContext &request)
{
    // The signed-in account's own record: the session says whose, never the body.
    if (request.routeKey == QLatin1String("/manage/user/updateUserInfo")) {
        // The session routes are handled in this overload because the other one receives no wid;
        // called there directly, they would end in the "404" envelope.
        const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
        std::lock_guard lock(d->mutex);
        return SandboxAnswer::json(d->updateUserInfo(request.sessionWid, param));
    }
    if (request.routeKey == QLatin1String("/manage/user/modifyPhone")) {
        const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
        // Fetched before the lock is taken, so the callback may itself ask this class something,
        // hasWid() for example, without waiting for a mutex its own thread holds. The key is empty
        // when no source is set.
        const QString clientKey = m_sessionSource ? m_sessionSource().aesKey : QString();
        QJsonObject answer;
        {
            // The block ends the lock before the session hook runs, for the same reason.
            std::lock_guard lock(d->mutex);
            answer = d->modifyPhone(request.sessionWid, clientKey, param);
        }
        // The phone is the login name: a changed one ends the session.
        if (answer.value(QStringLiteral("errcode")).toString() == QLatin1String("0") && m_sessionHook)
            m_sessionHook(SandboxGateway::Session{});
        return SandboxAnswer::json(answer);
    }
    if (request.routeKey == QLatin1String("/manage/user/checkDropAccount")
        || request.routeKey == QLatin1String("/manage/user/queryDropAccountReason")
        || request.routeKey == QLatin1String("/manage/user/accountLogout")) {
        const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
        QJsonObject answer;
        {
            std::lock_guard lock(d->mutex);
            if (request.routeKey.endsWith(QLatin1String("checkDropAccount")))
                answer = d->checkDropAccount(request.sessionWid, param);
            else if (request.routeKey.endsWith(QLatin1String("queryDropAccountReason")))
                answer = d->queryDropAccountReason(request.sessionWid, param);
            else
                answer = d->accountLogout(request.sessionWid, param);
        }
        // A cancellation is only applied for (customer service completes it later): the session
        // stays, and the check answers the application.
        return SandboxAnswer::json(answer);
    }
    // Called without holding the mutex, since that overload locks it. A refusal has neither a
    // session nor endSession, so a failed sign-in leaves the current session in place.
    const Outcome outcome = answer(request.routeKey, request.json);
    if ((outcome.session || outcome.endSession) && m_sessionHook)
        m_sessionHook(outcome.session.value_or(SandboxGateway::Session{}));
    return SandboxAnswer::json(outcome.answer);
}

// Stored and later read without the mutex, so set it before requests arrive on the worker threads.
// Without a hook, sign-ins are answered but nobody is told of the session. setSessionSource()
// follows the same rule.
void SandboxAccountServer::setSessionHook(std::function<void(const SandboxGateway::Session &)> hook)
{
    m_sessionHook = std::move(hook);
}

void SandboxAccountServer::setSessionSource(std::function<SandboxGateway::Session()> source)
{
    m_sessionSource = std::move(source);
}

// Answers the routes that need no signed-in account and can be called without a gateway. The
// caller must act on `session` and `endSession` of the outcome itself, as no hook is called here.
// The one lock covers the whole route, so checking a number and creating its account cannot be
// split by another thread.
SandboxAccountServer::Outcome SandboxAccountServer::answer(const QString &routeKey, const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    std::lock_guard lock(d->mutex);
    if (routeKey == QLatin1String("/manage/exceedAuthority/getKeyPair"))
        return {d->getKeyPair(), std::nullopt, false};
    if (routeKey == QLatin1String("/manage/exceedAuthority/getCodeKey"))
        return {d->getCodeKey(param), std::nullopt, false};
    if (routeKey == QLatin1String("/manage/user/getPhoneCode"))
        return {d->getPhoneCode(param), std::nullopt, false};
    if (routeKey == QLatin1String("/manage/user/verifyCode"))
        return {d->verifyCode(param), std::nullopt, false};
    if (routeKey == QLatin1String("/manage/user/modifyPassword"))
        return {d->modifyPassword(param), std::nullopt, false};
    if (routeKey == QLatin1String("/manage/user/login"))
        return d->login(param);
    if (routeKey == QLatin1String("/manage/user/loginByPhoneCode"))
        return d->loginByPhoneCode(param);
    if (routeKey == QLatin1String("/manage/register/registerAccount"))
        return d->registerAccount(param);
    if (routeKey == QLatin1String("/manage/register/oneClickRegisterAndLogin"))
        return d->oneClick(param);
    if (routeKey == QLatin1String("/manage/exceedAuthority/loginByLdap"))
        return d->loginByLdap(param);
    // The staff sign-out ends the session it was sent with, as the merchant's own sign-out does.
    if (routeKey == QLatin1String("/manage/user/logout") || routeKey == QLatin1String("/manage/exceedAuthority/logoutByLdap"))
        return {success(), std::nullopt, true};
    return {failure(QStringLiteral("404"), QStringLiteral("no such account route")), std::nullopt, false};
}

// Marks the codes issued so far; a code requested afterwards is valid again. The entries stay in
// the table so that the client is told "expired" and not "get a code first".
void SandboxAccountServer::expireSmsCodes()
{
    std::lock_guard lock(d->mutex);
    for (SmsCode &code : d->codes)
        code.expired = true;
}

// Goes back to the fixtures: created accounts, changed passwords and the one-tap number set by a
// test are gone. Key pairs are kept, so a client that has already fetched one can still sign in
// with it.
void SandboxAccountServer::resetAccounts()
{
    std::lock_guard lock(d->mutex);
    d->loadAccounts();
    d->codes.clear();
    d->codeOrder.clear();
    d->codeKeys.clear();
}

void SandboxAccountServer::setOneTapPhone(const QString &phone)
{
    std::lock_guard lock(d->mutex);
    d->oneTapPhone = phone;
}

// An empty optional means no such account; an empty text means an account without a password.
// find() can be called from this const method because constness does not pass through the pointer
// `d`.
std::optional<QString> SandboxAccountServer::password(const QString &phone, const QString &countryCode) const
{
    std::lock_guard lock(d->mutex);
    const Account *account = d->find(phone, countryCode);
    if (!account)
        return std::nullopt;
    return account->password;
}

bool SandboxAccountServer::hasAccount(const QString &phone, const QString &countryCode) const
{
    std::lock_guard lock(d->mutex);
    return d->find(phone, countryCode) != nullptr;
}

bool SandboxAccountServer::hasWid(const QString &wid) const
{
    std::lock_guard lock(d->mutex);
    return d->findByWid(wid) != nullptr;
}

// The client computes the same digest, so each step must stay as it is: join the four texts, sort
// the characters, put the salt on both sides, take the MD5. For phone "138", region "0086", key
// "b2" and time stamp "17" the joined text "1380086b217" is sorted to "0011236788b".
QString SandboxAccountServer::checkCode(const QString &phone, const QString &regionCode, const QString &codeKey,
                                        const QString &timestamp)
{
    QString combined = phone + regionCode + codeKey + timestamp;
    // Sorts by UTF-16 value, which puts digits before lower-case letters and does not depend on
    // the locale.
    std::sort(combined.begin(), combined.end(), [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
    const QByteArray salt = QByteArray(QNBuildSettings::QNSmsCheckCodeSalt);
    return accountMd5Hex(salt + combined.toUtf8() + salt);
}

// Key pairs and SMS codes are not kept: a client asks for new ones with each sign-in.
QJsonObject SandboxAccountServer::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonArray accounts;
    // The names written here are the ones restoreState() reads. The staff directory is left out
    // because it does not change at run time and comes from its fixture.
    for (const Account &account : d->accounts)
        accounts.append(QJsonObject{{"phone", account.phone},
                                    {"countryCode", account.countryCode},
                                    {"password", account.password},
                                    {"wid", account.wid},
                                    {"nickName", account.nickName},
                                    {"headImg", account.headImg},
                                    {"isNewAccount", account.isNewAccount},
                                    {"isSetPassword", account.isSetPassword},
                                    {"isLoginProtection", account.isLoginProtection},
                                    {"newUntilSignedIn", account.newUntilSignedIn},
                                    {"boundStore", account.boundStore},
                                    {"dropApplied", account.dropApplied},
                                    {"extra", account.extra}});
    return {{"accounts", accounts}, {"oneTapPhone", d->oneTapPhone}};
}

void SandboxAccountServer::restoreState(const QJsonObject &state)
{
    const QJsonArray saved = state.value(QStringLiteral("accounts")).toArray();
    std::lock_guard lock(d->mutex);
    // A state without accounts leaves what the fixtures loaded, including the one-tap number,
    // instead of emptying the server.
    if (saved.isEmpty())
        return;
    d->accounts.clear();
    for (const QJsonValue &value : saved) {
        const QJsonObject json = value.toObject();
        Account account;
        account.phone = json.value(QStringLiteral("phone")).toString();
        account.countryCode = json.value(QStringLiteral("countryCode")).toString(QStringLiteral("0086"));
        account.password = json.value(QStringLiteral("password")).toString();
        // A plain toString() is enough here, unlike in loadAccounts(), because state() writes the
        // wid as text.
        account.wid = json.value(QStringLiteral("wid")).toString();
        account.nickName = json.value(QStringLiteral("nickName")).toString();
        account.headImg = json.value(QStringLiteral("headImg")).toString();
        account.isNewAccount = json.value(QStringLiteral("isNewAccount")).toInteger();
        // No fallback to the password as in loadAccounts(): state() writes the flag each time, and
        // a missing one reads as false.
        account.isSetPassword = json.value(QStringLiteral("isSetPassword")).toBool();
        account.isLoginProtection = json.value(QStringLiteral("isLoginProtection")).toInteger();
        account.newUntilSignedIn = json.value(QStringLiteral("newUntilSignedIn")).toBool();
        account.boundStore = json.value(QStringLiteral("boundStore")).toBool();
        account.dropApplied = json.value(QStringLiteral("dropApplied")).toBool();
        account.extra = json.value(QStringLiteral("extra")).toObject();
        // The same condition as in loadAccounts(), but without a message: an entry lacking either
        // key is left out.
        if (!account.phone.isEmpty() && !account.wid.isEmpty())
            d->accounts.append(account);
    }
    const QString oneTap = state.value(QStringLiteral("oneTapPhone")).toString();
    // An empty number is not taken over, so the number already set stays; a one-tap number emptied
    // before saving therefore comes back as the fixture's after a restart.
    if (!oneTap.isEmpty())
        d->oneTapPhone = oneTap;
}
