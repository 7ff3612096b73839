#include "CoreMinimal.h"
#include "Misc/ConfigFile.h"
#include "Misc/FileHelper.h"

#include <cstddef>
#include <cstdint>

namespace
{
	const FConfigSection* FindIgnoringCase(const FConfigFile& File, const FString& Name)
	{
		return File.FindSection(Name);
	}

	bool SameValues(const TArray<FString>& A, const TArray<FString>& B)
	{
		if (A.Num() != B.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < A.Num(); ++Index)
		{
			if (!A[Index].Equals(B[Index], ESearchCase::CaseSensitive) || A[Index].Len() != B[Index].Len())
			{
				return false;
			}
		}
		return true;
	}

	// Every section and key of Expected is in Actual with the same values, and Actual holds no other keys. Actual may
	// hold extra empty sections: a difference cannot remove a section, only empty it.
	bool SameContent(const FConfigFile& Expected, const FConfigFile& Actual)
	{
		for (const FConfigFile::FNamedSection& Named : Expected.GetSections())
		{
			const FConfigSection* Other = FindIgnoringCase(Actual, Named.Name);
			if (!Other || Other->Num() != Named.Section.Num())
			{
				return false;
			}
			for (const FConfigSection::FEntry& Entry : Named.Section.GetEntries())
			{
				const TArray<FString>* Values = Other->FindValues(Entry.Key);
				if (!Values || !SameValues(*Values, Entry.Values))
				{
					return false;
				}
			}
		}
		for (const FConfigFile::FNamedSection& Named : Actual.GetSections())
		{
			if (!FindIgnoringCase(Expected, Named.Name) && Named.Section.Num() != 0)
			{
				return false;
			}
		}
		return true;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size > (1u << 20))
	{
		return 0;
	}
	FString Text;
	FFileHelper::BufferToString(Text, Data, static_cast<int32>(Size));

	FConfigFile File;
	File.CombineFromBuffer(Text);

	// What the writer puts out reads back as the same file.
	FConfigFile Reread;
	Reread.CombineFromBuffer(File.WriteToString());
	if (!(Reread == File))
	{
		__builtin_trap();
	}

	// A user's file is the difference over the defaults; layered over them it gives the file again. The first half
	// of the input stands in for the defaults.
	FString FirstHalf;
	FFileHelper::BufferToString(FirstHalf, Data, static_cast<int32>(Size / 2));
	FConfigFile Defaults;
	Defaults.CombineFromBuffer(FirstHalf);
	FConfigFile Layered = Defaults;
	Layered.CombineFromBuffer(File.MakeDifferenceText(Defaults));
	if (!SameContent(File, Layered))
	{
		__builtin_trap();
	}
	return 0;
}
