#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "QV_Sticker.generated.h"

class UBoxComponent;
class USceneComponent;
class UStaticMeshComponent;
class UTexture2D;

// The native base of every sticker the content places: a root with three planes and a box.
UCLASS()
class QUORVANE_API AQV_Sticker : public AActor
{
	GENERATED_BODY()

public:
	AQV_Sticker();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Sticker", meta=(ExposeOnSpawn="true"))
	UTexture2D* StickerTexture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Sticker", meta=(ExposeOnSpawn="true"))
	UTexture2D* SilhouetteTexture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Sticker", meta=(ExposeOnSpawn="true"))
	bool bFlipOnStart;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Sticker", meta=(ExposeOnSpawn="true"))
	FName FriendlyName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Sticker", meta=(ExposeOnSpawn="true"))
	bool bSpawnSilhouette;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category="Sticker", meta=(ExposeOnSpawn="true"))
	bool bInitSilhouette;

	// The texture whose CPU copy decides where the sticker can be picked; null makes it unpickable.
	UFUNCTION(BlueprintNativeEvent, Category="Sticker")
	UTexture2D* GetCPUStickerTexture();

protected:
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Instanced, Category="Components")
	USceneComponent* RootComp;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Instanced, Category="Components")
	UStaticMeshComponent* StickerPlane;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Instanced, Category="Components")
	UStaticMeshComponent* SilhouettePlane;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Instanced, Category="Components")
	UStaticMeshComponent* ShadowPlane;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Instanced, Category="Components")
	UBoxComponent* CollisionMarker;

	virtual void BeginPlay() override;

public:
	virtual void Tick(float DeltaTime) override;

private:
	// The pixel test reads StickerPlane.
	friend class AQV_PlayerPawn;
};
