/*
 * Turns ini text into an ordered list of named sections and writes it back, either whole or as the
 * difference from a base file. Reading goes line by line and applies each line at once to the
 * section of the last header, so the order of lines decides what a command character acts on. Both
 * writers pass keys through AppendKey, which picks a plain line or command lines so that the
 * reader can rebuild the value list. Names are looked up without regard to ASCII case, while
 * comparisons are exact and depend on order.
 */
#include "Misc/ConfigFile.h"

#include "Misc/ConfigText.h"

using namespace UE::Core::ConfigText;

namespace
{
	bool IsCommand(TCHAR Char)
	{
		return Char == TEXT('+') || Char == TEXT('-') || Char == TEXT('.') || Char == TEXT('!') || Char == TEXT('@');
	}

	// Keys the writer cannot put at the start of a line as they are: the reader would take their first character
	// for a command, a comment or a section.
	bool NeedsExplicitCommand(const FString& Key)
	{
		// A key +Speed written as "+Speed=1" would come back as the command + on the key Speed.
		// Written as ".+Speed=1", the dot is taken as the command and the rest survives as the
		// key.
		return Key.Len() > 0 && (IsCommand(Key[0]) || Key[0] == TEXT(';') || Key[0] == TEXT('['));
	}

	void AppendLine(FString& Out, const FString& Line)
	{
		Out += Line;
		Out += TEXT("\r\n");
	}

	void AppendKey(FString& Out, const FString& Key, const TArray<FString>& Values, bool bClearFirst)
	{
		// A plain line is read back through Set, which replaces the whole old list, so a single
		// value needs no clearing line even when bClearFirst is true.
		if (Values.Num() == 1 && !NeedsExplicitCommand(Key))
		{
			AppendLine(Out, Key + TEXT("=") + Quote(Values[0]));
			return;
		}
		// Dot lines append, so over a base that has the key the old list must go first. Values a
		// and b then give "!Key=ClearArray", ".Key=a", ".Key=b". The reader acts on the "!" and
		// ignores the word after "=".
		if (bClearFirst)
		{
			AppendLine(Out, FString(TEXT("!")) + Key + TEXT("=ClearArray"));
		}
		for (const FString& Value : Values)
		{
			// The dot keeps duplicates. With "+" the reader would call AddUnique and drop a
			// repeated value.
			AppendLine(Out, FString(TEXT(".")) + Key + TEXT("=") + Quote(Value));
		}
	}

	bool SameValues(const TArray<FString>& A, const TArray<FString>& B)
	{
		if (A.Num() != B.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < A.Num(); ++Index)
		{
			if (!EqualsExactly(A[Index], B[Index]))
			{
				return false;
			}
		}
		return true;
	}
}

int32 FConfigFile::IndexOf(const FString& Name) const
{
	for (int32 Index = 0; Index < Sections.Num(); ++Index)
	{
		if (EqualsIgnoreCase(Sections[Index].Name, Name))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// The pointer leads into the section array, so adding or removing a section can invalidate it.
FConfigSection* FConfigFile::FindSection(const FString& Name)
{
	const int32 Index = IndexOf(Name);
	return Index == INDEX_NONE ? nullptr : &Sections[Index].Section;
}

const FConfigSection* FConfigFile::FindSection(const FString& Name) const
{
	const int32 Index = IndexOf(Name);
	return Index == INDEX_NONE ? nullptr : &Sections[Index].Section;
}

FConfigSection& FConfigFile::FindOrAddSection(const FString& Name)
{
	const int32 Index = IndexOf(Name);
	if (Index != INDEX_NONE)
	{
		return Sections[Index].Section;
	}
	Sections.Add(FNamedSection{Name, FConfigSection()});
	return Sections.Last().Section;
}

bool FConfigFile::RemoveSection(const FString& Name)
{
	const int32 Index = IndexOf(Name);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Sections.RemoveAt(Index);
	return true;
}

void FConfigFile::CombineFromBuffer(const FString& Text)
{
	// Sections are found again by name for each line: a reference into the section list would dangle once the list grows.
	FString CurrentName;
	// A flag of its own, because "[]" opens a section with an empty name; CurrentName alone could
	// not tell that from text before the first header.
	bool bInSection = false;
	const int32 Length = Text.Len();
	int32 LineStart = 0;
	// When LineStart equals Length the pass sees an empty line, skips it and moves past the end,
	// so the loop still finishes.
	while (LineStart <= Length)
	{
		int32 LineEnd = LineStart;
		while (LineEnd < Length && Text[LineEnd] != TEXT('\n') && Text[LineEnd] != TEXT('\r'))
		{
			++LineEnd;
		}
		const FString Line = Trim(Text, LineStart, LineEnd);
		int32 Next = LineEnd + 1;
		// A CR LF pair is one line break; a lone CR or a lone LF also ends a line.
		if (LineEnd + 1 < Length && Text[LineEnd] == TEXT('\r') && Text[LineEnd + 1] == TEXT('\n'))
		{
			++Next;
		}
		LineStart = Next;

		const int32 LineLength = Line.Len();
		if (LineLength == 0 || Line[0] == TEXT(';'))
		{
			continue;
		}
		if (Line[0] == TEXT('[') && Line[LineLength - 1] == TEXT(']') && LineLength >= 2)
		{
			CurrentName = Line.Mid(1, LineLength - 2);
			bInSection = true;
			// The section is created even if no key follows, so an empty section survives being
			// written and read again.
			FindOrAddSection(CurrentName);
			continue;
		}
		if (!bInSection)
		{
			continue;
		}
		// The first "=" splits the line: "A=b=c" gives the key A and the value "b=c".
		int32 Equals = INDEX_NONE;
		for (int32 Index = 0; Index < LineLength; ++Index)
		{
			if (Line[Index] == TEXT('='))
			{
				Equals = Index;
				break;
			}
		}
		if (Equals == INDEX_NONE)
		{
			continue;
		}
		TCHAR Command = 0;
		int32 KeyStart = 0;
		if (IsCommand(Line[0]))
		{
			Command = Line[0];
			KeyStart = 1;
		}
		const FString Key = Trim(Line, KeyStart, Equals);
		// Lines with the "@" command are recognised but have no effect here, and a line such as
		// "+=x" has no key to act on.
		if (Key.IsEmpty() || Command == TEXT('@'))
		{
			continue;
		}
		// Trimming comes before unquoting, so blanks inside the quotes are kept.
		const FString Value = Unquote(Trim(Line, Equals + 1, LineLength));
		FConfigSection& Section = FindOrAddSection(CurrentName);
		switch (Command)
		{
			case TEXT('+'):
				Section.AddUnique(Key, Value);
				break;
			case TEXT('.'):
				Section.Add(Key, Value);
				break;
			case TEXT('-'):
				Section.RemoveValue(Key, Value);
				break;
			case TEXT('!'):
				Section.RemoveKey(Key);
				break;
			default:
				// A plain line replaces the list, so of several plain lines with the same key the
				// last one wins.
				Section.Set(Key, Value);
				break;
		}
	}
}

FString FConfigFile::WriteToString() const
{
	FString Out;
	for (int32 Index = 0; Index < Sections.Num(); ++Index)
	{
		if (Index > 0)
		{
			AppendLine(Out, FString());
		}
		AppendLine(Out, FString(TEXT("[")) + Sections[Index].Name + TEXT("]"));
		for (const FConfigSection::FEntry& Entry : Sections[Index].Section.GetEntries())
		{
			AppendKey(Out, Entry.Key, Entry.Values, false);
		}
	}
	return Out;
}

// Produces text to be combined over Base: changed or new keys are written out, and keys that exist
// just in Base are cleared. Sections without differences are left out.
FString FConfigFile::MakeDifferenceText(const FConfigFile& Base) const
{
	FString Out;
	auto AppendSection = [&Out](const FString& Name, const FString& Body)
	{
		if (!Out.IsEmpty())
		{
			AppendLine(Out, FString());
		}
		AppendLine(Out, FString(TEXT("[")) + Name + TEXT("]"));
		Out += Body;
	};

	for (const FNamedSection& Named : Sections)
	{
		const FConfigSection* BaseSection = Base.FindSection(Named.Name);
		FString Body;
		for (const FConfigSection::FEntry& Entry : Named.Section.GetEntries())
		{
			// Null means that the section or the key is new, in which case there is no old list to
			// clear.
			const TArray<FString>* BaseValues = BaseSection ? BaseSection->FindValues(Entry.Key) : nullptr;
			if (BaseValues && SameValues(*BaseValues, Entry.Values))
			{
				continue;
			}
			AppendKey(Body, Entry.Key, Entry.Values, BaseValues != nullptr);
		}
		if (BaseSection)
		{
			for (const FConfigSection::FEntry& Entry : BaseSection->GetEntries())
			{
				if (!Named.Section.FindValues(Entry.Key))
				{
					AppendLine(Body, FString(TEXT("!")) + Entry.Key + TEXT("=ClearArray"));
				}
			}
		}
		// A section that Base lacks gets its header even with an empty body, since the header
		// alone makes the reader create it.
		if (!BaseSection || !Body.IsEmpty())
		{
			AppendSection(Named.Name, Body);
		}
	}
	// The reader has no command that removes a section, so one that is gone here has its keys
	// cleared one by one and remains as an empty section.
	for (const FNamedSection& Named : Base.Sections)
	{
		if (FindSection(Named.Name) || Named.Section.Num() == 0)
		{
			continue;
		}
		FString Body;
		for (const FConfigSection::FEntry& Entry : Named.Section.GetEntries())
		{
			AppendLine(Body, FString(TEXT("!")) + Entry.Key + TEXT("=ClearArray"));
		}
		AppendSection(Named.Name, Body);
	}
	return Out;
}

bool FConfigFile::operator==(const FConfigFile& Other) const
{
	if (Sections.Num() != Other.Sections.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < Sections.Num(); ++Index)
	{
		if (!EqualsExactly(Sections[Index].Name, Other.Sections[Index].Name) || Sections[Index].Section != Other.Sections[Index].Section)
		{
			return false;
		}
	}
	return true;
}

// Refuses what the reader could not return unchanged: blanks at the ends are trimmed, "=" ends the
// key and a line break ends the line. A leading command character is allowed because AppendKey
// puts a dot before it.
bool FConfigFile::IsValidKeyName(const FString& Key)
{
	if (Key.IsEmpty() || IsBlank(Key[0]) || IsBlank(Key[Key.Len() - 1]))
	{
		return false;
	}
	for (int32 Index = 0; Index < Key.Len(); ++Index)
	{
		if (Key[Index] == TEXT('=') || Key[Index] == TEXT('\n') || Key[Index] == TEXT('\r'))
		{
			return false;
		}
	}
	return true;
}

// A "]" inside the name does no harm, as the reader looks at the first and last characters of the
// line: "[A]B]" gives "A]B".
bool FConfigFile::IsValidSectionName(const FString& Name)
{
	for (int32 Index = 0; Index < Name.Len(); ++Index)
	{
		if (Name[Index] == TEXT('\n') || Name[Index] == TEXT('\r'))
		{
			return false;
		}
	}
	return true;
}
