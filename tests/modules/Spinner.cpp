// Game code for the module tests: built apart, and known to the host only by name.

#include "engine/scene/GameObject.h"
#include "runtime/reflect/Module.h"

namespace spinning {

class Spinner : public qz::engine::Script {
    QZ_TYPE(Spinner, qz::engine::Script, "Spinning.Spinner")

public:
    static void Describe(qz::TypeBuilder<Spinner>& type) {
        type.Field("wheel", &Spinner::wheel);
        type.Field("step", &Spinner::step);
        type.Method("Halve", &Spinner::Halve);
    }

private:
    void Update() override { wheel->SetLocalPosition(wheel->LocalPosition() + step); }

    static int Halve(int number) {
        if (number % 2 != 0) throw qz::ArgumentOutOfRangeException("odd");
        return number / 2;
    }

    qz::Ref<qz::engine::Transform> wheel;
    qz::engine::Vector3 step;
};

}  // namespace spinning

QZ_MODULE("Spinning")
