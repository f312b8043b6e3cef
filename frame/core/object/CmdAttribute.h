#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// Implemented by the classes whose marked methods serve as commands.
class ICammandProvider {
    QZ_INTERFACE(ICammandProvider, "QZFrame.ICammandProvider")
};

/// Method mark: the public method is the command of that name.
class CmdAttribute : public Attribute {
    QZ_TYPE(CmdAttribute, Attribute, "QZFrame.CmdAttribute")

public:
    explicit CmdAttribute(std::string cmdName) : _name(std::move(cmdName)) {}

    const std::string& CmdName() const { return _name; }

private:
    std::string _name;
};

}  // namespace qz
