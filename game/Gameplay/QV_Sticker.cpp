/*
 * Assembles a sticker from three planes and a box under one scene root. Of these, only
 * StickerPlane keeps its collision, so traces for picking meet that plane and not the parts around
 * it. Picking by pixel also needs GetCPUStickerTexture to be overridden.
 */
#include "Gameplay/QV_Sticker.h"

#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Texture2D.h"

AQV_Sticker::AQV_Sticker()
	: StickerTexture(nullptr)
	, SilhouetteTexture(nullptr)
	, bFlipOnStart(false)
	, FriendlyName(NAME_None)
	, bSpawnSilhouette(false)
	, bInitSilhouette(false)
	, RootComp(nullptr)
	, StickerPlane(nullptr)
	, SilhouettePlane(nullptr)
	, ShadowPlane(nullptr)
	, CollisionMarker(nullptr)
{
	PrimaryActorTick.bCanEverTick = true;

	// The root has to exist before the other components attach to it.
	RootComp = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(RootComp);

	// The pixel test asks this plane whether it is visible, so it keeps its collision.
	StickerPlane = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("StickerPlane"));
	StickerPlane->SetupAttachment(RootComp);
	StickerPlane->SetComponentTickEnabled(false);
	StickerPlane->CastShadow = false;

	SilhouettePlane = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("SilhouettePlane"));
	SilhouettePlane->SetupAttachment(RootComp);
	SilhouettePlane->SetComponentTickEnabled(false);
	SilhouettePlane->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	SilhouettePlane->CastShadow = false;

	ShadowPlane = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ShadowPlane"));
	ShadowPlane->SetupAttachment(RootComp);
	ShadowPlane->SetComponentTickEnabled(false);
	ShadowPlane->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	ShadowPlane->CastShadow = false;
	// Starts hidden; the second argument passes the change on to attached children.
	ShadowPlane->SetVisibility(false, true);

	CollisionMarker = CreateDefaultSubobject<UBoxComponent>(TEXT("CollisionMarker"));
	CollisionMarker->SetupAttachment(RootComp);
	CollisionMarker->SetComponentTickEnabled(false);
	// Without collision the box only marks a place and extent, and no trace can hit it.
	CollisionMarker->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	CollisionMarker->CastShadow = false;
}

void AQV_Sticker::BeginPlay()
{
	Super::BeginPlay();
}

void AQV_Sticker::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

UTexture2D* AQV_Sticker::GetCPUStickerTexture_Implementation()
{
	// With this default the pawn's pixel test returns false for the sticker; an override must
	// supply a texture that has a CPU copy.
	return nullptr;
}
