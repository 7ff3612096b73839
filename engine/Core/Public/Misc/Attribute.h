/*
 * Lets a consumer read a setting the same way whether it was given as a value or as a delegate. A
 * bound getter writes its result into the same field that Set fills, so reading can change the
 * stored value. Set and Bind replace each other's source.
 */
#pragma once

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

// A value that is either stored or fetched through a getter each time it is read.
template<typename ObjectType>
class TAttribute
{
public:
	using FGetter = TDelegate<ObjectType()>;

	TAttribute()
		: Value()
		, bIsSet(false)
	{
	}

	// TAttribute itself is excluded so that copying an attribute uses the copy constructor and
	// keeps its getter.
	template<typename OtherType, typename = std::enable_if_t<std::is_constructible_v<ObjectType, const OtherType&> && !std::is_same_v<std::decay_t<OtherType>, TAttribute>>>
	TAttribute(const OtherType& InInitialValue)
		: Value(InInitialValue)
		, bIsSet(true)
	{
	}

	TAttribute(ObjectType&& InInitialValue)
		: Value(MoveTemp(InInitialValue))
		, bIsSet(true)
	{
	}

	[[nodiscard]] static TAttribute Create(const FGetter& InGetter)
	{
		TAttribute Attribute;
		Attribute.Bind(InGetter);
		return Attribute;
	}

	template<typename FunctorType>
	[[nodiscard]] static TAttribute CreateLambda(FunctorType&& InCallable)
	{
		return Create(FGetter::CreateLambda(Forward<FunctorType>(InCallable)));
	}

	template<typename OtherType>
	void Set(OtherType&& InNewValue)
	{
		// Without this the next Get would overwrite the new value with the getter's result.
		Getter.Unbind();
		Value = Forward<OtherType>(InNewValue);
		bIsSet = true;
	}

	void Bind(const FGetter& InGetter)
	{
		// Value is not touched here; the getter first runs on the next Get.
		bIsSet = true;
		Getter = InGetter;
	}

	// A getter whose object has gone keeps answering with the last value it gave.
	const ObjectType& Get() const
	{
		if (Getter.IsBound())
		{
			Value = Getter.Execute();
		}
		return Value;
	}

	const ObjectType& Get(const ObjectType& DefaultValue) const { return bIsSet ? Get() : DefaultValue; }

	bool IsSet() const { return bIsSet; }
	bool IsBound() const { return Getter.IsBound(); }
	const FGetter& GetBinding() const { return Getter; }

private:
	// Mutable because the const Get refreshes it. References returned by Get point here and see
	// later refreshes.
	mutable ObjectType Value;
	bool bIsSet;
	FGetter Getter;
};
