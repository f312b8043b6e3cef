// Game code whose first stage crashes on a bad access, in a function that only its own symbol table names.

#include "frame/ui/stage/QZStage.h"
#include "runtime/reflect/Module.h"

QZ_MODULE("Game.Hotfix")

namespace crashing {
namespace {

int* volatile nowhere = nullptr;

[[gnu::noinline]] void WriteThroughNothing() {
    *nowhere = 1;
}

}  // namespace

class LoginStage : public qz::QZStage {
    QZ_TYPE(LoginStage, qz::QZStage, "Game.Hotfix.LoginStage")

public:
    bool Stage_Loaded() const override {
        WriteThroughNothing();
        return true;
    }
};

}  // namespace crashing
