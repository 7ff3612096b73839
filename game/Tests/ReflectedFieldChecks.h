#pragma once

#include "QuorvaneTestHelpers.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

// A reflected member as a test expects it: its name, its kind of property, and the flags it
// carries among those the test checks.
struct FExpectedField
{
	const TCHAR* Name;
	FFieldClass* (*Kind)();
	EPropertyFlags Flags;
};

template<typename T>
FFieldClass* KindOf()
{
	return T::StaticClass();
}

// The structure's own reflected members in declaration order, each of its kind and carrying
// exactly its flags among Checked. OutOwn, when given, receives the members in that order.
inline void ExpectOwnFields(const UStruct* Struct, EPropertyFlags Checked, const TArray<FExpectedField>& Fields, TArray<const FProperty*>* OutOwn = nullptr)
{
	TArray<const FProperty*> Own;
	for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Own.Add(*It);
	}
	ASSERT_EQ(Own.Num(), Fields.Num());
	for (int32 Index = 0; Index < Fields.Num(); ++Index)
	{
		SCOPED_TRACE(Utf8(Fields[Index].Name));
		EXPECT_EQ(Utf8(Own[Index]->GetName()), Utf8(Fields[Index].Name));
		EXPECT_EQ(Own[Index]->GetClass(), Fields[Index].Kind());
		EXPECT_EQ(Own[Index]->PropertyFlags & Checked, Fields[Index].Flags);
	}
	if (OutOwn)
	{
		*OutOwn = MoveTemp(Own);
	}
}
