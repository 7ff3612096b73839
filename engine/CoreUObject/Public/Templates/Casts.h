#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"

#include <type_traits>

class UObject;
class UClass;

namespace UE::CoreUObject::Private
{
	COREUOBJECT_API bool ObjectIsA(const UObject* Object, const UClass* Class);
	COREUOBJECT_API UClass* GetObjectClass(const UObject* Object);
	COREUOBJECT_API void ReportFailedCast(const UObject* Object, const UClass* Target);
}

// The object as a To, or null when it is null or not a To.
template<class To, class From>
To* Cast(From* Src)
{
	using ToType = std::remove_cv_t<To>;
	return Src && UE::CoreUObject::Private::ObjectIsA((const UObject*)Src, ToType::StaticClass()) ? (To*)Src : nullptr;
}

template<class To, class From>
To* Cast(const TObjectPtr<From>& Src)
{
	return Cast<To>(Src.Get());
}

template<class To, class From>
To* ExactCast(From* Src)
{
	using ToType = std::remove_cv_t<To>;
	return Src && UE::CoreUObject::Private::GetObjectClass((const UObject*)Src) == ToType::StaticClass() ? (To*)Src : nullptr;
}

enum class ECastCheckedType : uint8
{
	NullAllowed,
	NullChecked
};

// As Cast, but stops when the object is not a To (and, unless allowed, when it is null).
template<class To, class From>
To* CastChecked(From* Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	To* Result = Cast<To>(Src);
	if (!Result && (Src || CheckType == ECastCheckedType::NullChecked))
	{
		UE::CoreUObject::Private::ReportFailedCast((const UObject*)Src, std::remove_cv_t<To>::StaticClass());
	}
	return Result;
}

template<class To, class From>
To* CastChecked(const TObjectPtr<From>& Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	return CastChecked<To>(Src.Get(), CheckType);
}
