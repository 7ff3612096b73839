#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"

#include "GameplayStatics.generated.h"

class APlayerController;
class USaveGame;

UCLASS()
class ENGINE_API UGameplayStatics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UGameplayStatics(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Save slots: slot S is the file "SaveGames/S.sav" of the project's saved folder.
	UFUNCTION(BlueprintCallable, Category="Game")
	static USaveGame* CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass);

	UFUNCTION(BlueprintCallable, Category="Game")
	static bool SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex);

	UFUNCTION(BlueprintCallable, Category="Game")
	static USaveGame* LoadGameFromSlot(const FString& SlotName, const int32 UserIndex);

	UFUNCTION(BlueprintCallable, Category="Game")
	static bool DoesSaveGameExist(const FString& SlotName, const int32 UserIndex);

	static bool SaveGameToMemory(USaveGame* SaveGameObject, TArray<uint8>& OutSaveData);
	static USaveGame* LoadGameFromMemory(const TArray<uint8>& InSaveData);

	// The texture coordinate of the hit point on the hit triangle. Needs the physics setting
	// bSupportUVFromHitResults, a static-mesh component with a mesh, and a face of it.
	UFUNCTION(BlueprintPure, Category="Collision")
	static bool FindCollisionUV(const FHitResult& Hit, int32 UVChannel, FVector2D& UV);

	// The world's player controller of that index, counted in the order they were spawned; null past the last.
	UFUNCTION(BlueprintPure, Category="Game", meta=(WorldContext="WorldContextObject"))
	static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
};
