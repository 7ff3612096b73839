/*
 * Declares the Blueprint nodes for directories, files and paths as static functions, so no library
 * object holds state between calls. File nodes pass UFSLFile objects, which name a file by
 * directory and name, while directory nodes take plain path texts. Failure comes back as a false
 * result or through bSuccess.
 */
#pragma once

#include "CoreMinimal.h"
#include "FSLFile.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "FSLBPLibrary.generated.h"

UCLASS()
class UFSLBPLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFSLBPLibrary(const FObjectInitializer& ObjectInitializer);

	/* Merges into an existing destination when overwriting is on; files found only there stay.
	   Overlapping trees are refused, as is a missing source. */
	UFUNCTION(BlueprintCallable, Category = "FSL|Directory")
	static bool CopyDirectory(FString SourceDirectory, FString DestinationDirectory, bool bOverwriteExistingDirectory);

	UFUNCTION(BlueprintCallable, Category = "FSL|File")
	static void CopyFileObject(UFSLFile* File, FString AbsoluteDestination, bool& bSuccess, UFSLFile*& CopiedFile);

	UFUNCTION(BlueprintCallable, Category = "FSL|Directory")
	static bool CreateDirectory(FString NewDirectoryPath);

	/* Makes the missing parents too, where CreateDirectory fails without a parent. Both return
	   true for a directory that already exists. */
	UFUNCTION(BlueprintCallable, Category = "FSL|Directory")
	static bool CreateDirectoryTree(FString NewDirectoryTreePath);

	UFUNCTION(BlueprintPure, Category = "FSL|File")
	static void CreateFile(FString Directory, FString Name, bool& bSuccess, UFSLFile*& NewCreatedFile);

	UFUNCTION(BlueprintPure, Category = "FSL|Path")
	static FString CreateFullPath(FString Directory, FString Name);

	/* The result tells whether the directory is gone, so a missing one gives true. Without
	   bRecursively a directory with content is refused and kept. */
	UFUNCTION(BlueprintCallable, Category = "FSL|Directory")
	static bool DeleteDirectory(FString Directory, bool bRecursively);

	UFUNCTION(BlueprintCallable, Category = "FSL|File")
	static void DeleteFileObject(UFSLFile* File, bool& bSuccess);

	UFUNCTION(BlueprintPure, Category = "FSL|Directory")
	static bool DirectoryExists(FString DirectoryPath);

	UFUNCTION(BlueprintPure, Category = "FSL|File")
	static bool FileExists(FString Directory, FString Name);

	UFUNCTION(BlueprintPure, Category = "FSL|Path")
	static void GetDirectoryAndFileFromString(FString InputString, FString& Directory, FString& File);

	/* Returns bare names, not paths, of the one folder and not of its subfolders. A missing folder
	   gives an empty array, just as an empty one does. */
	UFUNCTION(BlueprintPure, Category = "FSL|Directory")
	static TArray<FString> GetDirectoryContent(FString SourceDirectory, bool bFiles, bool bDirectories);

	UFUNCTION(BlueprintPure, Category = "FSL|Path")
	static FString GetDirectoryFromString(FString InputString);

	UFUNCTION(BlueprintPure, Category = "FSL|Path")
	static FString GetExtensionFromString(FString File);

	UFUNCTION(BlueprintPure, Category = "FSL|Path")
	static FString GetFileFromDirectoryString(FString Directory);

	UFUNCTION(BlueprintPure, Category = "FSL|Folders")
	static FString GetGameContentDirectory();

	UFUNCTION(BlueprintPure, Category = "FSL|Folders")
	static FString GetGameDirectoryRoot();

	UFUNCTION(BlueprintPure, Category = "FSL|Folders")
	static FString GetGameExecutableDirectory();

	UFUNCTION(BlueprintPure, Category = "FSL|Folders")
	static FString GetGameSavedDirectory();

	UFUNCTION(BlueprintPure, Category = "FSL|Folders")
	static FString GetGameUprojectRoot();

	UFUNCTION(BlueprintPure, Category = "FSL|Path")
	static FString GetPlatformPathSlashCharacter();

	/* Copies, then deletes the source; files already at the destination are overwritten. A failed
	   copy leaves the source in place. */
	UFUNCTION(BlueprintCallable, Category = "FSL|Directory")
	static bool MoveDirectory(FString SourceDirectory, FString DestinationDirectory);

	UFUNCTION(BlueprintCallable, Category = "FSL|File")
	static void MoveFileObject(UFSLFile* File, FString AbsoluteDestination, bool& bSuccess);

	UFUNCTION(BlueprintPure, Category = "FSL|File")
	static void ReadFile(FString Directory, FString Name, bool& bSuccess, UFSLFile*& ReadFile);

	/* NewDirectoryName is taken relative to the parent of FullDirectoryPath, so "a/b" with "c"
	   becomes "a/c". A path ending in a separator is refused. */
	UFUNCTION(BlueprintCallable, Category = "FSL|Directory")
	static bool RenameDirectory(FString FullDirectoryPath, FString NewDirectoryName);

	UFUNCTION(BlueprintCallable, Category = "FSL|File")
	static void RenameFileObject(UFSLFile* File, FString NewFileName, bool& bSuccess);
};
