#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "KismetInternationalizationLibrary.generated.h"

UCLASS(meta=(BlueprintThreadSafe))
class ENGINE_API UKismetInternationalizationLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UKismetInternationalizationLibrary(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Switches language, locale and asset culture. Only when that succeeds and SaveToConfig is set, the culture goes
	// to [Internationalization] Culture of the user's settings file, the per-asset-group cultures are dropped, and
	// the file is written.
	UFUNCTION(BlueprintCallable, Category="Utilities|Internationalization")
	static bool SetCurrentCulture(const FString& Culture, const bool SaveToConfig = false);

	UFUNCTION(BlueprintPure, Category="Utilities|Internationalization")
	static FString GetCurrentCulture();

	// The names of the cultures with localization data of the chosen kinds, sorted, each once.
	UFUNCTION(BlueprintPure, Category="Utilities|Internationalization")
	static TArray<FString> GetLocalizedCultures(const bool IncludeGame = true, const bool IncludeEngine = false, const bool IncludeEditor = false, const bool IncludeAdditional = false);

	// CultureToMatch, then its parents ("zh-Hans-CN", "zh-Hans", "zh"), the first found in AvailableCultures
	// regardless of case; FallbackCulture when none is (or CultureToMatch names no culture).
	UFUNCTION(BlueprintPure, Category="Utilities|Internationalization")
	static FString GetSuitableCulture(const TArray<FString>& AvailableCultures, const FString& CultureToMatch, const FString& FallbackCulture = TEXT("en"));
};
