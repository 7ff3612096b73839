#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/ConfigSection.h"

// The sections of one ini file, or of several layered over one another, in the order they first appeared. Section
// names compare ignoring case.
//
// Syntax: "[Section]" starts a section; "Key=Value" sets a key; "+Key=Value" adds a value unless present; ".Key=Value"
// adds a value; "-Key=Value" removes that value; "!Key=..." removes the key; lines starting with ";" are comments. Key
// and value are trimmed of spaces and tabs; a value in double quotes keeps its spaces and understands \" \\ \n \r \t.
// Everything after the first "=" is the value, so structure text such as "(Time=0.0,Value=1.0)" stays as it is.
// Lines that fit none of these, and key lines before the first section, are ignored: no text makes the parser fail.
class CORE_API FConfigFile
{
public:
	struct FNamedSection
	{
		FString Name;
		FConfigSection Section;
	};

	// Applies ini text over what the file already holds, as a later layer does over an earlier one.
	void CombineFromBuffer(const FString& Text);

	// The text of every section; CombineFromBuffer of it into an empty file gives an equal file.
	FString WriteToString() const;

	// The text that, applied over Base with CombineFromBuffer, gives this file (sections that Base lacks are
	// written even when empty).
	FString MakeDifferenceText(const FConfigFile& Base) const;

	FConfigSection* FindSection(const FString& Name);
	const FConfigSection* FindSection(const FString& Name) const;
	FConfigSection& FindOrAddSection(const FString& Name);
	bool RemoveSection(const FString& Name);
	const TArray<FNamedSection>& GetSections() const { return Sections; }
	void Empty() { Sections.Empty(); }

	bool operator==(const FConfigFile& Other) const;
	bool operator!=(const FConfigFile& Other) const { return !(*this == Other); }

	// True when a key of this name can be written and read back ("=" and line breaks cannot).
	static bool IsValidKeyName(const FString& Key);
	// True when a section of this name can be written and read back (no line breaks).
	static bool IsValidSectionName(const FString& Name);

private:
	int32 IndexOf(const FString& Name) const;

	TArray<FNamedSection> Sections;
};
