#pragma once

#include "engine/scene/Script.h"
#include "frame/ui/binding/IObservableModel.h"

namespace qz {

/// Base of the binders that name the class of their model or provider, and find its instance in the object registry
/// unless they are given one.
class QZBindingContext : public engine::Script {
    QZ_TYPE(QZBindingContext, engine::Script, "QZFrame.QZBindingContext")

public:
    static void Describe(TypeBuilder<QZBindingContext>& type) {
        type.Field("ModelNamespace", &QZBindingContext::ModelNamespace);
        type.Field("ModelFullName", &QZBindingContext::ModelFullName);
        type.Field("ModelType", &QZBindingContext::ModelType);
    }

    std::string ModelNamespace;
    /// What QZUIBehaviour::SetBindersModel compares.
    std::string ModelFullName;
    /// The key in the registry: the class name without its namespace.
    std::string ModelType;

    /// The interface that the named class implements.
    virtual const Type& BindingBaseType() const { return TypeOf<IObservableModel>(); }
};

}  // namespace qz
