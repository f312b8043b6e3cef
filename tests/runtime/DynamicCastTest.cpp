#include "runtime/DynamicCast.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "runtime/Reflection.h"

namespace qz {
namespace {

class IShape {
    QZ_INTERFACE(IShape, "Test.IShape")
};

class IRound : public IShape {
    QZ_INTERFACE(IRound, "Test.IRound", IShape)
};

class IListed {
    QZ_INTERFACE(IListed, "Test.IListed")
};

/// Padding ahead of the interfaces, so that they lie away from the start of the object.
class Sized : public Object {
    QZ_TYPE(Sized, Object, "Test.Sized")

public:
    double size[3] = {};
};

class Disc : public Sized, public IRound {
    QZ_TYPE(Disc, Sized, "Test.Disc", IRound)
};

/// Adds an interface without naming it to the type system, as a quick subclass may.
class ListedDisc final : public Disc, public IListed {};

/// Holds IShape twice, so that which one a cast starts from decides the answer.
class SquareSide : public IShape {};
class RoundSide : public IShape {};
class Both final : public Sized, public SquareSide, public RoundSide {};

/// Reaches IListed through a virtual base.
class SharedListed : public virtual IListed {};
class SharedDisc final : public Disc, public SharedListed {};

/// Compares with the library's own cast, twice: once to fill the cache and once from it.
template <class T, class From>
void ExpectLikeTheLibrary(From* from, const char* what) {
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(DynamicCast<T>(from), dynamic_cast<T*>(from)) << what << ", time " << time;
        EXPECT_EQ(IsDynamicInstance<T>(*from), dynamic_cast<T*>(from) != nullptr) << what << ", time " << time;
    }
}

TEST(DynamicCast, AnswersAsTheLibraryDoesFromAnyPlaceInTheObject) {
    Sized sized;
    Disc disc;
    ListedDisc listed;
    Both both;
    SharedDisc shared;

    ExpectLikeTheLibrary<Disc>(static_cast<Object*>(&disc), "down to the class");
    ExpectLikeTheLibrary<Disc>(static_cast<Object*>(&sized), "down to a class that it is not");
    ExpectLikeTheLibrary<IShape>(static_cast<Object*>(&disc), "across to a base interface");
    ExpectLikeTheLibrary<IRound>(static_cast<Object*>(&sized), "across to an interface that it lacks");
    ExpectLikeTheLibrary<Sized>(static_cast<IShape*>(&disc), "from an interface back to the class");
    ExpectLikeTheLibrary<const IListed>(static_cast<const IShape*>(&listed), "to an interface of no type");
    ExpectLikeTheLibrary<IListed>(static_cast<Object*>(&disc), "to that interface from the parent class");
    ExpectLikeTheLibrary<IShape>(static_cast<Object*>(&both), "to an interface that it holds twice");
    ExpectLikeTheLibrary<RoundSide>(static_cast<IShape*>(static_cast<SquareSide*>(&both)), "from its first copy");
    ExpectLikeTheLibrary<RoundSide>(static_cast<IShape*>(static_cast<RoundSide*>(&both)), "from its second copy");
    ExpectLikeTheLibrary<IListed>(static_cast<Object*>(&shared), "to a virtual base");
    ExpectLikeTheLibrary<Disc>(static_cast<IListed*>(&shared), "from a virtual base");
    EXPECT_EQ(DynamicCast<Disc>(static_cast<Object*>(nullptr)), nullptr);
}

/// Enough classes to make the cache grow several times while the threads read it.
template <int N>
class Numbered final : public Sized, public IShape {};

template <int... N>
std::vector<std::unique_ptr<Object>> MakeNumbered(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Object>> objects;
    (objects.push_back(std::make_unique<Numbered<N>>()), ...);
    // And objects that are none, which the cache remembers as well.
    for (std::size_t i = 0; i < sizeof...(N); ++i) objects.push_back(std::make_unique<Sized>());
    return objects;
}

TEST(DynamicCast, GivesEveryThreadTheRightAnswerWhileTheCacheGrows) {
    const auto objects = MakeNumbered(std::make_integer_sequence<int, 100>());
    std::vector<int> wrong(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < wrong.size(); ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t k = 0; k < objects.size(); ++k) {
                Object* object = objects[(k * 7 + t * 13) % objects.size()].get();
                wrong[t] += DynamicCast<IShape>(object) != dynamic_cast<IShape*>(object);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, std::vector<int>(wrong.size(), 0));
}

}  // namespace
}  // namespace qz
