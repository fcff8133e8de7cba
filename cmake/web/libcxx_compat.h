#pragma once
// The C++20 library pieces the project uses that the packaged toolchain's libc++ (version 14)
// does not have yet. Included before every source of the web build only; a newer libc++ brings
// its own and this header adds nothing.

#include <memory>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 16000
namespace std {

template <class T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t n) {
  return unique_ptr<T>(new remove_extent_t<T>[n]);
}

template <class T>
requires(!is_array_v<T>) unique_ptr<T> make_unique_for_overwrite() {
  return unique_ptr<T>(new T);
}

// make_shared of an array, its elements value-initialised (zeros for numbers).
template <class T>
requires is_unbounded_array_v<T> shared_ptr<T> make_shared(size_t n) {
  return shared_ptr<T>(new remove_extent_t<T>[n]());
}

}  // namespace std
#endif
