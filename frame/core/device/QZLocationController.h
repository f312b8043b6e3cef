#pragma once

#include "engine/platform/LocationService.h"
#include "frame/core/model/QZController.h"
#include "frame/core/model/QZModel.h"

namespace qz {

struct QZLocData {
    engine::LocationInfo info;
    /// Whether a fix was obtained. Without one, `info` is that of the previous answer.
    bool result = false;
};

/// Remembers the last position fix.
class QZLocationModel : public QZModel {
    QZ_TYPE(QZLocationModel, QZModel, "QZFrame.QZLocationModel")

public:
    engine::LocationService* locationService = nullptr;
    bool Inited = false;
    engine::LocationInfo locationInfo;
};

/// Obtains one position fix at a time. Ask again only after the answer has come.
class QZLocationController : public QZController {
    QZ_TYPE(QZLocationController, QZController, "QZFrame.QZLocationController")

public:
    using Callback = Delegate<void(const QZLocData&)>;

    static constexpr float highAccuracyInMeters = 10;
    static constexpr float lowAccuracyInMeters = 510;

    std::shared_ptr<QZLocationModel> locationModel() const;

    /// Without `Refresh` a remembered fix is answered inside the call.
    void GetLocation(Callback OnGetLocation, bool Refresh, float maxWaitSecond, float accuracyInMeters);
    /// The last reading, and whether there has been one.
    bool GetLocation(engine::LocationInfo& location) const;

private:
    Routine WaitForFix(Callback OnGetLocation, float maxWaitSecond);
    void Answer(const Callback& callback, bool hasFix);

    QZLocData locData;
};

}  // namespace qz
