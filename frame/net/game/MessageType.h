#pragma once

#include <google/protobuf/message.h>

#include "frame/core/event/EventCenter.h"

namespace qz {

using IMessage = google::protobuf::Message;

/// A message class that protoc has generated, in the shell or in loaded code.
template <class T>
concept GeneratedMessage = std::derived_from<T, IMessage> && requires { T::default_instance(); };

/// The type of a game-server message, known by its prototype. Its full name is the name of its event.
class MessageType {
    QZ_STRUCT(MessageType, "QZFrame.MessageType")

    using Instance = std::shared_ptr<IMessage>;

    /// The prototype must outlive every use of the type.
    explicit MessageType(const IMessage& prototype) : prototype_(&prototype) {}
    template <GeneratedMessage T>
    static MessageType Of() {
        return MessageType(T::default_instance());
    }

    const google::protobuf::Descriptor* Descriptor() const { return prototype_->GetDescriptor(); }
    const std::string& FullName() const { return Descriptor()->full_name(); }
    std::string ToString() const { return FullName(); }
    Instance CreateInstance() const { return Instance(prototype_->New()); }

    bool operator==(const MessageType& other) const { return Descriptor() == other.Descriptor(); }

private:
    const IMessage* prototype_;
};

/// Lets EventCenterExtension listen for messages and publish them.
template <GeneratedMessage T>
struct TypedEvent<T> {
    static std::string Name() { return MessageType::Of<T>().FullName(); }
    static Value Pack(MessageType::Instance message) { return message ? Value::Of(message) : Value(); }
    static std::shared_ptr<T> Unpack(const Value& argument) {
        const auto message = argument.As<MessageType::Instance>();
        auto typed = Cast<T>(message);
        if (message && !typed) throw InvalidCastException(message->GetTypeName() + " is not a " + Name());
        return typed;
    }
};

}  // namespace qz

template <>
struct std::hash<qz::MessageType> {
    std::size_t operator()(const qz::MessageType& type) const { return std::hash<const void*>()(type.Descriptor()); }
};
