/*
 * Turns one-line declarations into typedefs for single-cast and multicast delegates. The public
 * macros differ in return type, parameter types and delegate kind, and they all expand through the
 * two FUNC_ macros, which assemble the function signature and hand it to TDelegate or
 * TMulticastDelegate. Since the results are typedefs, two names declared with the same kind and
 * signature are one and the same type, so functions can't be overloaded on them.
 */
#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateSignatureImpl.h"
#include "Delegates/IDelegateInstance.h"
#include "Delegates/MulticastDelegateBase.h"

// The variadic part becomes the parameter list, and leaving it out gives an empty list. The
// expansion ends in its own semicolon.
#define FUNC_DECLARE_DELEGATE(DelegateName, ReturnType, ...) typedef TDelegate<ReturnType(__VA_ARGS__)> DelegateName;
// All callers in this header pass void as ReturnType, as a broadcast to several bindings has no
// single result to return.
#define FUNC_DECLARE_MULTICAST_DELEGATE(MulticastDelegateName, ReturnType, ...) typedef TMulticastDelegate<ReturnType(__VA_ARGS__)> MulticastDelegateName;

// Native delegates take the parameter types only; the parameter names belong to the dynamic forms.
#define DECLARE_DELEGATE(DelegateName) FUNC_DECLARE_DELEGATE(DelegateName, void)
// The types are passed on unchanged, so DECLARE_DELEGATE_OneParam(FOnCount, int) becomes typedef
// TDelegate<void(int)> FOnCount.
#define DECLARE_DELEGATE_OneParam(DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, void, __VA_ARGS__)
// Types are taken as a variadic list, so a template type with a comma in it, such as TMap<int,
// float>, is split by the preprocessor and then joined again intact. The signature follows from
// the types given, not from the number in the macro name.
#define DECLARE_DELEGATE_TwoParams(DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_DELEGATE_ThreeParams(DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_DELEGATE_FourParams(DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_DELEGATE_FiveParams(DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_DELEGATE_SixParams(DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_DELEGATE_SevenParams(DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_DELEGATE_EightParams(DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_DELEGATE_NineParams(DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, void, __VA_ARGS__)

// ReturnValueType is an ordinary macro argument, so a type with a top-level comma, such as
// TMap<int, float>, needs an alias first. Delegates that return a value have no ExecuteIfBound;
// callers test IsBound and then call Execute.
#define DECLARE_DELEGATE_RetVal(ReturnValueType, DelegateName) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType)
// The return type comes before the name here: (bool, FCanUse, int) gives TDelegate<bool(int)>
// under the name FCanUse.
#define DECLARE_DELEGATE_RetVal_OneParam(ReturnValueType, DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, __VA_ARGS__)
#define DECLARE_DELEGATE_RetVal_TwoParams(ReturnValueType, DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, __VA_ARGS__)
#define DECLARE_DELEGATE_RetVal_ThreeParams(ReturnValueType, DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, __VA_ARGS__)
#define DECLARE_DELEGATE_RetVal_FourParams(ReturnValueType, DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, __VA_ARGS__)
#define DECLARE_DELEGATE_RetVal_FiveParams(ReturnValueType, DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, __VA_ARGS__)
#define DECLARE_DELEGATE_RetVal_SixParams(ReturnValueType, DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, __VA_ARGS__)
#define DECLARE_DELEGATE_RetVal_SevenParams(ReturnValueType, DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, __VA_ARGS__)
#define DECLARE_DELEGATE_RetVal_EightParams(ReturnValueType, DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, __VA_ARGS__)
#define DECLARE_DELEGATE_RetVal_NineParams(ReturnValueType, DelegateName, ...) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, __VA_ARGS__)

// There is no RetVal form of the multicast macros.
#define DECLARE_MULTICAST_DELEGATE(DelegateName) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void)
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_MULTICAST_DELEGATE_FourParams(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_MULTICAST_DELEGATE_FiveParams(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_MULTICAST_DELEGATE_SixParams(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_MULTICAST_DELEGATE_SevenParams(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_MULTICAST_DELEGATE_EightParams(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_MULTICAST_DELEGATE_NineParams(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)

// Yields the same TMulticastDelegate type as DECLARE_MULTICAST_DELEGATE, so both kinds of
// declaration are interchangeable as types.
#define DECLARE_TS_MULTICAST_DELEGATE(DelegateName) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void)
#define DECLARE_TS_MULTICAST_DELEGATE_OneParam(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_TS_MULTICAST_DELEGATE_TwoParams(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_TS_MULTICAST_DELEGATE_ThreeParams(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)
#define DECLARE_TS_MULTICAST_DELEGATE_FourParams(DelegateName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, __VA_ARGS__)

// OwningType does not reach the typedef, so an event has the same type as a multicast delegate
// with the same parameters.
#define DECLARE_EVENT(OwningType, EventName) FUNC_DECLARE_MULTICAST_DELEGATE(EventName, void)
#define DECLARE_EVENT_OneParam(OwningType, EventName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(EventName, void, __VA_ARGS__)
#define DECLARE_EVENT_TwoParams(OwningType, EventName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(EventName, void, __VA_ARGS__)
#define DECLARE_EVENT_ThreeParams(OwningType, EventName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(EventName, void, __VA_ARGS__)
#define DECLARE_EVENT_FourParams(OwningType, EventName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(EventName, void, __VA_ARGS__)
#define DECLARE_EVENT_FiveParams(OwningType, EventName, ...) FUNC_DECLARE_MULTICAST_DELEGATE(EventName, void, __VA_ARGS__)

// Ready-made types for callbacks without arguments or result, so that callers need not declare
// their own.
DECLARE_DELEGATE(FSimpleDelegate);
DECLARE_MULTICAST_DELEGATE(FSimpleMulticastDelegate);
