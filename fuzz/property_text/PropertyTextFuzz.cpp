// Property text import against any bytes: the first byte picks a property of UPropertyTextFuzzTarget, the rest is the
// text (UTF-8). Import must never fault; what it accepts must export to a text that imports again and exports the same.

#include "PropertyTextFuzzTarget.h"

#include "CoreMinimal.h"
#include "Misc/FileHelper.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace
{
	UPropertyTextFuzzTarget* GFirst = nullptr;
	UPropertyTextFuzzTarget* GSecond = nullptr;
	TArray<FProperty*> GProperties;

	void SetUp()
	{
		ProcessNewlyLoadedUObjects();
		GFirst = NewObject<UPropertyTextFuzzTarget>(GetTransientPackage(), TEXT("First"));
		GSecond = NewObject<UPropertyTextFuzzTarget>(GetTransientPackage(), TEXT("Second"));
		GFirst->AddToRoot();
		GSecond->AddToRoot();
		for (TFieldIterator<FProperty> It(UPropertyTextFuzzTarget::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			GProperties.Add(*It);
		}
	}

	// The text with every character outside printable ASCII written as \uXXXX.
	std::string Escaped(const FString& Text)
	{
		std::string Result;
		for (TCHAR Character : Text)
		{
			if (Character >= 0x20 && Character < 0x7f && Character != '\\')
			{
				Result.push_back(static_cast<char>(Character));
			}
			else
			{
				char Code[8];
				std::snprintf(Code, sizeof(Code), "\\u%04x", static_cast<unsigned>(Character));
				Result += Code;
			}
		}
		return Result;
	}

	[[noreturn]] void Fail(const FProperty* Property, const TCHAR* What, const FString& Input, const FString& Exported, const FString& Again)
	{
		std::fprintf(stderr, "property %s: %s\n  input:    [%s]\n  exported: [%s]\n  again:    [%s]\n", TCHAR_TO_UTF8(*Property->GetName()),
			TCHAR_TO_UTF8(What), Escaped(Input).c_str(), Escaped(Exported).c_str(), Escaped(Again).c_str());
		__builtin_trap();
	}

	FString ExportValue(FProperty* Property, UPropertyTextFuzzTarget* Object, int32 Index, int32 PortFlags)
	{
		FString Text;
		Property->ExportText_InContainer(Index, Text, Object, nullptr, Object, PortFlags);
		return Text;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (!GFirst)
	{
		SetUp();
	}
	if (Size < 1 || Size > (1u << 16) || GProperties.Num() == 0)
	{
		return 0;
	}
	FProperty* Property = GProperties[Data[0] % GProperties.Num()];
	const int32 PortFlags = (Data[0] & 0x80) ? PPF_Delimited : PPF_None;
	const int32 Index = Property->ArrayDim > 1 ? (Data[0] >> 5) % Property->ArrayDim : 0;
	FString Text;
	FFileHelper::BufferToString(Text, Data + 1, static_cast<int32>(Size - 1));

	void* First = Property->ContainerPtrToValuePtr<void>(GFirst, Index);
	void* Second = Property->ContainerPtrToValuePtr<void>(GSecond, Index);
	Property->ClearValue(First);
	if (!Property->ImportText_Direct(*Text, First, GFirst, PortFlags))
	{
		return 0;
	}
	const FString Exported = ExportValue(Property, GFirst, Index, PortFlags);
	Property->ClearValue(Second);
	if (!Property->ImportText_Direct(*Exported, Second, GSecond, PortFlags))
	{
		Fail(Property, TEXT("the export does not import"), Text, Exported, FString());
	}
	// Exports are compared, not values: a number may be rounded by its first export.
	const FString Again = ExportValue(Property, GSecond, Index, PortFlags);
	if (Again != Exported)
	{
		Fail(Property, TEXT("the export changes on a second round"), Text, Exported, Again);
	}
	return 0;
}
