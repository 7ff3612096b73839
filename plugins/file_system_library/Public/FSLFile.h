#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture2D.h"
#include "UObject/Object.h"
#include "FSLFile.generated.h"

class USoundWave;

UENUM(BlueprintType)
enum class EImageConversionResult : uint8
{
	Success,
	UnknownFormat,
	FileNotFound,
	UnknownError
};

// Names one file by its directory and name; every content operation goes to the disk anew.
UCLASS(BlueprintType)
class UFSLFile : public UObject
{
	GENERATED_BODY()

public:
	UFSLFile();

	// The one way a file object is made: in the transient package, the extension taken from the name.
	static UFSLFile* MakeFileObject(const FString& InDirectory, const FString& InName);

	UFUNCTION(BlueprintCallable, Category = "FSL|File")
	void AppendString(FString StringToAppend);

	UFUNCTION(BlueprintPure, Category = "FSL|File")
	TArray<uint8> GetBytes();

	UFUNCTION()
	FString GetDirectory();

	UFUNCTION()
	FString GetExtension();

	UFUNCTION(BlueprintPure, Category = "FSL|File")
	FString GetFullPath();

	UFUNCTION()
	FString GetName();

	UFUNCTION(BlueprintPure, Category = "FSL|File")
	FString GetSingleString();

	UFUNCTION(BlueprintPure, Category = "FSL|File")
	float GetSizeInBytes();

	UFUNCTION(BlueprintPure, Category = "FSL|File")
	float GetSizeInMegaBytes();

	UFUNCTION(BlueprintPure, Category = "FSL|File")
	USoundWave* GetSound();

	UFUNCTION(BlueprintPure, Category = "FSL|File")
	TArray<FString> GetStrings();

	// Decodes the file into a new transient texture; Texture is written only on Success.
	UFUNCTION(BlueprintPure, Category = "FSL|File")
	void GetTexture(EImageConversionResult& ConversionResult, UTexture2D*& Texture);

	UFUNCTION(BlueprintCallable, Category = "FSL|File")
	bool WriteBytes(TArray<uint8> ByteDataToWrite);

protected:
	UPROPERTY(BlueprintReadOnly, Category = "FSL|File")
	FString Name;

	UPROPERTY(BlueprintReadOnly, Category = "FSL|File")
	FString Extension;

	UPROPERTY(BlueprintReadOnly, Category = "FSL|File")
	FString Directory;

private:
	friend class UFSLBPLibrary;

	void PointAt(const FString& InDirectory, const FString& InName);
};
