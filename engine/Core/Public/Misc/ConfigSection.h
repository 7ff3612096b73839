#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

// One section of an ini file: keys in the order they first appeared, each with one or more values in order. Keys
// compare ignoring case, values exactly. A key whose last value goes is gone.
class CORE_API FConfigSection
{
public:
	struct FEntry
	{
		FString Key;
		TArray<FString> Values;
	};

	// The key's values; null when the section has no such key.
	const TArray<FString>* FindValues(const FString& Key) const;
	// The key's first value; null when the section has no such key.
	const FString* Find(const FString& Key) const;

	// "Key=Value": the key holds exactly this value.
	void Set(const FString& Key, const FString& Value);
	void SetArray(const FString& Key, const TArray<FString>& Values);
	// ".Key=Value": appended, even when the key holds it already.
	void Add(const FString& Key, const FString& Value);
	// "+Key=Value": appended unless the key holds it already.
	void AddUnique(const FString& Key, const FString& Value);
	// "-Key=Value": every value equal to Value goes.
	void RemoveValue(const FString& Key, const FString& Value);
	// "!Key=": the key goes with all its values.
	bool RemoveKey(const FString& Key);

	void Empty() { Entries.Empty(); }
	int32 Num() const { return Entries.Num(); }
	const TArray<FEntry>& GetEntries() const { return Entries; }

	bool operator==(const FConfigSection& Other) const;
	bool operator!=(const FConfigSection& Other) const { return !(*this == Other); }

private:
	int32 IndexOf(const FString& Key) const;

	TArray<FEntry> Entries;
};
