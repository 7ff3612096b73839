#pragma once

#include "UObject/ContentClass.h"

#include <initializer_list>

// A content class whose events each set a flag of the event's name with "b" before it.
inline UClass* ContentClassNoting(const TCHAR* ClassName, UClass* Parent, std::initializer_list<const TCHAR*> Events)
{
	FContentClassBuilder Builder(ClassName, Parent);
	for (const TCHAR* Event : Events)
	{
		FString Flag(TEXT("b"));
		Flag += Event;
		Builder.AddVariable(FName(*Flag), FContentPropertyType::Bool());
		Builder.AddFunction(FName(Event)).Code().Let().Instance(FName(*Flag)).Bool(true).Return().Nothing();
	}
	return Builder.Build();
}
