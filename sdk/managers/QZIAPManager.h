#pragma once

#include "sdk/Price.h"
#include "sdk/QZSDKManagerBase.h"

namespace qz {

enum class QZSDKIAPProductType { Consumable, NonConsumable, Subscription };
QZ_ENUM(QZSDKIAPProductType, "QZSDK.QZSDKIAPProductType", Consumable, NonConsumable, Subscription)

struct QZSDKIAPProduct {
    QZ_STRUCT(QZSDKIAPProduct, "QZSDK.QZSDKIAPProduct")

    static void Describe(TypeBuilder<QZSDKIAPProduct>& type) {
        type.Field("productID", &QZSDKIAPProduct::productID);
        type.Field("type", &QZSDKIAPProduct::type);
        type.Field("appleStoreName", &QZSDKIAPProduct::appleStoreName);
        type.Field("googleStoreName", &QZSDKIAPProduct::googleStoreName);
    }

    std::string productID;
    QZSDKIAPProductType type = QZSDKIAPProductType::Consumable;
    std::string appleStoreName;
    std::string googleStoreName;
};

/// The store purchases of the SDK layer, which this system does not make: each operation does nothing, nothing is
/// ever bought and no purchase event is raised. Purchases go through the platform's bridge.
class QZIAPManager : public QZSDKManagerBase<QZIAPManager> {
    QZ_TYPE(QZIAPManager, Object, "QZSDK.QZIAPManager")

public:
    void InitService(const std::vector<QZSDKIAPProduct>& /*products*/) {}
    void BuyConsumableProduct(const std::string& /*productID*/, const std::string& /*orderID*/) {}
    void CancelPurchase() {}
    void RestorePurchases() {}
    /// "".
    std::string GetLocalizedPriceStringById(const std::string& /*productId*/) { return ""; }
    /// "".
    std::string GetLocalizedCodeById(const std::string& /*productId*/) { return ""; }
    /// 0.
    Price GetLocalizedPriceById(const std::string& /*productId*/) { return {}; }
};

}  // namespace qz
