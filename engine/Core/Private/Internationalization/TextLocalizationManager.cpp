/*
 * Finds the available translations by listing the subfolders of the chosen localization folders
 * and keeping names that parse as cultures. The flags pick the folders to search, and the result
 * is merged without duplicates and sorted.
 */
#include "Internationalization/TextLocalizationManager.h"

#include "Containers/Array.h"
#include "HAL/FileManager.h"
#include "Internationalization/Culture.h"
#include "Misc/Paths.h"

FTextLocalizationManager& FTextLocalizationManager::Get()
{
	static FTextLocalizationManager Instance;
	return Instance;
}

TArray<FString> FTextLocalizationManager::GetLocalizedCultureNames(const ELocalizationLoadFlags InLoadFlags) const
{
	TArray<FString> Folders;
	if ((InLoadFlags & ELocalizationLoadFlags::Game) != ELocalizationLoadFlags::None)
	{
		Folders.Add(FPaths::ProjectContentDir() + TEXT("Localization/Game"));
	}
	if ((InLoadFlags & ELocalizationLoadFlags::Engine) != ELocalizationLoadFlags::None)
	{
		Folders.Add(FPaths::EngineContentDir() + TEXT("Localization/Engine"));
	}
	if ((InLoadFlags & ELocalizationLoadFlags::Editor) != ELocalizationLoadFlags::None)
	{
		Folders.Add(FPaths::EngineContentDir() + TEXT("Localization/Editor"));
	}

	TArray<FString> Names;
	for (const FString& Folder : Folders)
	{
		TArray<FString> Found;
		// The last two arguments ask for folders and not files.
		IFileManager::Get().FindFiles(Found, *(Folder + TEXT("/*")), false, true);
		for (const FString& Name : Found)
		{
			// Create only tests the form here; it does not register a culture as a lookup through
			// FInternationalization would.
			if (!FCulture::Create(Name).IsValid())
			{
				continue;
			}
			bool bKnown = false;
			for (const FString& Existing : Names)
			{
				// A culture present for both game and engine is listed once. Spelling is kept as
				// on disk, so names that differ in case stay separate.
				bKnown = bKnown || Existing.Equals(Name, ESearchCase::CaseSensitive);
			}
			if (!bKnown)
			{
				Names.Add(Name);
			}
		}
	}
	// Makes the order independent of how the file system lists its folders.
	Names.Sort([](const FString& A, const FString& B) { return A.Compare(B, ESearchCase::CaseSensitive) < 0; });
	return Names;
}
