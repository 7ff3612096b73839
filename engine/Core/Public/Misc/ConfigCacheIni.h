#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/ConfigFile.h"

// The engine's configuration. A branch ("Engine", "Game", "GameUserSettings") is the project's defaults,
// <ProjectConfigDir>Default<Name>.ini, with the user's file <ProjectSavedDir>Config/Linux/<Name>.ini layered over
// them. Callers name a branch by its name (GEngineIni, GGameIni, GGameUserSettingsIni); any other name is an ini file
// of its own, read and written as it is (a setter creates one only when the name ends in ".ini"). Changes live in memory until Flush writes the user's file, which
// then holds exactly what differs from the defaults, replaced atomically.
class CORE_API FConfigCacheIni
{
public:
	FConfigCacheIni();
	~FConfigCacheIni();
	FConfigCacheIni(const FConfigCacheIni&) = delete;
	FConfigCacheIni& operator=(const FConfigCacheIni&) = delete;

	// Creates GConfig with the three branches of the project that FPaths points at, and sets their names.
	static void InitializeConfigSystem();
	// Writes what changed and deletes GConfig.
	static void TearDownConfigSystem();

	// Adds a branch of this name: its defaults and the user's file layered over them, read now.
	void LoadBranch(const FString& BranchName, const FString& DefaultFilename, const FString& UserFilename);

	// Makes GConfig hold the branch BaseIniName of the project's configuration, read from disk when it is not held yet
	// or with bForceReload (dropping what changed in memory); OutFinalIniFilename is the name to pass to the getters.
	static bool LoadGlobalIniFile(FString& OutFinalIniFilename, const TCHAR* BaseIniName, const TCHAR* Platform = nullptr, bool bForceReload = false);

	// The file a branch is written to (the user's file, absolute); a plain ini file's own name; empty when unknown.
	FString GetConfigFilename(const TCHAR* BaseIniName);

	// True and the key's first value when the section holds the key; false and Value untouched otherwise.
	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename);
	// The same, with the value read as a number: leading digits, 0 when there are none.
	bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename);
	bool GetInt64(const TCHAR* Section, const TCHAR* Key, int64& Value, const FString& Filename);
	bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename);
	bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename);
	// "True", "Yes", "On" (in any case) and non-zero numbers are true.
	bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename);
	// Every value of the key, in order; the number of them. Out is emptied first.
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Out, const FString& Filename);
	FString GetStr(const TCHAR* Section, const TCHAR* Key, const FString& Filename);

	// Each setter makes the key hold exactly that value (or those values); numbers are written so that they read
	// back exactly. Keys with "=" or line breaks, and section names with line breaks, are refused.
	void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename);
	void SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename);
	void SetInt64(const TCHAR* Section, const TCHAR* Key, int64 Value, const FString& Filename);
	void SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename);
	void SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename);
	void SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename);
	void SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Value, const FString& Filename);

	bool RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename);
	// The section stays, holding nothing (so the user's file overrides every default key of it).
	bool EmptySection(const TCHAR* Section, const FString& Filename);
	bool DoesSectionExist(const TCHAR* Section, const FString& Filename);
	bool GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames);

	// Writes every changed file, or only Filename. With bRemoveFromCache the file is dropped from memory and read
	// again from disk when next used.
	void Flush(bool bRemoveFromCache, const FString& Filename = FString());

	// The combined view of a branch or file; null when there is none.
	FConfigFile* FindConfigFile(const FString& Filename);

	bool IsKnownBranch(const FString& Filename) const;

private:
	struct FEntry;

	FEntry* FindEntry(const FString& Filename, bool bCreateIfMissing);
	void ReadEntry(FEntry& Entry);
	bool WriteEntry(FEntry& Entry);
	void SetValues(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, const FString& Filename);

	TArray<FEntry*> Entries;
};

extern CORE_API FConfigCacheIni* GConfig;
extern CORE_API FString GEngineIni;
extern CORE_API FString GGameIni;
extern CORE_API FString GGameUserSettingsIni;
