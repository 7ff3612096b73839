/*
 * Stores each distinct name text once, ignoring case, so that an FName is just a table index plus
 * a number. Creating a name splits off a trailing number such as _12, then finds or adds the
 * remaining text under a lock; turning it back into text reads the entry and appends the number.
 * Entries live in fixed chunks that are not moved or freed. Index 0 is None, which also stands for
 * an empty name and for a failed find.
 */
#include "UObject/NameTypes.h"

#include "Containers/StringConv.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace
{
	// Entries never move once written, so a name's text is read without taking the lock.
	class FNameTable
	{
	public:
		// A chunk has 4096 entries and there may be 16384 chunks, so about 67 million names fit.
		// Index 5000 is chunk 1, slot 904.
		static constexpr uint32 ChunkBits = 12;
		static constexpr uint32 ChunkSize = 1u << ChunkBits;
		static constexpr uint32 MaxChunks = 1u << 14;

		// Never destroyed: names stay readable while other static objects shut down.
		static FNameTable& Get()
		{
			static FNameTable* Table = new FNameTable;
			return *Table;
		}

		const FString& Entry(uint32 Index) const
		{
			// The acquire pairs with the release store in FindOrAdd, so a thread that sees the
			// chunk pointer also sees its strings constructed.
			return Chunks[Index >> ChunkBits].load(std::memory_order_acquire)[Index & (ChunkSize - 1)];
		}

		// Returns the index of the plain name; INDEX_NONE when FindOnly and it is not in the table.
		int32 FindOrAdd(const TCHAR* Name, int32 Len, EFindName FindType)
		{
			std::u16string Key(Name, static_cast<size_t>(Len));
			for (char16_t& Char : Key)
			{
				Char = FChar::ToLower(Char);
			}
			{
				std::shared_lock Lock(Mutex);
				const auto Found = Lookup.find(Key);
				if (Found != Lookup.end())
				{
					// Keys are lower-cased, so a replacement changes the casing of the stored text
					// and keeps the index.
					if (FindType == FNAME_Replace_Not_Safe_For_Threading)
					{
						const_cast<FString&>(Entry(Found->second)) = FString(Len, Name);
					}
					return static_cast<int32>(Found->second);
				}
				if (FindType == FNAME_Find)
				{
					return INDEX_NONE;
				}
			}
			// A shared lock cannot be upgraded, so it is released first. Another thread may add
			// the same name in between, hence the second lookup.
			std::unique_lock Lock(Mutex);
			const auto Found = Lookup.find(Key);
			if (Found != Lookup.end())
			{
				return static_cast<int32>(Found->second);
			}
			const uint32 Index = NumEntries;
			checkf((Index >> ChunkBits) < MaxChunks, TEXT("Name table is full"));
			FString* Chunk = Chunks[Index >> ChunkBits].load(std::memory_order_relaxed);
			if (!Chunk)
			{
				Chunk = new FString[ChunkSize];
				Chunks[Index >> ChunkBits].store(Chunk, std::memory_order_release);
			}
			Chunk[Index & (ChunkSize - 1)] = FString(Len, Name);
			Lookup.emplace(MoveTemp(Key), Index);
			NumEntries = Index + 1;
			return static_cast<int32>(Index);
		}

		int32 Num() const
		{
			std::shared_lock Lock(Mutex);
			return static_cast<int32>(NumEntries);
		}

	private:
		std::unique_ptr<std::atomic<FString*>[]> Chunks{new std::atomic<FString*>[MaxChunks]()};
		std::unordered_map<std::u16string, uint32> Lookup;
		uint32 NumEntries = 0;
		mutable std::shared_mutex Mutex;

		// Runs before other adds can, which gives None index 0, the value Init falls back to.
		FNameTable() { FindOrAdd(TEXT("None"), 4, FNAME_Add); }
	};

	// "Name_12" is "Name" with external number 12; leading zeros, like "Name_01", stay in the name.
	int32 SplitNumber(const TCHAR* Name, int32& Len)
	{
		// For "Name_12", Digits is 2 and UnderscorePos is 4, so Len becomes 4 and the number is
		// 12. "_12" stays whole, since its plain part would be empty, while "Name_0" does split.
		int32 Digits = 0;
		while (Digits < Len && FChar::IsDigit(Name[Len - 1 - Digits]))
		{
			++Digits;
		}
		const int32 UnderscorePos = Len - 1 - Digits;
		if (Digits == 0 || Digits > 10 || UnderscorePos < 1 || Name[UnderscorePos] != TEXT('_'))
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		if (Digits > 1 && Name[Len - Digits] == TEXT('0'))
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		int64 Value = 0;
		for (int32 Index = Len - Digits; Index < Len; ++Index)
		{
			Value = Value * 10 + (Name[Index] - TEXT('0'));
		}
		// Ten digits can reach 9999999999, which int64 holds; from 2147483647 up the suffix stays
		// in the text.
		if (Value >= 0x7fffffff)
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		Len = UnderscorePos;
		return NAME_EXTERNAL_TO_INTERNAL(static_cast<int32>(Value));
	}
}

void FName::Init(const TCHAR* Name, int32 Len, EFindName FindType, bool bSplitNumber)
{
	ComparisonIndex = 0;
	Number = NAME_NO_NUMBER_INTERNAL;
	if (!Name || Len <= 0)
	{
		return;
	}
	// SplitNumber shortens Len, so it must run before the lookup: a find of "Foo_3" succeeds once
	// "Foo" is in the table.
	const int32 InternalNumber = bSplitNumber ? SplitNumber(Name, Len) : NAME_NO_NUMBER_INTERNAL;
	const int32 Index = FNameTable::Get().FindOrAdd(Name, Len, FindType);
	if (Index == INDEX_NONE)
	{
		return;
	}
	ComparisonIndex = static_cast<uint32>(Index);
	Number = InternalNumber;
}

void FName::InitAnsi(const ANSICHAR* Name, int32 Len, EFindName FindType)
{
	const FString Wide(Len, Name);
	Init(*Wide, Wide.Len(), FindType, true);
}

FString FName::ToString() const
{
	FString Out;
	AppendString(Out);
	return Out;
}

void FName::ToString(FString& Out) const
{
	Out.Reset();
	AppendString(Out);
}

void FName::AppendString(FString& Out) const
{
	Out += FNameTable::Get().Entry(ComparisonIndex);
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		Out.AppendChar(TEXT('_'));
		Out.AppendInt(NAME_INTERNAL_TO_EXTERNAL(Number));
	}
}

FString FName::GetPlainNameString() const
{
	return FNameTable::Get().Entry(ComparisonIndex);
}

uint32 FName::GetStringLength() const
{
	return static_cast<uint32>(ToString().Len());
}

bool FName::operator==(const TCHAR* Other) const
{
	return ToString() == Other;
}

// Orders by text and then by number, so Item_2 comes before Item_10. Equal indexes skip the text
// comparison.
int32 FName::Compare(FName Other) const
{
	if (ComparisonIndex != Other.ComparisonIndex)
	{
		const int32 Diff = FCString::Stricmp(*FNameTable::Get().Entry(ComparisonIndex), *FNameTable::Get().Entry(Other.ComparisonIndex));
		if (Diff != 0)
		{
			return Diff;
		}
	}
	return Number - Other.Number;
}

// Counts plain texts: Foo_1 and Foo_2 share one entry.
int32 FName::GetNumNames()
{
	return FNameTable::Get().Num();
}

FString FName::NameToDisplayString(const FString& InDisplayName, bool bIsBool)
{
	FString Source = InDisplayName;
	if (bIsBool && Source.Len() > 1 && Source[0] == TEXT('b') && FChar::IsUpper(Source[1]))
	{
		Source.RemoveAt(0);
	}
	FString Result;
	for (int32 Index = 0; Index < Source.Len(); ++Index)
	{
		const TCHAR Char = Source[Index];
		if (Char == TEXT('_'))
		{
			Result.AppendChar(TEXT(' '));
			continue;
		}
		if (Index > 0)
		{
			const TCHAR Prev = Source[Index - 1];
			// A word starts at a capital after a lower-case letter or digit, at a digit after a
			// letter, and at the last capital of a run when lower case follows. With bIsBool set,
			// "bIsHTTPReady2" becomes "Is HTTP Ready 2".
			const bool bWordStart = (FChar::IsUpper(Char) && (FChar::IsLower(Prev) || FChar::IsDigit(Prev)))
				|| (FChar::IsDigit(Char) && FChar::IsAlpha(Prev))
				|| (FChar::IsUpper(Char) && FChar::IsUpper(Prev) && Index + 1 < Source.Len() && FChar::IsLower(Source[Index + 1]));
			if (bWordStart && !Result.EndsWith(TEXT(" ")))
			{
				Result.AppendChar(TEXT(' '));
			}
		}
		Result.AppendChar(Index == 0 ? FChar::ToUpper(Char) : Char);
	}
	return Result;
}
