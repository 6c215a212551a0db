#pragma once
// What the logs mask, as one table of rules: the keys whose values never reach a log (secrets,
// then personal data), the lists whose every element goes, the one name kept readable, and the
// row titles whose values are personal. QNLogging builds its key pattern and its fast key test
// from these alternations ("a|[…]*(?:b|c)|d": a listed word, or any key ending in one of the
// group's words); the value shapes (phones, ID cards, card numbers, PEM blocks, cookies, tokens)
// are QNLogging's own passes. Internal to QNLibs. Constants only; any thread.

namespace QNLogRules {
// Secret keys: the listed names, and any key ending in "token" or "password" (accessToken,
// payPassword, x-token), compared case-insensitively and never inside a longer word. A
// customer's pay code ("authCode") spends money until it expires: never in a log. A share
// short link ("goodsShortUrl", any key ending in "shorturl") opens the shared page to whoever
// holds it.
// One-time codes under their own names ("smsCode", "verificationCode", "captcha") sign in
// whoever reads them; any key ending in "secret" ("sdkSecret", "appSecret") signs requests; an
// "Authorization" header carries the session.
// Passwords under their short names too ("pwd", "passwd", "loginPwd"); a ticket ("jsapiTicket")
// signs in or signs as whoever holds it; a session cookie ("Cookie", "JSESSIONID", "sessionId")
// is the session; a private key ("rsaPrivateKey") signs as its owner.
constexpr auto kSecretNames = R"re((?:[A-Za-z0-9_\-]*(?:token|password|passwd|pwd|ticket|sessionid|sessid|privatekey|shorturl|secret|smscode|verificationcode|captcha)|sign|salt|signsalt|encryptkey|accesskey|verifycode|checkcode|authcode|authorization|cookie))re";
// Personal data kept under its own key: an ID-card number need not look like one (a typo, a
// card of another region), a card photo's address gives the photo away, and a delivery address
// (a customer's "address", an order's "receiverAddress" or "senderAddress": any key ending in
// "address", "identityCard") says where someone lives. A buyer's identity for a claim (the name
// and number on the card, "buyerCertName", "buyerCertNo", and the payment account,
// "buyerAlipayAccountNo") likewise. A prescription's picture ("prescriptionImgUrl") is a
// patient's medical record.
// A person's name under its own key: an order's receiver ("receiverName"), a pickup person
// ("selfPickupUser", "pickUpName"), a buyer's or customer's name and nickname at any depth
// ("nickName", "userNickname", "customerNick"), the name on an ID card, a task's customer
// ("wName"). Staff names (guide, pharmacist) and store names stay: they are what a developer
// reads a log for. Bank accounts under their keys likewise, whatever their form: a guide's
// settlement account ("bankNum", "aliAccount", "aliName", a wallet's "weChatOfflineRealName"; its
// form rows' values go by their titles, "开户名", "银行卡号") and the wallet identity behind it
// ("openId", "appid" at any prefix); the phone it was found by goes by its value. A community
// leader's settlement account: the card ("cardNumber") and the Alipay account with the name it
// is verified under ("aplipayAccount", "authName"), and the leader's own name ("leaderName").
// A messaging-platform identity: its "unionId" as its "openId", the account itself ("wechat",
// "wechatAccount", "wechatAccountName", "wxid"). A card's number under any key ending in
// "cardNo".
constexpr auto kPersonalNames = R"re((?:idcardnumber|idcardno|idcard|idcardfronturl|idcardbackurl|frontimg|behindimg|identitycard|prescriptionimgurl|[A-Za-z0-9_\-]*address|[A-Za-z0-9_\-]*certname|[A-Za-z0-9_\-]*certno|[A-Za-z0-9_\-]*alipayaccountno|receivername|consigneename|selfpickupuser|pickupname|pickupuser|pickupperson|pickername|customername|buyername|contactname|contactperson|linkman|realname|truename|idcardname|patientname|membername|username|wname|childname|remarkname|[A-Za-z0-9_\-]*nickname|[A-Za-z0-9_\-]*nick|bankcardno|bankcardnumber|bankaccount|bankaccountno|cardholdername|banknum|aliaccount|aliname|cardnumber|aplipayaccount|authname|[A-Za-z0-9_\-]*realname|[A-Za-z0-9_\-]*openid|[A-Za-z0-9_\-]*appid|[A-Za-z0-9_\-]*unionid|[A-Za-z0-9_\-]*cardno|wechat|wechatid|wechataccount|wechataccountname|wxid|wxaccount|leadername))re";
// Personal lists: every element goes, not only the first (a patient's disease pictures).
constexpr auto kPersonalListNames = R"re((?:diseaseimgs))re";
// The gateway's trace ticket ("globalTicket") names a request, not a person or a session: the
// network log shows it so a developer can ask the gateway about that request.
constexpr auto kTraceTicket = "globalticket";

// The titles of the rows the app shows that carry personal data: a receiver's, pickup
// person's or customer's name, phone, address, ID card and bank account. In a key-value row
// ({"key": "收货人", "value": "张三"}), as the key of a JSON object, or in free text followed by
// a colon ("收货人：张三"), the value that follows the title is masked whole. The generic titles
// ("姓名", "地址", "电话") count only as a whole row title: in free text they sit inside too many
// harmless phrases ("网页地址").
constexpr auto kPersonalTitles = "收货人|收货人姓名|收货人电话|收货人手机|收货人手机号|收货地址|收件人|收件人姓名|收件人电话|收件地址|"
                                 "联系人|联系电话|联系方式|手机号|手机号码|提货人|提货人姓名|提货人电话|提货人手机号|提货手机号|"
                                 "客户姓名|客户昵称|客户手机号|会员姓名|买家姓名|买家昵称|真实姓名|身份证姓名|备注名|孩子姓名|"
                                 "就诊人|患者姓名|用药人|身份证号|身份证号码|证件号|证件号码|详细地址|常住地址|配送地址|送货地址|"
                                 "银行卡号|银行账号|开户名|开户账号|收款账号|支付宝账号|持卡人|持卡人姓名|开户人|开户人姓名|"
                                 "收款人|收款人姓名|电子邮箱|邮箱";
constexpr auto kGenericTitles = "姓名|地址|电话|手机|昵称|身份证";
// Addresses keep their spaces ("文三路 88 号"); the other values end at a blank. An address title
// in free text is followed by a colon or by blanks ("送货地址 文三路 88 号").
constexpr auto kAddressTitles = "收货地址|收件地址|详细地址|常住地址|配送地址|送货地址";
// A one-time code named in free text ("验证码246810", "您的验证码为：246810").
constexpr auto kCodeTitles = "验证码|校验码|动态码|短信码|动态密码";
// Where a row keeps its title and where its value.
constexpr auto kRowTitleKeys = "key|title|name|leftTitle|label|keyName|itemName|titleName|leftText";
constexpr auto kRowValueKeys = "value|content|detail|detailContent|rightContent|rightText|desc|subTitle|valueText|contentText|text|info";
} // namespace QNLogRules
