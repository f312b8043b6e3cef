/*
 * Loads a compiled module from its bytes and uses its types from the host through reflection
 * alone. The tests follow a component of the module through creation, copying and calls, then look
 * up its code by address and in an exception's trace, and last feed the loader truncated images.
 */
#include "runtime/reflect/Module.h"

#include <dlfcn.h>

#include "runtime/io/File.h"
#include "runtime/reflect/ModuleSymbols.h"
#include "tests/support/EngineTest.h"

namespace qz::engine {
namespace {

using LoadedModule = test::EngineTest;

Bytes SpinnerImage() {
    return ReadFile(QZ_BINARY_DIR "/modules/spinner.so");
}

// The assertion before the load makes sure that the type comes from this load and not from an
// earlier one.
TEST_F(LoadedModule, AddsAComponentThatTheHostCreatesCopiesAndCalls) {
    ASSERT_EQ(Type::Find("Spinning.Spinner"), nullptr);
    const Module& module = Module::Load(SpinnerImage());
    EXPECT_EQ(Module::Find("Spinning"), &module);
    const Type* type = Type::Find("Spinning.Spinner");
    ASSERT_THAT(module.Types(), testing::ElementsAre(type));

    const auto original = GameObject::CreateIn(Scene::Dormant(), "Cart");
    const auto wheel = GameObject::Create("Wheel", original->GetTransform())->GetTransform();
    const auto spinner = original->AddComponent(*type);
    type->FindMember("wheel")->Set(*spinner, wheel);
    type->FindMember("step")->Set(*spinner, Vector3(1, 0, 0));

    const auto copy = Instantiate(original);
    Step(3);
    // Three frames at a step of 1 move the copy's wheel to 3. The original's stays at 0, which
    // shows that the copied component refers to the copied wheel.
    EXPECT_EQ(copy->GetTransform()->Find("Wheel")->LocalPosition().x, 3);
    EXPECT_EQ(wheel->LocalPosition().x, 0);

    // Halve is called without an object. The odd 7 makes it throw, and the host catches that
    // exception by its type.
    EXPECT_EQ(type->FindMember("Halve")->Invoke(nullptr, {8}), Value(4));
    EXPECT_THROW(type->FindMember("Halve")->Invoke(nullptr, {7}), ArgumentOutOfRangeException);
}

TEST_F(LoadedModule, NamesItsFunctionsInTracesAndCanBeLoadedFromAFileForADebugger) {
    const test::TempFolder folder;
    // Has to come before the load, which then writes the image into this folder.
    Module::SetImageFolder(folder / "modules");
    Module::Load(SpinnerImage());
    // A file of the same bytes, which the system's loader names.
    EXPECT_EQ(ReadFile(folder / "modules/module-1.so"), SpinnerImage());
    void* entry = dlsym(RTLD_DEFAULT, "QZModuleEntry");
    Dl_info found{};
    ASSERT_TRUE(entry && dladdr(entry, &found));
    EXPECT_EQ(std::string(found.dli_fname), folder / "modules/module-1.so");

    // One byte past the entry is still inside the function, so the lookup must find the enclosing
    // symbol and report an offset of 1.
    const CodeLocation location = ModuleSymbols::Find(static_cast<const char*>(entry) + 1);
    ASSERT_NE(location.function, nullptr);
    EXPECT_STREQ(location.function, "QZModuleEntry");
    EXPECT_EQ(location.offset, 1u);
    EXPECT_STREQ(location.object, "Spinning");

    Exception::CaptureTraces(true);
    try {
        Type::Find("Spinning.Spinner")->FindMember("Halve")->Invoke(nullptr, {7});
        ADD_FAILURE() << "Halve(7) did not throw";
    } catch (const std::exception& error) {
        EXPECT_THAT(ExceptionTrace(error), testing::HasSubstr("spinning::Spinner::Halve(int)"));
    }
    Exception::CaptureTraces(false);
    // The folder setting is shared by the process, so it is cleared for later tests.
    Module::SetImageFolder({});
}

TEST_F(LoadedModule, RefusesBytesThatAreNoCompleteModule) {
    const Bytes image = SpinnerImage();
    for (const std::size_t size : {std::size_t{0}, std::size_t{100}, std::size_t{5000}}) {
        EXPECT_THROW(Module::Load(ByteView(image).first(size)), ModuleLoadException) << size;
    }
    // No load here succeeds, so the one module counted was there before.
    EXPECT_EQ(Module::All().size(), 1u);
}

}  // namespace
}  // namespace qz::engine
