#include "CoreMinimal.h"

#include <cstdlib>
#include <cstring>

// Outside text reaches the engine as UTF-8 bytes (files, the command line) and as UTF-16 units
// (file contents with a byte-order mark); the same bytes also stand in for format strings and
// date texts. Decoding must never fail, and decoded text must survive a round trip unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size > (1 << 20))
	{
		return 0;
	}
	const int32 Len = static_cast<int32>(Size);

	const FUTF8ToTCHAR Decoded(reinterpret_cast<const ANSICHAR*>(Data), Len);
	const FTCHARToUTF8 Encoded(Decoded.Get(), Decoded.Length());
	const FUTF8ToTCHAR Again(Encoded.Get(), Encoded.Length());
	if (Again.Length() != Decoded.Length() || std::memcmp(Again.Get(), Decoded.Get(), sizeof(TCHAR) * Decoded.Length()) != 0)
	{
		std::abort();
	}

	TArray<TCHAR> Units;
	Units.SetNumUninitialized(Len / 2);
	std::memcpy(Units.GetData(), Data, sizeof(TCHAR) * Units.Num());
	const FTCHARToUTF8 Wide(Units.GetData(), Units.Num());
	const FUTF8ToTCHAR WideBack(Wide.Get(), Wide.Length());
	if (WideBack.Length() != Units.Num())
	{
		std::abort();
	}
	Units.Add(0);

	const FString Text(Decoded.Length(), Decoded.Get());
	const FString Formatted = FString::Printf(Units.GetData(), 42, TEXT("text"), 3.5, static_cast<const TCHAR*>(nullptr), static_cast<int64>(-7), 'c');
	(void)Formatted;

	TArray<FString> Parts;
	Text.ParseIntoArray(Parts, TEXT("|"), true);
	for (const FString& Part : Parts)
	{
		if (Part.IsEmpty())
		{
			std::abort();
		}
	}
	const FString Replaced = Text.Replace(TEXT("a"), TEXT("AA"));
	(void)Replaced;
	(void)Text.MatchesWildcard(TEXT("*a?b*"));

	FDateTime When;
	(void)FDateTime::Parse(Text, When);
	(void)FDateTime::ParseIso8601(*Text, When);
	FTimespan Span;
	(void)FTimespan::Parse(Text, Span);
	(void)FCString::Atod(*Text);
	(void)FCString::Strtoi64(*Text, nullptr, 0);
	(void)FName(*Text, FNAME_Find);
	return 0;
}
