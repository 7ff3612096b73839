/*
 * Caches ini files in memory and serves typed reads and writes by section and key. An entry is
 * either a branch, which layers a user file over a default file, or a single ini file loaded on
 * demand. Getters and setters go through FindEntry, which loads what is needed; setters change
 * only memory and mark the entry dirty. Flush writes dirty entries to disk, so changes last only
 * if it runs before the cache is destroyed. InitializeConfigSystem creates the global cache and
 * TearDownConfigSystem flushes and frees it.
 */
#include "Misc/ConfigCacheIni.h"

#include "HAL/FileManager.h"
#include "HAL/NativeString.h"
#include "Misc/CString.h"
#include "Misc/ConfigText.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <charconv>

// Owned by InitializeConfigSystem and TearDownConfigSystem; null before the first and after the
// second.
FConfigCacheIni* GConfig = nullptr;
// These three receive branch names such as "Engine", not paths. FindEntry accepts either a branch
// name or its user file's path.
FString GEngineIni;
FString GGameIni;
FString GGameUserSettingsIni;

// One cached file or branch. Entries are allocated singly and held by pointer, so their addresses
// stay put while the list grows.
struct FConfigCacheIni::FEntry
{
	FString Name;
	// True for a default and user file pair, false for a single file whose Name is also its path.
	bool bBranch = false;
	FString DefaultFilename;
	FString UserFilename;
	// The default layer alone, kept unmodified so that WriteEntry can work out what differs. It
	// stays empty for a single file.
	FConfigFile Defaults;
	// What getters read and setters change.
	FConfigFile Combined;
	// False once Flush has dropped a branch's contents; the next FindEntry reads them again.
	bool bLoaded = false;
	// Set when Combined holds changes that are not yet on disk.
	bool bDirty = false;
};

namespace
{
	// A missing or unreadable file adds nothing and is no error, so either layer of a branch may
	// be absent.
	void CombineFile(FConfigFile& File, const FString& Filename)
	{
		FString Text;
		if (!Filename.IsEmpty() && FFileHelper::LoadFileToString(Text, *Filename))
		{
			File.CombineFromBuffer(Text);
		}
	}

	template<typename NumberType>
	FString FormatNumber(NumberType Value)
	{
		// The shortest text that reads back as exactly this value.
		char Buffer[64];
		// The overload follows NumberType, so the float 0.1f is written as "0.1" and not as the
		// longer digits of its double value. No terminator is written, hence the explicit length
		// below.
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		return UE::Core::Native::FromUtf8(Buffer, Result.ptr - Buffer);
	}
}

FConfigCacheIni::FConfigCacheIni() = default;

// Frees the entries without writing them; call Flush first to keep changes.
FConfigCacheIni::~FConfigCacheIni()
{
	for (FEntry* Entry : Entries)
	{
		delete Entry;
	}
}

void FConfigCacheIni::InitializeConfigSystem()
{
	delete GConfig;
	// Must be assigned before the loads below, because LoadGlobalIniFile fails while GConfig is
	// null.
	GConfig = new FConfigCacheIni();
	LoadGlobalIniFile(GEngineIni, TEXT("Engine"), nullptr, true);
	LoadGlobalIniFile(GGameIni, TEXT("Game"), nullptr, true);
	LoadGlobalIniFile(GGameUserSettingsIni, TEXT("GameUserSettings"), nullptr, true);
}

// Registers a branch and returns its name for later lookups. It succeeds even if neither file
// exists. A forced reload of a known branch reads the files again and discards unsaved changes.
bool FConfigCacheIni::LoadGlobalIniFile(FString& OutFinalIniFilename, const TCHAR* BaseIniName, const TCHAR* /*Platform*/, bool bForceReload)
{
	if (!GConfig || !BaseIniName || !*BaseIniName)
	{
		return false;
	}
	const FString Name(BaseIniName);
	OutFinalIniFilename = Name;
	if (GConfig->IsKnownBranch(Name) && !bForceReload)
	{
		return true;
	}
	// Stored absolute, so a later change of the working directory cannot move the files.
	const FString ConfigDir = FPaths::ConvertRelativePathToFull(FPaths::ProjectConfigDir());
	const FString UserDir = FPaths::ConvertRelativePathToFull(FPaths::GeneratedConfigDir()) + TEXT("Linux/");
	GConfig->LoadBranch(Name, ConfigDir + TEXT("Default") + Name + TEXT(".ini"), UserDir + Name + TEXT(".ini"));
	return true;
}

FString FConfigCacheIni::GetConfigFilename(const TCHAR* BaseIniName)
{
	for (const FEntry* Entry : Entries)
	{
		if (BaseIniName && UE::Core::ConfigText::EqualsIgnoreCase(Entry->Name, FString(BaseIniName)))
		{
			return Entry->UserFilename;
		}
	}
	return FString();
}

void FConfigCacheIni::TearDownConfigSystem()
{
	if (GConfig)
	{
		// Flushed without removal, since the whole cache is deleted next.
		GConfig->Flush(false);
		delete GConfig;
		GConfig = nullptr;
	}
}

// Reuses an entry of the same name, ignoring case, so a reload does not leave two entries for one
// branch. The files are read at once, replacing what was in memory.
void FConfigCacheIni::LoadBranch(const FString& BranchName, const FString& DefaultFilename, const FString& UserFilename)
{
	FEntry* Entry = nullptr;
	for (FEntry* Existing : Entries)
	{
		if (UE::Core::ConfigText::EqualsIgnoreCase(Existing->Name, BranchName))
		{
			Entry = Existing;
		}
	}
	if (!Entry)
	{
		Entry = new FEntry();
		Entries.Add(Entry);
	}
	Entry->Name = BranchName;
	Entry->bBranch = true;
	Entry->DefaultFilename = DefaultFilename;
	Entry->UserFilename = UserFilename;
	ReadEntry(*Entry);
}

void FConfigCacheIni::ReadEntry(FEntry& Entry)
{
	Entry.Defaults.Empty();
	Entry.Combined.Empty();
	if (Entry.bBranch)
	{
		CombineFile(Entry.Defaults, Entry.DefaultFilename);
		// The user file is combined into a copy, so Defaults stays free of user values.
		Entry.Combined = Entry.Defaults;
	}
	CombineFile(Entry.Combined, Entry.UserFilename);
	Entry.bLoaded = true;
	// Memory now matches the files, so there is nothing to write.
	Entry.bDirty = false;
}

bool FConfigCacheIni::IsKnownBranch(const FString& Filename) const
{
	for (const FEntry* Entry : Entries)
	{
		if (Entry->bBranch && UE::Core::ConfigText::EqualsIgnoreCase(Entry->Name, Filename))
		{
			return true;
		}
	}
	return false;
}

// Finds an entry by name, ignoring case, or a branch by its exact user file path, and loads it if
// needed. Returns null for an empty or unknown name. The pointer to a single file's entry dies
// when Flush removes it from the cache.
FConfigCacheIni::FEntry* FConfigCacheIni::FindEntry(const FString& Filename, bool bCreateIfMissing)
{
	if (Filename.IsEmpty())
	{
		return nullptr;
	}
	for (FEntry* Entry : Entries)
	{
		if (UE::Core::ConfigText::EqualsIgnoreCase(Entry->Name, Filename) || (Entry->bBranch && UE::Core::ConfigText::EqualsExactly(Entry->UserFilename, Filename)))
		{
			if (!Entry->bLoaded)
			{
				ReadEntry(*Entry);
			}
			return Entry;
		}
	}
	// A name that is no branch is an ini file of its own; a setter creates one only for a name that says so, so a
	// mistyped branch name never leaves a stray file in the working directory.
	const bool bExists = IFileManager::Get().FileExists(*Filename);
	// For "Custom.ini" not yet on disk, a getter gets null while a setter gets a new empty entry;
	// the file itself appears only on a flush.
	if (!bExists && (!bCreateIfMissing || !Filename.EndsWith(TEXT(".ini"), ESearchCase::IgnoreCase)))
	{
		return nullptr;
	}
	FEntry* Entry = new FEntry();
	Entry->Name = Filename;
	Entry->UserFilename = Filename;
	Entries.Add(Entry);
	ReadEntry(*Entry);
	return Entry;
}

// Changes made through the returned pointer do not set bDirty, so Flush will not write them unless
// a setter also changes the entry.
FConfigFile* FConfigCacheIni::FindConfigFile(const FString& Filename)
{
	FEntry* Entry = FindEntry(Filename, false);
	return Entry ? &Entry->Combined : nullptr;
}

// Value is written only on success, so a caller can preset a default. The typed getters below keep
// the same rule and convert the text found here.
bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename)
{
	FEntry* Entry = FindEntry(Filename, false);
	const FConfigSection* Found = (Entry && Section && Key) ? Entry->Combined.FindSection(FString(Section)) : nullptr;
	const FString* Text = Found ? Found->Find(FString(Key)) : nullptr;
	if (!Text)
	{
		return false;
	}
	Value = *Text;
	return true;
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = FCString::Atoi(*Text);
	return true;
}

bool FConfigCacheIni::GetInt64(const TCHAR* Section, const TCHAR* Key, int64& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = FCString::Atoi64(*Text);
	return true;
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = FCString::Atof(*Text);
	return true;
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = FCString::Atod(*Text);
	return true;
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = FCString::ToBool(*Text);
	return true;
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Out, const FString& Filename)
{
	// Cleared first, so unlike the single-value getters a missing key leaves no earlier contents.
	Out.Empty();
	FEntry* Entry = FindEntry(Filename, false);
	const FConfigSection* Found = (Entry && Section && Key) ? Entry->Combined.FindSection(FString(Section)) : nullptr;
	const TArray<FString>* Values = Found ? Found->FindValues(FString(Key)) : nullptr;
	if (Values)
	{
		Out = *Values;
	}
	return Out.Num();
}

// A missing key and an empty value both give an empty string; use GetString to tell them apart.
FString FConfigCacheIni::GetStr(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
	FString Result;
	GetString(Section, Key, Result, Filename);
	return Result;
}

// The shared path of the setters. It stores the values and marks the entry dirty only if they
// differ from the current ones, which avoids needless writes.
void FConfigCacheIni::SetValues(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, const FString& Filename)
{
	// Names are checked before FindEntry, so a rejected call cannot create an entry.
	if (!Section || !Key || !FConfigFile::IsValidKeyName(FString(Key)) || !FConfigFile::IsValidSectionName(FString(Section)))
	{
		return;
	}
	FEntry* Entry = FindEntry(Filename, true);
	if (!Entry)
	{
		return;
	}
	FConfigSection& Found = Entry->Combined.FindOrAddSection(FString(Section));
	const TArray<FString>* Current = Found.FindValues(FString(Key));
	// Count, order and letter case all matter, so changing "true" to "True" counts as a change.
	bool bSame = Current && Current->Num() == Values.Num();
	for (int32 Index = 0; bSame && Index < Values.Num(); ++Index)
	{
		bSame = UE::Core::ConfigText::EqualsExactly((*Current)[Index], Values[Index]);
	}
	if (!bSame)
	{
		Found.SetArray(FString(Key), Values);
		Entry->bDirty = true;
	}
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename)
{
	TArray<FString> Values;
	// A null value is stored as an empty string, not treated as a removal.
	Values.Add(Value ? FString(Value) : FString());
	SetValues(Section, Key, Values, Filename);
}

void FConfigCacheIni::SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename)
{
	// The temporary string lives until the call returns, so passing its pointer is valid.
	SetString(Section, Key, *FormatNumber(Value), Filename);
}

void FConfigCacheIni::SetInt64(const TCHAR* Section, const TCHAR* Key, int64 Value, const FString& Filename)
{
	SetString(Section, Key, *FormatNumber(Value), Filename);
}

void FConfigCacheIni::SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename)
{
	SetString(Section, Key, *FormatNumber(Value), Filename);
}

void FConfigCacheIni::SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename)
{
	SetString(Section, Key, *FormatNumber(Value), Filename);
}

void FConfigCacheIni::SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename)
{
	SetString(Section, Key, Value ? TEXT("True") : TEXT("False"), Filename);
}

void FConfigCacheIni::SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Value, const FString& Filename)
{
	// An empty list is handled as removal, so SetValues receives at least one value.
	if (Value.Num() == 0)
	{
		RemoveKey(Section, Key, Filename);
		return;
	}
	SetValues(Section, Key, Value, Filename);
}

bool FConfigCacheIni::RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
	// Looks up without creating, because a file that is not there has no key to remove.
	FEntry* Entry = FindEntry(Filename, false);
	FConfigSection* Found = (Entry && Section && Key) ? Entry->Combined.FindSection(FString(Section)) : nullptr;
	if (!Found || !Found->RemoveKey(FString(Key)))
	{
		return false;
	}
	Entry->bDirty = true;
	return true;
}

// Returns true if the section exists, even if it was already empty, but marks the entry dirty only
// when something was removed. The section itself stays in the list.
bool FConfigCacheIni::EmptySection(const TCHAR* Section, const FString& Filename)
{
	FEntry* Entry = FindEntry(Filename, false);
	FConfigSection* Found = (Entry && Section) ? Entry->Combined.FindSection(FString(Section)) : nullptr;
	if (!Found)
	{
		return false;
	}
	if (Found->Num() > 0)
	{
		Found->Empty();
		Entry->bDirty = true;
	}
	return true;
}

bool FConfigCacheIni::DoesSectionExist(const TCHAR* Section, const FString& Filename)
{
	FEntry* Entry = FindEntry(Filename, false);
	return Entry && Section && Entry->Combined.FindSection(FString(Section));
}

// The output is cleared even when the file is unknown and the call returns false.
bool FConfigCacheIni::GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames)
{
	OutSectionNames.Empty();
	FEntry* Entry = FindEntry(Filename, false);
	if (!Entry)
	{
		return false;
	}
	for (const FConfigFile::FNamedSection& Named : Entry->Combined.GetSections())
	{
		OutSectionNames.Add(Named.Name);
	}
	return true;
}

// Writes one entry and clears bDirty on success. After a failure the flag stays set, so a later
// Flush tries again.
bool FConfigCacheIni::WriteEntry(FEntry& Entry)
{
	// A branch saves only its difference from the defaults, so later edits to the default file can
	// still reach settings the user left alone. A single file is saved whole.
	const FString Text = Entry.bBranch ? Entry.Combined.MakeDifferenceText(Entry.Defaults) : Entry.Combined.WriteToString();
	// With nothing to save, no empty file is created. If the file already exists it is still
	// overwritten, or its old values would return on the next load.
	if (Text.IsEmpty() && !IFileManager::Get().FileExists(*Entry.UserFilename))
	{
		Entry.bDirty = false;
		return true;
	}
	if (!FFileHelper::SaveStringToFile(Text, *Entry.UserFilename, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM))
	{
		return false;
	}
	Entry.bDirty = false;
	return true;
}

// Writes changed entries, either all of them when Filename is empty or those matching it by name
// or user path, and can also drop them from memory.
void FConfigCacheIni::Flush(bool bRemoveFromCache, const FString& Filename)
{
	// Runs backwards because RemoveAt shifts the later entries down, which a forward loop would
	// skip.
	for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
	{
		FEntry* Entry = Entries[Index];
		const bool bMatches = Filename.IsEmpty() || UE::Core::ConfigText::EqualsIgnoreCase(Entry->Name, Filename) || UE::Core::ConfigText::EqualsExactly(Entry->UserFilename, Filename);
		// An unloaded entry has no contents to write or drop.
		if (!bMatches || !Entry->bLoaded)
		{
			continue;
		}
		// A file that could not be written stays in memory, changed, so its changes are not lost.
		const bool bWritten = !Entry->bDirty || WriteEntry(*Entry);
		// An unchanged entry counts as written, so it is dropped too.
		if (bRemoveFromCache && bWritten)
		{
			if (Entry->bBranch)
			{
				// A branch keeps its name and paths, so it remains known and FindEntry can load it
				// again. A single file needs no such record and is deleted whole.
				Entry->Defaults.Empty();
				Entry->Combined.Empty();
				Entry->bLoaded = false;
			}
			else
			{
				delete Entry;
				Entries.RemoveAt(Index);
			}
		}
	}
}
