/*
 * Collects the shared sentinel values, constructor tags, search options and small preprocessor
 * helpers used across the engine.
 */
#pragma once

#include "HAL/Platform.h"

enum { INDEX_NONE = -1 };
enum { UNICODE_BOM = 0xfeff };

enum EForceInit
{
	ForceInit,
	ForceInitToZero
};

enum ENoInit
{
	NoInit
};

enum EInPlace
{
	InPlace
};

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

enum class EAllowShrinking : uint8
{
	No,
	Yes,
	Default = Yes,
};

/* ArrayCountHelper needs no body because it is only named inside sizeof. For an array of 5 its
   return type is 6 chars, and 6 - 1 gives 5; a pointer does not compile. */
#define UE_ARRAY_COUNT(Array) (sizeof(::UE::Core::Private::ArrayCountHelper(Array)) - 1)

namespace UE::Core::Private
{
	template<typename T, SIZE_T N>
	char (&ArrayCountHelper(const T (&)[N]))[N + 1];
}

#define UE_PTRDIFF_TO_INT32(Value) static_cast<int32>(Value)
#define UE_PTRDIFF_TO_UINT32(Value) static_cast<uint32>(Value)
#define PREPROCESSOR_JOIN_INNER(A, B) A##B
#define PREPROCESSOR_JOIN(A, B) PREPROCESSOR_JOIN_INNER(A, B)
#define PREPROCESSOR_TO_STRING_INNER(x) #x
#define PREPROCESSOR_TO_STRING(x) PREPROCESSOR_TO_STRING_INNER(x)
