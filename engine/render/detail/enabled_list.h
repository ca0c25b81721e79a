#pragma once
// The enabled components of one type, in the order they were enabled (the scene renderer walks
// these instead of the whole scene). Internal to engine/render.
#include <algorithm>
#include <vector>

namespace engine::detail {

template <typename T>
std::vector<T*>& EnabledList() {
  static std::vector<T*> list;
  return list;
}

template <typename T>
void AddEnabled(T* c) {
  EnabledList<T>().push_back(c);
}

template <typename T>
void RemoveEnabled(T* c) {
  auto& list = EnabledList<T>();
  list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

}  // namespace engine::detail
