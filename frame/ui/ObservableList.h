#pragma once

#include <algorithm>
#include <ranges>

#include "frame/core/model/Observable.h"
#include "runtime/Numeric.h"
#include "runtime/ScopeExit.h"

namespace qz {

enum class NotifyCollectionChangedAction { Add, Remove, Replace, Move, Reset };

/// One change of a list. A position that does not apply is -1; a reset has no items.
struct NotifyCollectionChangedEventArgs {
    NotifyCollectionChangedAction Action = NotifyCollectionChangedAction::Reset;
    ValueList NewItems{};
    int NewStartingIndex = -1;
    ValueList OldItems{};
    int OldStartingIndex = -1;
};

/// A list that reports each of its changes.
class INotifyCollectionChanged {
    QZ_INTERFACE(INotifyCollectionChanged, "INotifyCollectionChanged")

    /// Takes the list and the change.
    using Handler = Delegate<void(Object&, const NotifyCollectionChangedEventArgs&)>;

    virtual void AddCollectionChanged(Handler handler) = 0;
    virtual void RemoveCollectionChanged(const Handler& handler) = 0;
};

/// A list whose item type the caller does not know. Storing a value of another type throws InvalidCastException;
/// looking for one finds nothing.
class IList {
    QZ_INTERFACE(IList, "IList")

    virtual int Count() const = 0;
    virtual Value GetValue(int index) const = 0;
    virtual void SetValue(int index, const Value& value) = 0;
    /// Gives the item's position.
    virtual int AddValue(const Value& value) = 0;
    virtual void InsertValue(int index, const Value& value) = 0;
    virtual int IndexOfValue(const Value& value) const = 0;
    virtual void RemoveAt(int index) = 0;
    virtual void Clear() = 0;
    virtual void CopyValuesTo(std::span<Value> array, int arrayIndex) const = 0;

    bool ContainsValue(const Value& value) const { return IndexOfValue(value) >= 0; }
    void RemoveValue(const Value& value) {
        if (const int index = IndexOfValue(value); index >= 0) RemoveAt(index);
    }

    virtual bool IsReadOnly() const { return false; }
    virtual bool IsFixedSize() const { return false; }
    virtual bool IsSynchronized() const { return false; }
    virtual const void* SyncRoot() const { return this; }
};

/// A list that is a model: each change is one change of its member "CollectionChangedArgs", which describes it
/// while the observers run. A position out of range throws ArgumentOutOfRangeException and changes nothing.
template <class T>
class ObservableList : public Observable, public IList, public INotifyCollectionChanged {
    QZ_TYPE(ObservableList, Observable, "QZFrame.ObservableList<" + TypeOf<T>().Name() + ">", IList,
            INotifyCollectionChanged)

public:
    using Change = NotifyCollectionChangedEventArgs;

    static void Describe(TypeBuilder<ObservableList>& type) {
        type.Property(kMember, &ObservableList::CollectionChangedArgs);
    }

    ObservableList() = default;
    explicit ObservableList(std::vector<T> list) : _collection(std::move(list)) {}
    template <std::ranges::input_range Items>
    explicit ObservableList(const Items& collection) : _collection(Copy(collection)) {}

    /// The change that is being reported, and a reset at all other times. Valid until the report ends.
    const Change& CollectionChangedArgs() const { return *_collectionChangedArgs; }
    /// These handlers also get each single step of Reset and AddRange.
    void AddCollectionChanged(Handler handler) override { collectionChanged_ += std::move(handler); }
    void RemoveCollectionChanged(const Handler& handler) override { collectionChanged_ -= handler; }

    int Count() const override { return CountOf(_collection); }
    T operator[](int index) const { return At(_collection, index); }
    /// A change of the list ends the life of its iterators and views.
    auto begin() const { return _collection.begin(); }
    auto end() const { return _collection.end(); }
    auto GetEnumerator() const { return std::views::all(_collection); }
    int IndexOf(const T& item) const { return PositionOf(std::ranges::find(_collection, item)); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void CopyTo(std::span<T> array, int arrayIndex) const { std::ranges::copy(_collection, Room(array, arrayIndex)); }

    /// The first item that matches.
    std::optional<T> Find(const Delegate<bool(const T&)>& match) const {
        if (!match) throw ArgumentNullException("match");
        for (int i = 0; i < Count(); ++i) {
            if (T item = _collection[i]; match(item)) return item;
        }
        return std::nullopt;
    }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item) {
        if (index != Count()) At(_collection, index);
        _collection.insert(_collection.begin() + index, item);
        Report({Kind::Add, {Value::Of(item)}, index});
    }
    void Set(int index, T item) {
        const Value replaced = GetValue(index);
        _collection[index] = item;
        Report({Kind::Replace, {Value::Of(item)}, index, {replaced}, index});
    }
    void Move(int oldIndex, int newIndex) {
        const T item = At(_collection, oldIndex);
        At(_collection, newIndex);
        _collection.erase(_collection.begin() + oldIndex);
        _collection.insert(_collection.begin() + newIndex, item);
        Report({Kind::Move, {Value::Of(item)}, newIndex, {Value::Of(item)}, oldIndex});
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) override {
        const Value removed = GetValue(index);
        _collection.erase(_collection.begin() + index);
        Report({Kind::Remove, {}, -1, {removed}, index});
    }
    void Clear() override {
        _collection.clear();
        Report(resetEventArgs);
    }

    /// These two are one change of the member, a reset. The items may be the list's own.
    template <std::ranges::input_range Items = std::vector<T>>
    void Reset(Items&& collection) {
        Append(Copy(collection), true);
    }
    template <std::ranges::input_range Items = std::vector<T>>
    void AddRange(Items&& collection) {
        Append(Copy(collection), false);
    }

    Value GetValue(int index) const override { return Value::Of((*this)[index]); }
    void SetValue(int index, const Value& value) override { Set(index, value.As<T>()); }
    void InsertValue(int index, const Value& value) override { Insert(index, value.As<T>()); }
    int AddValue(const Value& value) override {
        Add(value.As<T>());
        return Count() - 1;
    }
    int IndexOfValue(const Value& value) const override {
        return PositionOf(std::ranges::find(_collection, value, &Value::Of<T>));
    }
    void CopyValuesTo(std::span<Value> array, int arrayIndex) const override {
        std::ranges::transform(_collection, Room(array, arrayIndex), &Value::Of<T>);
    }

private:
    using Kind = NotifyCollectionChangedAction;
    static constexpr const char* kMember = "CollectionChangedArgs";

    static std::vector<T> Copy(auto& collection) {
        std::vector<T> items;
        for (auto&& item : collection) items.push_back(item);
        return items;
    }

    int PositionOf(auto found) const { return found == end() ? -1 : static_cast<int>(found - begin()); }

    auto Room(auto array, int arrayIndex) const {
        if (arrayIndex < 0) throw ArgumentOutOfRangeException("arrayIndex");
        if (CountOf(array) - arrayIndex < Count()) throw ArgumentException("The array is too short");
        return array.begin() + arrayIndex;
    }

    void Append(const std::vector<T>& items, bool clearFirst) {
        const auto self = Pin(this);
        {
            const ScopeExit restore([this, before = std::exchange(inBatch_, true)] { inBatch_ = before; });
            if (clearFirst) Clear();
            for (const T& item : items) Add(item);
        }
        NotifyMember(resetEventArgs);
    }

    void Report(const Change& change) {
        const auto self = Pin(this);
        if (!inBatch_) NotifyMember(change);
        collectionChanged_(*this, change);
    }

    void NotifyMember(const Change& change) {
        const Change* outer = std::exchange(_collectionChangedArgs, &change);
        const ScopeExit restore([&] { _collectionChangedArgs = outer; });
        NotifyPropertyChanged(kMember);
    }

    std::vector<T> _collection;
    const Change resetEventArgs;
    const Change* _collectionChangedArgs = &resetEventArgs;
    Event<Object&, const Change&> collectionChanged_;
    bool inBatch_ = false;
};

}  // namespace qz
