/*
 * Obtains a position by starting the location service, polling it once a frame in a coroutine and
 * stopping it when the wait is over. A fix is kept in a model fetched from the instance manager,
 * and later requests are answered from there unless they ask for a refresh. Callbacks receive a
 * reference to one struct in the controller, which the next answer overwrites.
 */
#include "frame/core/device/QZLocationController.h"

#include "engine/scene/Time.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/model/InstanceManager.h"

namespace qz {

using engine::LocationService;

std::shared_ptr<QZLocationModel> QZLocationController::locationModel() const {
    return InstanceManager::GetModel<QZLocationModel>();
}

void QZLocationController::GetLocation(Callback OnGetLocation, bool Refresh, float maxWaitSecond,
                                       float accuracyInMeters) {
    const auto model = locationModel();
    model->locationService = &LocationService::Get();
    if (!Refresh && model->Inited) return Answer(OnGetLocation, true);
    model->locationService->Start(accuracyInMeters, accuracyInMeters);
    SystemManager::getInstance()->StartCoroutine(WaitForFix(std::move(OnGetLocation), maxWaitSecond));
}

bool QZLocationController::GetLocation(engine::LocationInfo& location) const {
    location = locationModel()->locationInfo;
    return locationModel()->Inited;
}

Routine QZLocationController::WaitForFix(Callback OnGetLocation, float maxWaitSecond) {
    LocationService& service = LocationService::Get();
    service.Start();
    // With 0.05 s left and frames of 0.016 s this waits four more frames. A wait of 0 or less does
    // not wait at all.
    while (service.status == LocationService::Status::Initializing && maxWaitSecond > 0) {
        co_yield NextFrame();
        maxWaitSecond -= engine::Time::DeltaTime();
    }
    const bool hasFix = service.status == LocationService::Status::Running;
    // A failed attempt leaves the model alone, so an earlier fix stays available.
    if (hasFix) {
        locationModel()->locationInfo = service.lastData;
        locationModel()->Inited = true;
    }
    // Before the answer, which may well ask again.
    service.Stop();
    Answer(OnGetLocation, hasFix);
}

void QZLocationController::Answer(const Callback& callback, bool hasFix) {
    if (hasFix) locData.info = locationModel()->locationInfo;
    locData.result = hasFix;
    if (callback) callback(locData);
}

}  // namespace qz
