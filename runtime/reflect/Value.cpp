/*
 * Stores a dynamic value as a variant plus a pointer to its run-time type, and checks each
 * conversion out of it. The factories set both fields together, and the rest of the code relies on
 * their agreement: the type says how the stored alternative is to be read. Lists travel inside a
 * box owned as an object, so GetObject serves boxes and plain objects alike. Failed conversions
 * end in ThrowNot.
 */
#include "runtime/Reflection.h"
#include "runtime/text/Format.h"

namespace qz {
namespace {

class ListBox final : public Box {
public:
    ListBox(const Type& type, ValueList content) : items(std::move(content)), type_(type) {}

    const Type& GetType() const override { return type_; }
    // The cast relies on operator== having found equal types before it asks a box.
    bool Equals(const Box& other) const override { return items == static_cast<const ListBox&>(other).items; }
    Box* Clone() const override { return new ListBox(type_, items); }

    ValueList items;

private:
    const Type& type_;
};

/// Unsigned 64-bit numbers are stored as their bit pattern.
bool Fits(std::int64_t stored, const Type& from, const Type& to) {
    // A negative pattern under an unsigned type stands for a number of 2^63 or more, which only an
    // unsigned 64-bit type can hold.
    if (stored < 0 && !from.IsSigned()) return to.Bits() == 64 && !to.IsSigned();
    // Width 64 is tested first because shifting a 64-bit number by 64 is undefined. For 8 bits,
    // 255 >> 8 is 0 and fits, while 300 >> 8 is 1 and does not.
    if (!to.IsSigned()) return stored >= 0 && (to.Bits() == 64 || stored >> to.Bits() == 0);
    // What remains above the value bits must be pure sign: for 8 bits, 127 >> 7 is 0 and -128 >> 7
    // is -1, but 128 >> 7 is 1 and is refused.
    const std::int64_t sign = stored >> (to.Bits() - 1);
    return sign == 0 || sign == -1;
}

}  // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
// Both fields are reset, so the source becomes none; a defaulted move would leave its type behind.
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, {})), type_(std::exchange(other.type_, {})) {}
Value::~Value() = default;

Value& Value::operator=(Value other) noexcept {
    data_.swap(other.data_);
    std::swap(type_, other.type_);
    return *this;
}

Value Value::OfBool(bool flag) {
    Value value;
    value.data_ = flag;
    value.type_ = &TypeOf<bool>();
    return value;
}

Value Value::OfInteger(const Type& type, std::int64_t number) {
    Value value;
    value.data_ = number;
    value.type_ = &type;
    return value;
}

Value Value::OfReal(const Type& type, double number) {
    Value value;
    // Narrowing first drops the digits a 32-bit real cannot hold, so equal floats are stored as
    // equal doubles.
    value.data_ = type.Bits() == 32 ? static_cast<float>(number) : number;
    value.type_ = &type;
    return value;
}

Value Value::OfText(std::string_view text) {
    Value value;
    value.data_ = std::string(text);
    value.type_ = &TypeOf<std::string>();
    return value;
}

Value Value::OfList(const Type& type, ValueList items) {
    // The temporary from New lives until the full expression ends, so the box still exists while
    // OfObject takes hold of it.
    return OfObject(New<ListBox>(type, std::move(items)).get());
}

Value Value::OfObject(Object* object) {
    Value value;
    // The object must not be null, as it is dereferenced at once.
    if (auto owner = OwnerOf(object); object->IsHeldWeakly()) {
        value.data_ = Ref<Object>(object);
    } else {
        value.data_ = std::move(owner);
    }
    value.type_ = &object->GetType();
    return value;
}

Object* Value::GetObject() const {
    if (const auto* strong = std::get_if<std::shared_ptr<Object>>(&data_)) return strong->get();
    if (const auto* weak = std::get_if<Ref<Object>>(&data_)) return weak->Get();
    return nullptr;
}

const ValueList* Value::GetList() const {
    const bool isList = type_ && type_->GetKind() == Type::Kind::List;
    return isList ? &static_cast<const ListBox*>(GetObject())->items : nullptr;
}

bool Value::AsBool() const {
    if (const bool* flag = std::get_if<bool>(&data_)) return *flag;
    ThrowNot(TypeOf<bool>());
}

std::int64_t Value::AsInteger(const Type& wanted) const {
    const auto* number = std::get_if<std::int64_t>(&data_);
    if (!number) ThrowNot(wanted);
    // An enumeration never converts to a different enumeration, even if the number would fit;
    // between enumerations and integers only the range counts.
    const bool otherEnum = type_->GetKind() == Type::Kind::Enum && wanted.GetKind() == Type::Kind::Enum;
    if (*type_ != wanted && (otherEnum || !Fits(*number, *type_, wanted))) ThrowNot(wanted);
    return *number;
}

double Value::AsReal(const Type& wanted) const {
    if (const double* number = std::get_if<double>(&data_)) return *number;
    if (!type_ || type_->GetKind() != Type::Kind::Integer) ThrowNot(wanted);
    const std::int64_t number = std::get<std::int64_t>(data_);
    return type_->IsSigned() ? static_cast<double>(number) : static_cast<double>(static_cast<std::uint64_t>(number));
}

std::string Value::AsText() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (!IsNone()) ThrowNot(TypeOf<std::string>());
    return {};
}

Object* Value::AsInstance(const Type& wanted) const {
    Object* object = GetObject();
    // None and a destroyed weak object both give null; a value that holds no object at all, such
    // as a number, throws.
    const bool isMissing = IsNone() || (!object && std::holds_alternative<Ref<Object>>(data_));
    if (!isMissing && (!object || !wanted.IsInstance(*object))) ThrowNot(wanted);
    return object;
}

void Value::ThrowNot(const Type& wanted) const {
    throw InvalidCastException(Format("Cannot cast {0} to {1}", type_ ? type_->FullName() : "none", wanted.FullName()));
}

std::string Value::ToString() const {
    if (IsNone()) return {};
    switch (type_->GetKind()) {
        case Type::Kind::Bool: return AsBool() ? "True" : "False";
        case Type::Kind::Text: return AsText();
        case Type::Kind::Integer:
        case Type::Kind::Real: return FormatValue(*this, {});
        case Type::Kind::Enum:
            // The first entry with a matching value gives the name; a value without an entry is
            // written as its number.
            for (const auto& entry : type_->EnumEntries()) {
                if (entry.value == AsInteger(*type_)) return entry.name;
            }
            return std::to_string(AsInteger(*type_));
        default: return GetObject() ? GetObject()->ToString() : "null";
    }
}

bool operator==(const Value& a, const Value& b) {
    if (a.type_ != b.type_) return false;
    // For strongly held objects this compares pointers, so two separate boxes with the same
    // content need the Equals call below.
    if (a.data_ == b.data_) return true;
    const auto* box = dynamic_cast<const Box*>(a.GetObject());
    return box && box->Equals(static_cast<const Box&>(*b.GetObject()));
}

}  // namespace qz
