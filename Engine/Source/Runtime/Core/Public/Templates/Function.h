#pragma once

// TFunction is std::function under the engine's name; TFunctionRef is the same (it owns a copy of
// the callable, which costs a little more than the engine's reference but behaves the same for
// callers that keep it only for the duration of a call).

#include <functional>

template <typename FuncType>
using TFunction = std::function<FuncType>;

template <typename FuncType>
using TFunctionRef = std::function<FuncType>;
