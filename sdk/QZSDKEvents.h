/*
 * Defines the events that the SDK layer hands to its one global handler, and the purchase data
 * that some of them carry. A handler receives an IQZSDKEvent, reads type() and from it knows which
 * class to cast to. The template QZSDKEvent ties each class to its type at compile time, so the
 * two cannot drift apart. Events travel by shared pointer, so they can wait in a queue for the
 * main thread.
 */
#pragma once

#include "runtime/Delegate.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflection.h"

namespace qz {

enum class QZSDKEventType {
    PushTokenReceived,
    PushMessageReceived,
    PurchaseResult,
    PurchaseFailed,
    AppConversion,
    AppOpen,
    Logout
};
// Repeats the enumerators for the reflection, so a new one has to be added in both places, and
// needs an event class of its own.
QZ_ENUM(QZSDKEventType, "QZSDK.QZSDKEventType", PushTokenReceived, PushMessageReceived, PurchaseResult, PurchaseFailed,
        AppConversion, AppOpen, Logout)

enum class QZPurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
    Invalid
};
QZ_ENUM(QZPurchaseFailureReason, "QZSDK.QZPurchaseFailureReason", PurchasingUnavailable, ExistingPurchasePending,
        ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown, Invalid)

struct QZPurchaseProduct {
    QZ_STRUCT(QZPurchaseProduct, "QZSDK.QZPurchaseProduct")

    std::string productID;
    std::string transactionID;
    std::string receipt;
    std::string orderID;
};

/// What the global handler of QZSDKManager receives. Each type has one class.
class IQZSDKEvent {
    QZ_INTERFACE(IQZSDKEvent, "QZSDK.IQZSDKEvent")

    virtual QZSDKEventType type() const = 0;
};

using QZGlobalEvent = Delegate<void(const std::shared_ptr<IQZSDKEvent>& evt)>;

// Supplies type() from the template argument. It is final, so a class further down cannot report
// another type than the one it was declared with.
template <QZSDKEventType kType>
class QZSDKEvent : public Object, public IQZSDKEvent {
public:
    QZSDKEventType type() const final { return kType; }
};

class EventPushToken : public QZSDKEvent<QZSDKEventType::PushTokenReceived> {
    // Names Object as the base and IQZSDKEvent as the interface; the template in between does not
    // appear in the reflection.
    QZ_TYPE(EventPushToken, Object, "QZSDK.EventPushToken", IQZSDKEvent)

public:
    std::string token;
};

class EventPushMessage : public QZSDKEvent<QZSDKEventType::PushMessageReceived> {
    QZ_TYPE(EventPushMessage, Object, "QZSDK.EventPushMessage", IQZSDKEvent)

public:
    OrderedMap<std::string, std::string> data;
    std::string from;
    std::string to;
};

class EventPurchaseResult : public QZSDKEvent<QZSDKEventType::PurchaseResult> {
    QZ_TYPE(EventPurchaseResult, Object, "QZSDK.EventPurchaseResult", IQZSDKEvent)

public:
    QZPurchaseProduct product;
    // A delegate may be empty, so test it before calling.
    Delegate<void(bool)> Verify;
};

class EventPurchaseFailed : public QZSDKEvent<QZSDKEventType::PurchaseFailed> {
    QZ_TYPE(EventPurchaseFailed, Object, "QZSDK.EventPurchaseFailed", IQZSDKEvent)

public:
    // Starts as the first enumerator, PurchasingUnavailable, and not as Unknown or Invalid, so
    // whoever raises the event has to set it.
    QZPurchaseFailureReason reason{};
    std::string productID;
};

class EventAppConversion : public QZSDKEvent<QZSDKEventType::AppConversion> {
    QZ_TYPE(EventAppConversion, Object, "QZSDK.EventAppConversion", IQZSDKEvent)

public:
    /// JSON text.
    std::string conversionData;
};

class EventAppOpen : public QZSDKEvent<QZSDKEventType::AppOpen> {
    QZ_TYPE(EventAppOpen, Object, "QZSDK.EventAppOpen", IQZSDKEvent)

public:
    std::string bindData;
    std::string channelCode;
};

class EventLogout : public QZSDKEvent<QZSDKEventType::Logout> {
    QZ_TYPE(EventLogout, Object, "QZSDK.EventLogout", IQZSDKEvent)

public:
    std::string result;
};

}  // namespace qz
