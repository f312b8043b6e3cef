#pragma once

#include "frame/core/object/IReleaseList.h"

namespace qz {

/// Base of the framework's reference-counted objects. May be constructed on any thread; the rest is main thread only.
class QZObject : public Object, public virtual IRefObject {
    QZ_TYPE(QZObject, Object, "QZFrame.QZObject", IRefObject)

public:
    QZObject();
    QZObject(const QZObject&) = delete;
    QZObject& operator=(const QZObject&) = delete;
    ~QZObject() override;

    /// Unique in the process, from 1.
    std::int64_t Id() const { return id_; }
    /// As in "Node[Id:7 Panel Ref:2]", with " false" before the bracket once disposed.
    std::string ToString() const override;

    int RefCount() const override { return refCount_; }
    void SetRefCount(int count) override { refCount_ = count; }
    const std::string& RefName() const override { return refName_; }
    void SetRefName(std::string name) override { refName_ = std::move(name); }

    bool IsDisposed() const override { return isDisposed_; }
    /// The first call marks the object as disposed, then runs and forgets OnDispose.
    void Dispose() override;

    /// How many have been constructed so far.
    static std::int64_t InstanceCount();
    /// How many tracked objects are in memory. Only a debug build tracks them.
    static std::int64_t AliveCount();
    /// The tracked objects, newest first and at most 99 of them.
    static std::string ToStructString();

    Action OnDispose;

protected:
    /// An override calls this first.
    void OnConstructed() override;

private:
    std::int64_t id_;
    std::string refName_;
    int refCount_ = 0;
    bool isDisposed_ = false;
    bool isTracked_ = false;
};

/// A QZObject that enters the command registry when its class is marked with ObjectRegistAttribute.
class QZRegistObject : public QZObject {
    QZ_TYPE(QZRegistObject, QZObject, "QZFrame.QZRegistObject")

protected:
    void OnConstructed() override;
};

}  // namespace qz
