// How a class declares, without reflection, what its constructor receives from the
// container, and which interfaces it is bound under by BindInterfacesTo:
//
//   class KestoFrameworkDisposer : public IKestoFrameworkDisposer {
//   public:
//       using Dependencies = Deps<All<IKestoFrameworkDisposable>, All<IKestoDisposable>>;
//       using Interfaces = TypeList<IKestoFrameworkDisposer>;
//       KestoFrameworkDisposer(std::vector<std::shared_ptr<IKestoFrameworkDisposable>> a,
//                              std::vector<std::shared_ptr<IKestoDisposable>> b);
//   };
//
// A plain type T in Deps arrives as std::shared_ptr<T> (resolving it must succeed);
// All<T> as std::vector<std::shared_ptr<T>> in binding order (empty when none is bound);
// Optional<T> as std::shared_ptr<T>, null when unbound; Container as Container&.
// The lifecycle contracts (IInitializable, ITickable, IDisposable) join Interfaces by
// themselves when the class implements them.
#pragma once

#include <type_traits>

namespace platform {

template <class... Ts>
struct TypeList {};

template <class... Ts>
struct Deps {};

template <class T>
struct All {};

template <class T>
struct Optional {};

namespace detail {

template <class A, class B>
struct ConcatLists;
template <class... A, class... B>
struct ConcatLists<TypeList<A...>, TypeList<B...>> {
    using type = TypeList<A..., B...>;
};
template <class A, class B>
using Concat = typename ConcatLists<A, B>::type;

template <bool C, class T>
using ListIf = std::conditional_t<C, TypeList<T>, TypeList<>>;

template <class T, class = void>
struct DeclaredInterfacesOf {
    using type = TypeList<>;
};
template <class T>
struct DeclaredInterfacesOf<T, std::void_t<typename T::Interfaces>> {
    using type = typename T::Interfaces;
};

}  // namespace detail
}  // namespace platform
