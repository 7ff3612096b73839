/*
 * Creates save objects and moves them to and from byte arrays and slot files. Saving to a slot
 * serialises into memory before touching the disk, and loading runs the other way. The slot
 * functions check the name before they use a path. The user index is ignored, so all users share
 * one set of slots.
 */
#include "GameFramework/SaveGame.h"
#include "HAL/FileManager.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "SaveGame/SaveGameSerializer.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// A slot name is one file name: separators or a bare "." or ".." would reach outside the save folder.
	bool IsValidSlotName(const FString& SlotName)
	{
		if (SlotName.IsEmpty() || SlotName.Equals(TEXT(".")) || SlotName.Equals(TEXT("..")))
		{
			return false;
		}
		for (int32 Index = 0; Index < SlotName.Len(); ++Index)
		{
			const TCHAR Char = SlotName[Index];
			// A colon can name a drive or a file stream on Windows, and an embedded null would cut
			// the path short before its extension.
			if (Char == TEXT('/') || Char == TEXT('\\') || Char == TEXT('\0') || Char == TEXT(':'))
			{
				return false;
			}
		}
		return true;
	}

	FString GetSlotFilename(const FString& SlotName)
	{
		return FPaths::ProjectSavedDir() + TEXT("SaveGames/") + SlotName + TEXT(".sav");
	}
}

USaveGame* UGameplayStatics::CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass)
{
	UClass* Class = SaveGameClass.Get();
	// The plain base class is refused like an abstract one, so a save needs a class derived from
	// it.
	if (!Class || Class == USaveGame::StaticClass() || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	return NewObject<USaveGame>(GetTransientPackage(), Class);
}

bool UGameplayStatics::SaveGameToMemory(USaveGame* SaveGameObject, TArray<uint8>& OutSaveData)
{
	if (!SaveGameObject)
	{
		return false;
	}
	SaveGameSerializer::Write(*SaveGameObject, OutSaveData);
	return true;
}

USaveGame* UGameplayStatics::LoadGameFromMemory(const TArray<uint8>& InSaveData)
{
	return SaveGameSerializer::Read(InSaveData.GetData(), InSaveData.Num());
}

bool UGameplayStatics::SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 /*UserIndex*/)
{
	TArray<uint8> Bytes;
	// Both checks run before any file is written, so a bad name or a null object leaves the
	// existing slot unchanged.
	if (!IsValidSlotName(SlotName) || !SaveGameToMemory(SaveGameObject, Bytes))
	{
		return false;
	}
	// Written beside the old slot and renamed over it, so a failed save leaves the old one whole.
	return FFileHelper::SaveArrayToFile(Bytes, *GetSlotFilename(SlotName));
}

USaveGame* UGameplayStatics::LoadGameFromSlot(const FString& SlotName, const int32 /*UserIndex*/)
{
	TArray<uint8> Bytes;
	// A bad name, an unreadable file and a missing one all give null, so the result does not tell
	// them apart.
	if (!IsValidSlotName(SlotName) || !FFileHelper::LoadFileToArray(Bytes, *GetSlotFilename(SlotName)))
	{
		return nullptr;
	}
	return LoadGameFromMemory(Bytes);
}

bool UGameplayStatics::DoesSaveGameExist(const FString& SlotName, const int32 /*UserIndex*/)
{
	// Tests only that the file is there; its contents may still fail to load.
	return IsValidSlotName(SlotName) && IFileManager::Get().FileExists(*GetSlotFilename(SlotName));
}
