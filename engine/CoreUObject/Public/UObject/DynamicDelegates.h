/*
 * Gives a binding made of an object and a function name a typed C++ face. The Dynamic macros turn
 * &UFoo::Bar into a method pointer, which the compiler checks against the delegate's signature,
 * and into the name Bar, which is what gets bound. The DECLARE macros define one class per
 * delegate type on top of the two base templates, and its Execute or Broadcast passes the delegate
 * itself and the arguments to a function named after the class with _DelegateWrapper added. That
 * function comes from generated code, so a declaration compiles only once the header tool has
 * processed its header.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptDelegates.h"

namespace UE::Delegates::Private
{
	// "&UFoo::Bar" -> "Bar": the part after the last "::", found or added as a name.
	COREUOBJECT_API FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);
}

// Works on the text of the method expression because a C++ method pointer carries no name that
// could be read back at run time.
#define STATIC_FUNCTION_FNAME(str) UE::Delegates::Private::GetTrimmedMemberFunctionName(str)

// A dynamic delegate type declared with DECLARE_DYNAMIC_DELEGATE...: a binding by function name.
template<typename TWeakPtr, typename RetValType, typename... ParamTypes>
class TBaseDynamicDelegate : public TScriptDelegate<TWeakPtr>
{
public:
	TBaseDynamicDelegate() = default;
	// Takes over an untyped binding as it is. Nothing here compares the bound function's
	// parameters with ParamTypes, so the caller must know that they agree.
	explicit TBaseDynamicDelegate(const TScriptDelegate<TWeakPtr>& InScriptDelegate)
		: TScriptDelegate<TWeakPtr>(InScriptDelegate)
	{
	}

	// InMethodPtr serves the compiler alone: its return and parameter types must equal the
	// delegate's, or the call does not compile. UserClass is deduced from both the object and the
	// method pointer, so the object's static type must be the very class that the method pointer
	// belongs to.
	template<class UserClass>
	void __Internal_BindDynamic(UserClass* InUserObject, RetValType (UserClass::*InMethodPtr)(ParamTypes...), FName InFunctionName)
	{
		// Only the object and the name go into the binding. The method therefore has to be a
		// UFUNCTION, since a plain C++ method cannot be found by name through reflection.
		this->BindUFunction(InUserObject, InFunctionName);
	}
	// A const method has a different pointer type, which the overload above would not accept.
	template<class UserClass>
	void __Internal_BindDynamic(UserClass* InUserObject, RetValType (UserClass::*InMethodPtr)(ParamTypes...) const, FName InFunctionName)
	{
		this->BindUFunction(const_cast<UserClass*>(InUserObject), InFunctionName);
	}
};

// The list form of the delegate. Its helpers take non-const methods only, unlike the pair of bind
// helpers in the single form.
template<typename TWeakPtr, typename RetValType, typename... ParamTypes>
class TBaseDynamicMulticastDelegate : public TMulticastScriptDelegate<TWeakPtr>
{
public:
	using FDelegate = TBaseDynamicDelegate<TWeakPtr, RetValType, ParamTypes...>;

	TBaseDynamicMulticastDelegate() = default;
	explicit TBaseDynamicMulticastDelegate(const TMulticastScriptDelegate<TWeakPtr>& InMulticastScriptDelegate)
		: TMulticastScriptDelegate<TWeakPtr>(InMulticastScriptDelegate)
	{
	}

	// Wraps the object and name in a single delegate first, because the list is made of such
	// bindings; the typed pointer again does no more than check the signature.
	template<class UserClass>
	void __Internal_AddDynamic(UserClass* InUserObject, RetValType (UserClass::*InMethodPtr)(ParamTypes...), FName InFunctionName)
	{
		FDelegate NewDelegate;
		NewDelegate.BindUFunction(InUserObject, InFunctionName);
		this->Add(NewDelegate);
	}
	// Same path as adding, but a binding with the same object and name that is already in the list
	// is not added again, so code that may run twice still gets one call per broadcast.
	template<class UserClass>
	void __Internal_AddUniqueDynamic(UserClass* InUserObject, RetValType (UserClass::*InMethodPtr)(ParamTypes...), FName InFunctionName)
	{
		FDelegate NewDelegate;
		NewDelegate.BindUFunction(InUserObject, InFunctionName);
		this->AddUnique(NewDelegate);
	}
	template<class UserClass>
	void __Internal_RemoveDynamic(UserClass* InUserObject, RetValType (UserClass::*InMethodPtr)(ParamTypes...), FName InFunctionName)
	{
		// Object and name are enough to identify an entry, so the caller needs no handle from the
		// time of adding, just the same object and the same method.
		this->Remove(InUserObject, InFunctionName);
	}
	template<class UserClass>
	bool __Internal_IsAlreadyBound(UserClass* InUserObject, RetValType (UserClass::*InMethodPtr)(ParamTypes...), FName InFunctionName) const
	{
		// Compares by object and name, so the same method bound on another object does not count.
		return this->Contains(InUserObject, InFunctionName);
	}
};

// FuncName is used twice, as an expression and, through #, as text: BindDynamic(this, &UFoo::Bar)
// passes the pointer and the name Bar. Write the method out in full at the call; a variable
// holding the pointer would put the variable's own name into the text.
#define BindDynamic(UserObject, FuncName) __Internal_BindDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// Written after a dot, as in OnHit.AddDynamic(this, &UFoo::Bar), where the macro expands to the
// member call. Macros ignore scope, so another function called AddDynamic would be rewritten too.
#define AddDynamic(UserObject, FuncName) __Internal_AddDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName) __Internal_AddUniqueDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// Spell the same method as when adding, because the name taken from the text is what finds the
// entry.
#define RemoveDynamic(UserObject, FuncName) __Internal_RemoveDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName) __Internal_IsAlreadyBound(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))

// Keeps a list with commas together as one macro argument: the commas inside its parentheses do
// not split the outer call, and the parentheses are gone once it expands.
#define FUNC_CONCAT(...) __VA_ARGS__

// The delegate classes; each hands its call to the wrapper the header tool wrote, which packs the
// parameter record and calls through reflection.
#define FUNC_DECLARE_DYNAMIC_DELEGATE(TWeakPtr, DynamicDelegateName, ExecFunction, FuncParamList, FuncParamPassThru, RetValType, ...) \
	class DynamicDelegateName : public TBaseDynamicDelegate<TWeakPtr, RetValType, ##__VA_ARGS__>                                  \
	{                                                                                                                            \
	public:                                                                                                                      \
		DynamicDelegateName() = default;                                                                                         \
		explicit DynamicDelegateName(const TScriptDelegate<>& InScriptDelegate)                                                  \
			: TBaseDynamicDelegate<TWeakPtr, RetValType, ##__VA_ARGS__>(InScriptDelegate)                                        \
		{                                                                                                                        \
		}                                                                                                                        \
		RetValType Execute(FuncParamList) const { return ExecFunction(FuncParamPassThru); }                                     \
	};

// The form without a result. Execute goes to the wrapper without testing the binding, while
// ExecuteIfBound tests it first and answers whether the call was made. The form with a result has
// no such method, so its callers test IsBound themselves. With no parameter types, ##__VA_ARGS__
// also removes the comma before it, leaving a valid template argument list.
#define FUNC_DECLARE_DYNAMIC_DELEGATE_VOID(TWeakPtr, DynamicDelegateName, ExecFunction, FuncParamList, FuncParamPassThru, ...) \
	class DynamicDelegateName : public TBaseDynamicDelegate<TWeakPtr, void, ##__VA_ARGS__>                                   \
	{                                                                                                                       \
	public:                                                                                                                 \
		DynamicDelegateName() = default;                                                                                    \
		explicit DynamicDelegateName(const TScriptDelegate<>& InScriptDelegate)                                             \
			: TBaseDynamicDelegate<TWeakPtr, void, ##__VA_ARGS__>(InScriptDelegate)                                         \
		{                                                                                                                   \
		}                                                                                                                   \
		void Execute(FuncParamList) const { ExecFunction(FuncParamPassThru); }                                              \
		bool ExecuteIfBound(FuncParamList) const                                                                            \
		{                                                                                                                   \
			if (this->IsBound())                                                                                            \
			{                                                                                                               \
				ExecFunction(FuncParamPassThru);                                                                            \
				return true;                                                                                                \
			}                                                                                                               \
			return false;                                                                                                   \
		}                                                                                                                   \
	};

// Broadcast makes one call to the wrapper and hands it the whole list. The return type is fixed to
// void, since several bound functions could not share one result.
#define FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(TWeakPtr, DynamicMulticastDelegateName, ExecFunction, FuncParamList, FuncParamPassThru, ...) \
	class DynamicMulticastDelegateName : public TBaseDynamicMulticastDelegate<TWeakPtr, void, ##__VA_ARGS__>                          \
	{                                                                                                                                \
	public:                                                                                                                          \
		DynamicMulticastDelegateName() = default;                                                                                    \
		explicit DynamicMulticastDelegateName(const TMulticastScriptDelegate<>& InMulticastScriptDelegate)                           \
			: TBaseDynamicMulticastDelegate<TWeakPtr, void, ##__VA_ARGS__>(InMulticastScriptDelegate)                                \
		{                                                                                                                            \
		}                                                                                                                            \
		void Broadcast(FuncParamList) const { ExecFunction(FuncParamPassThru); }                                                     \
	};

#define UE_DYNAMIC_DELEGATE_BODY(Name) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)

// The generated part expands ahead of the class, so a wrapper declared there is visible to the
// class's inline methods. The empty argument is the parameter list: FOnDone gets Broadcast()
// calling FOnDone_DelegateWrapper(*this).
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName) \
	UE_DYNAMIC_DELEGATE_BODY(DelegateName) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(FWeakObjectPtr, DelegateName, DelegateName##_DelegateWrapper, , FUNC_CONCAT(*this))
// Param1Name does not appear in the expansion, where the parameter is called InParam1. The type
// must hold no bare comma: TMap<int32, FString> would be split into two macro arguments, so such a
// type needs an alias.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type, Param1Name) \
	UE_DYNAMIC_DELEGATE_BODY(DelegateName) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(FWeakObjectPtr, DelegateName, DelegateName##_DelegateWrapper, FUNC_CONCAT(Param1Type InParam1), FUNC_CONCAT(*this, InParam1), Param1Type)
// Each type is given twice, once in the parameter list of Broadcast and once in the trailing list
// that becomes ParamTypes; the order must match in both.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name) \
	UE_DYNAMIC_DELEGATE_BODY(DelegateName) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(FWeakObjectPtr, DelegateName, DelegateName##_DelegateWrapper, FUNC_CONCAT(Param1Type InParam1, Param2Type InParam2), FUNC_CONCAT(*this, InParam1, InParam2), Param1Type, Param2Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name) \
	UE_DYNAMIC_DELEGATE_BODY(DelegateName) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(FWeakObjectPtr, DelegateName, DelegateName##_DelegateWrapper, FUNC_CONCAT(Param1Type InParam1, Param2Type InParam2, Param3Type InParam3), FUNC_CONCAT(*this, InParam1, InParam2, InParam3), Param1Type, Param2Type, Param3Type)
// A form for more parameters has to extend three lists together: the declared parameters, the
// arguments passed on after *this, and the trailing types.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name) \
	UE_DYNAMIC_DELEGATE_BODY(DelegateName) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(FWeakObjectPtr, DelegateName, DelegateName##_DelegateWrapper, FUNC_CONCAT(Param1Type InParam1, Param2Type InParam2, Param3Type InParam3, Param4Type InParam4), FUNC_CONCAT(*this, InParam1, InParam2, InParam3, InParam4), Param1Type, Param2Type, Param3Type, Param4Type)

// Single binding without a result, so the class also gets ExecuteIfBound.
#define DECLARE_DYNAMIC_DELEGATE(DelegateName) \
	UE_DYNAMIC_DELEGATE_BODY(DelegateName) FUNC_DECLARE_DYNAMIC_DELEGATE_VOID(FWeakObjectPtr, DelegateName, DelegateName##_DelegateWrapper, , FUNC_CONCAT(*this))
#define DECLARE_DYNAMIC_DELEGATE_OneParam(DelegateName, Param1Type, Param1Name) \
	UE_DYNAMIC_DELEGATE_BODY(DelegateName) FUNC_DECLARE_DYNAMIC_DELEGATE_VOID(FWeakObjectPtr, DelegateName, DelegateName##_DelegateWrapper, FUNC_CONCAT(Param1Type InParam1), FUNC_CONCAT(*this, InParam1), Param1Type)
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name) \
	UE_DYNAMIC_DELEGATE_BODY(DelegateName) FUNC_DECLARE_DYNAMIC_DELEGATE_VOID(FWeakObjectPtr, DelegateName, DelegateName##_DelegateWrapper, FUNC_CONCAT(Param1Type InParam1, Param2Type InParam2), FUNC_CONCAT(*this, InParam1, InParam2), Param1Type, Param2Type)
// The result type comes first here, before the delegate's name, but moves behind the argument
// lists in the inner macro, where it becomes RetValType.
#define DECLARE_DYNAMIC_DELEGATE_RetVal(ReturnValueType, DelegateName) \
	UE_DYNAMIC_DELEGATE_BODY(DelegateName) FUNC_DECLARE_DYNAMIC_DELEGATE(FWeakObjectPtr, DelegateName, DelegateName##_DelegateWrapper, , FUNC_CONCAT(*this), ReturnValueType)
// ReturnValueType must stay ahead of Param1Type at the end of the inner call: the first fills
// RetValType and the rest become the parameter types.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(ReturnValueType, DelegateName, Param1Type, Param1Name) \
	UE_DYNAMIC_DELEGATE_BODY(DelegateName) FUNC_DECLARE_DYNAMIC_DELEGATE(FWeakObjectPtr, DelegateName, DelegateName##_DelegateWrapper, FUNC_CONCAT(Param1Type InParam1), FUNC_CONCAT(*this, InParam1), ReturnValueType, Param1Type)
