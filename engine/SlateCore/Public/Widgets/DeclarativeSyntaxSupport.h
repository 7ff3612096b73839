/*
 * Turns one chained expression into a finished widget. SNew and SAssignNew put a TDecl, which owns
 * the new widget, on the left of <<= and a fresh FArguments on the right. The dots, brackets and
 * pluses written after the macro act on the FArguments, whose setters return it so that the chain
 * can go on. The <<= operator then hands the filled arguments to SWidgetConstruct and Construct,
 * in that order, and yields the shared reference. The SLATE_ macros generate the argument members,
 * named with a leading underscore, and their setters.
 */
#pragma once

#include "CoreMinimal.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

#include <tuple>
#include <type_traits>

// The declarative way widgets are made:
//
//     SNew(SButton)
//         .OnClicked(this, &SMyWidget::HandleClicked)
//         [
//             SNew(SMyLabel)
//         ]
//
// Each widget declares its arguments between SLATE_BEGIN_ARGS and SLATE_END_ARGS; SNew fills them in,
// creates the widget, applies the arguments every widget takes and then calls the widget's Construct.

// A child widget argument that always holds a widget: the null widget until one is given.
struct TAlwaysValidWidget
{
	// A TSharedRef has no null state, so it needs a widget from the start; readers of the argument
	// can then attach it without a check.
	TAlwaysValidWidget()
		: Widget(SNullWidget::NullWidget)
	{
	}

	TSharedRef<SWidget> Widget;
};

// Not a template, so that SWidgetConstruct can take the arguments of any widget type through one
// base. The defaults are enabled and Visible.
struct FSlateBaseNamedArgs
{
	TAttribute<bool> _IsEnabled = true;
	TAttribute<EVisibility> _Visibility = EVisibility();
};

// Takes the widget type so that the setters here can return that widget's own FArguments.
// Returning this base would end the chain, as the widget's own setters could not follow IsEnabled
// or Visibility.
template<typename WidgetType>
struct TSlateBaseNamedArgs : public FSlateBaseNamedArgs
{
	using WidgetArgsType = typename WidgetType::FArguments;

	WidgetArgsType& IsEnabled(TAttribute<bool> InAttribute)
	{
		_IsEnabled = MoveTemp(InAttribute);
		return Me();
	}

	// The functor is stored and runs again whenever the attribute is read, so anything it captures
	// by reference must outlive the widget that receives it.
	template<typename FunctorType>
	WidgetArgsType& IsEnabled_Lambda(FunctorType&& InFunctor)
	{
		_IsEnabled = TAttribute<bool>::CreateLambda(Forward<FunctorType>(InFunctor));
		return Me();
	}

	WidgetArgsType& Visibility(TAttribute<EVisibility> InAttribute)
	{
		_Visibility = MoveTemp(InAttribute);
		return Me();
	}

	template<typename FunctorType>
	WidgetArgsType& Visibility_Lambda(FunctorType&& InFunctor)
	{
		_Visibility = TAttribute<EVisibility>::CreateLambda(Forward<FunctorType>(InFunctor));
		return Me();
	}

	// The cast holds because SLATE_BEGIN_ARGS derives FArguments from this template, instantiated
	// for the same widget.
	WidgetArgsType& Me() { return static_cast<WidgetArgsType&>(*this); }
};

// Stops right after the constructor's name, so the text that follows the macro is its initialiser
// list and body; a widget with no defaults still has to write the braces. That list may name
// members such as _Title that the macros below it declare. The public access it opens stays in
// force after SLATE_END_ARGS.
#define SLATE_BEGIN_ARGS(InWidgetType)                                  \
public:                                                                 \
	struct FArguments : public TSlateBaseNamedArgs<InWidgetType>        \
	{                                                                   \
		using WidgetArgsType = FArguments;                              \
		using WidgetType = InWidgetType;                                \
		FArguments()

#define SLATE_END_ARGS() \
	};

// Declares a plain value, so SLATE_ARGUMENT(FVector2D, ClientSize) yields the member _ClientSize
// and the setter ClientSize(...). The member has no initialiser of its own: a number, bool or raw
// pointer needs one in the FArguments() list, or it is indeterminate when the caller leaves it
// out.
#define SLATE_ARGUMENT(ArgType, ArgName)       \
	ArgType _##ArgName;                        \
	WidgetArgsType& ArgName(ArgType InArg)     \
	{                                          \
		_##ArgName = MoveTemp(InArg);          \
		return *this;                          \
	}

// Declares a value that may be a constant or a function asked again at each read. A widget that
// should follow later changes has to keep the TAttribute itself; storing the result of Get freezes
// it.
#define SLATE_ATTRIBUTE(AttrType, AttrName)                                                  \
	TAttribute<AttrType> _##AttrName;                                                        \
	WidgetArgsType& AttrName(TAttribute<AttrType> InAttribute)                               \
	{                                                                                        \
		_##AttrName = MoveTemp(InAttribute);                                                 \
		return *this;                                                                        \
	}                                                                                        \
	template<typename FunctorType>                                                           \
	WidgetArgsType& AttrName##_Lambda(FunctorType&& InFunctor)                               \
	{                                                                                        \
		_##AttrName = TAttribute<AttrType>::CreateLambda(Forward<FunctorType>(InFunctor));   \
		return *this;                                                                        \
	}

// A method bound through a raw object pointer holds the object weakly when it is shared (widgets),
// and otherwise as an engine object.
#define SLATE_EVENT(DelegateName, EventName)                                                                           \
	DelegateName _##EventName;                                                                                         \
	WidgetArgsType& EventName(const DelegateName& InDelegate)                                                          \
	{                                                                                                                  \
		_##EventName = InDelegate;                                                                                     \
		return *this;                                                                                                  \
	}                                                                                                                  \
	template<typename FunctorType, typename... VarTypes>                                                               \
	WidgetArgsType& EventName##_Lambda(FunctorType&& InFunctor, VarTypes&&... Vars)                                    \
	{                                                                                                                  \
		_##EventName = DelegateName::CreateLambda(Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...);        \
		return *this;                                                                                                  \
	}                                                                                                                  \
	template<typename UserClass, typename MethodType, typename... VarTypes>                                            \
	WidgetArgsType& EventName##_Raw(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)                    \
	{                                                                                                                  \
		_##EventName = DelegateName::CreateRaw(InUserObject, InFunc, Forward<VarTypes>(Vars)...);                      \
		return *this;                                                                                                  \
	}                                                                                                                  \
	template<typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>                              \
	WidgetArgsType& EventName(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodType InFunc, VarTypes&&... Vars) \
	{                                                                                                                  \
		_##EventName = DelegateName::CreateSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...);                    \
		return *this;                                                                                                  \
	}                                                                                                                  \
	template<typename UserClass, typename MethodType, typename... VarTypes>                                            \
	WidgetArgsType& EventName(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)                          \
	{                                                                                                                  \
		if constexpr (requires { InUserObject->AsShared(); })                                                          \
		{                                                                                                              \
			_##EventName = DelegateName::CreateSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...);                   \
		}                                                                                                              \
		else                                                                                                           \
		{                                                                                                              \
			_##EventName = DelegateName::CreateUObject(InUserObject, InFunc, Forward<VarTypes>(Vars)...);              \
		}                                                                                                              \
		return *this;                                                                                                  \
	}

// The unnamed child given in square brackets.
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName)                     \
	TAlwaysValidWidget _##SlotName;                                       \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)       \
	{                                                                     \
		_##SlotName.Widget = InChild;                                     \
		return static_cast<DeclarationType&>(*this);                      \
	}

// Slots added with "+ SPanelType::Slot()"; the panel's Construct moves them out of the arguments.
#define SLATE_SLOT_ARGUMENT(SlotType, SlotName)                                        \
	TArray<typename SlotType::FSlotArguments> _##SlotName;                             \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments& SlotToAdd)            \
	{                                                                                  \
		_##SlotName.Add(MoveTemp(SlotToAdd));                                          \
		return *this;                                                                  \
	}                                                                                  \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments&& SlotToAdd)           \
	{                                                                                  \
		_##SlotName.Add(MoveTemp(SlotToAdd));                                          \
		return *this;                                                                  \
	}

// Holds a widget between its creation and its Construct, together with the extra arguments given
// to SNew after the type. MakeShared gets no arguments, so a widget needs a default constructor
// and takes its parameters in Construct.
template<typename WidgetType, typename... RequiredArgTypes>
class TDecl
{
public:
	explicit TDecl(RequiredArgTypes&&... InRequiredArgs)
		: Widget(MakeShared<WidgetType>())
		, RequiredArgs(Forward<RequiredArgTypes>(InRequiredArgs)...)
	{
	}

	// Sets the caller's variable before Construct runs, so code reached from Construct can already
	// use it. The returned reference is to the same temporary, which lives until the end of the
	// full expression.
	template<typename ExposeAsWidgetType>
	TDecl&& Expose(TSharedPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return MoveTemp(*this);
	}

	// For a variable that cannot be null: it already refers to some widget, and that reference is
	// released here.
	template<typename ExposeAsWidgetType>
	TDecl&& Expose(TSharedRef<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return MoveTemp(*this);
	}

	TSharedRef<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs) &&
	{
		// Comes first so that Construct finds the common state in place and has the last word if
		// it sets the enabled state or visibility itself.
		Widget->SWidgetConstruct(InArgs);
		// Unpacks the tuple behind InArgs: SNew(SFoo, A, B) ends in Construct(InArgs, A, B). The
		// extra arguments are passed as lvalues, so a Construct parameter that is an rvalue
		// reference to the stored type does not bind.
		std::apply([this, &InArgs](auto&... Args) { Widget->Construct(InArgs, Args...); }, RequiredArgs);
		return Widget;
	}

private:
	TSharedRef<WidgetType> Widget;
	// Decayed, so the tuple owns copies and not references. If Construct writes through a
	// reference parameter, it changes this copy and not the caller's variable.
	std::tuple<std::decay_t<RequiredArgTypes>...> RequiredArgs;
};

// Only WidgetType is named by the macros; the rest is deduced here. An lvalue arrives as T& and a
// temporary as T, so Forward copies the first into the tuple and moves the second.
template<typename WidgetType, typename... RequiredArgTypes>
TDecl<WidgetType, RequiredArgTypes...> MakeTDecl(RequiredArgTypes&&... InRequiredArgs)
{
	return TDecl<WidgetType, RequiredArgTypes...>(Forward<RequiredArgTypes>(InRequiredArgs)...);
}

// Must end in FArguments() so that what the caller writes next applies to the arguments. As <<=
// binds more loosely than the dot, brackets and plus, SNew(SFoo) + A + B groups as
// MakeTDecl<SFoo>() <<= ((FArguments() + A) + B). The right side of <<= is evaluated first, so
// nested children are complete before the outer widget is created.
#define SNew(WidgetType, ...) MakeTDecl<WidgetType>(__VA_ARGS__) <<= typename WidgetType::FArguments()
// ExposeAs is assigned after the arguments are evaluated but before Construct, so a child in the
// brackets that copies the variable still gets its old value.
#define SAssignNew(ExposeAs, WidgetType, ...) MakeTDecl<WidgetType>(__VA_ARGS__).Expose(ExposeAs) <<= typename WidgetType::FArguments()
