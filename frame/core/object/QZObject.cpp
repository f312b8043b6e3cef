#include "frame/core/object/QZObject.h"

#include <atomic>

#include "engine/platform/Application.h"
#include "frame/core/object/ObjectRegistor.h"
#include "runtime/Immortal.h"
#include "runtime/text/Format.h"

namespace qz {
namespace {

constexpr std::size_t kMaxListed = 99;

std::atomic<std::int64_t> instanceCount = 0;
std::atomic<std::int64_t> aliveCount = 0;

/// The objects behind the live-object dump.
class Tracker {
public:
    static Tracker& Get() {
        static Immortal<Tracker> tracker;
        return *tracker;
    }

    void Add(std::weak_ptr<Object> object) {
        const std::scoped_lock lock(mutex_);
        if (weakReferenceList.size() >= pruneAt_) {
            std::erase_if(weakReferenceList, std::mem_fn(&std::weak_ptr<Object>::expired));
            pruneAt_ = 2 * weakReferenceList.size() + 64;
        }
        weakReferenceList.push_back(std::move(object));
    }

    std::vector<std::shared_ptr<Object>> NewestFirst() {
        const std::scoped_lock lock(mutex_);
        std::vector<std::shared_ptr<Object>> live;
        for (auto entry = weakReferenceList.rbegin(); entry != weakReferenceList.rend(); ++entry) {
            if (auto object = entry->lock()) live.push_back(std::move(object));
        }
        return live;
    }

private:
    std::mutex mutex_;
    std::vector<std::weak_ptr<Object>> weakReferenceList;
    std::size_t pruneAt_ = 0;
};

}  // namespace

QZObject::QZObject() : id_(++instanceCount) {}

QZObject::~QZObject() {
    if (isTracked_) --aliveCount;
}

void QZObject::OnConstructed() {
    if (!engine::Application::Get().isDebugBuild) return;
    isTracked_ = true;
    ++aliveCount;
    Tracker::Get().Add(weak_from_this());
}

std::string QZObject::ToString() const {
    std::string text = GetType().Name() + "[Id:" + std::to_string(id_);
    if (!RefName().empty()) text += " " + RefName();
    if (RefCount() > 0) text += " Ref:" + std::to_string(RefCount());
    if (IsDisposed()) text += " false";
    return text + "]";
}

void QZObject::Dispose() {
    if (std::exchange(isDisposed_, true)) return;
    if (const Action onDispose = std::exchange(OnDispose, nullptr)) onDispose();
}

std::int64_t QZObject::InstanceCount() {
    return instanceCount;
}

std::int64_t QZObject::AliveCount() {
    return aliveCount;
}

std::string QZObject::ToStructString() {
    const auto live = Tracker::Get().NewestFirst();
    std::string text = Format("QZObject AliveCount:{0}\n", AliveCount());
    for (std::size_t i = 0; i < std::min(live.size(), kMaxListed); ++i) text += Format("{0}){1}\n", i, live[i]);
    if (live.size() > kMaxListed) text += Format("......(refCount:{0})", live.size());
    return text;
}

void QZRegistObject::OnConstructed() {
    QZObject::OnConstructed();
    const auto& registry = ObjectRegistor::CmdObjsResistor();
    if (registry && GetType().FindMark<ObjectRegistAttribute>()) registry->AddInstance(this);
}

}  // namespace qz
