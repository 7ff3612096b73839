#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Engine/EngineBaseTypes.h"

#include "World.generated.h"

struct FCollisionObjectQueryParams;
struct FCollisionQueryParams;
struct FHitResult;
class AActor;
class ULevel;
class UPackage;

namespace EWorldType
{
	enum Type
	{
		None,
		Game,
		Editor,
		PIE,
		EditorPreview,
		GamePreview,
		GameRPC,
		Inactive,
	};
}

struct FActorSpawnParameters
{
	// None lets the engine pick a unique name; a name already taken in the level fails the spawn.
	FName Name;
	ULevel* OverrideLevel = nullptr;
	EObjectFlags ObjectFlags = RF_NoFlags;
};

UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Without a package the world lives in the transient package.
	static UWorld* CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName = NAME_None, UPackage* InWorldPackage = nullptr, bool bAddToRoot = true);
	void DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld = nullptr);

	virtual UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// Answers null for a missing, abstract or non-actor class, or a name already taken.
	AActor* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters);

	template<class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), SpawnParameters));
	}

	template<class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, SpawnParameters));
	}

	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }

	// Actors tick in spawn order, each followed by its components.
	void Tick(ELevelTick TickType, float DeltaSeconds);

	ULevel* GetCurrentLevel() const { return PersistentLevel; }

	// The nearest hit on a registered primitive of an asked object type whose collision answers queries. Object
	// queries take no responses into account, so any such hit blocks.
	bool LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const;

	UPROPERTY(Transient)
	TObjectPtr<ULevel> PersistentLevel;

	EWorldType::Type WorldType = EWorldType::None;

private:
	bool bBegunPlay = false;
};
